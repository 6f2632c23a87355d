#pragma once
// What the saved-state managers need to know from other parts of the game, filled in by those
// parts when they are ready (the tables once loaded, the play manager while it lives). Until a
// link is filled, the fallback noted beside it applies.

#include <functional>

#include "game/core/GlobalDefines.h"

namespace game::saved {

struct SavedDataLinks {
    // Whether a character id has a row in the character table.
    // Fallback: the ids of GlobalDefines::CHARACTER (1 to 10).
    std::function<bool(int characterId)> isKnownCharacter;
    // The highest level of a mode's mission table (its number of rows); 0 when not known.
    // Fallback: not known, so stored levels are only held at 1 or above.
    std::function<int(GlobalDefines::PLAY_MODE mode)> levelCount;
    // The play manager's current stage level. Fallback: 0.
    std::function<int()> currentStageLevel;
};

SavedDataLinks& Links();

// The links with their fallbacks applied.
bool IsKnownCharacter(int characterId);
int LevelCount(GlobalDefines::PLAY_MODE mode);
int CurrentStageLevel();

}  // namespace game::saved
