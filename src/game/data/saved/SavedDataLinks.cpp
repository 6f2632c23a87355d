/*
 * Keeps one set of callbacks, created on first use, and tests a callback each time it is needed,
 * so a link filled or emptied during a run counts from the next call.
 */
#include "game/data/saved/SavedDataLinks.h"

#include "game/core/EnumNames.h"

namespace game::saved {

SavedDataLinks& Links() {
    static SavedDataLinks links;
    return links;
}

bool IsKnownCharacter(int characterId) {
    if (Links().isKnownCharacter) {
        return Links().isKnownCharacter(characterId);
    }
    return EnumFromInt<GlobalDefines::CHARACTER>(characterId).has_value();
}

int LevelCount(GlobalDefines::PLAY_MODE mode) {
    return Links().levelCount ? Links().levelCount(mode) : 0;
}

int CurrentStageLevel() {
    return Links().currentStageLevel ? Links().currentStageLevel() : 0;
}

}  // namespace game::saved
