/*
 * Checks the stored high scores at load and adds entries for play modes. A first start also goes
 * through AddScore, so its zero score is saved like a later one.
 */
#include "game/data/saved/UserScoreDataManager.h"

#include <fmt/format.h>

#include <limits>

#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"

namespace game {

void UserScoreDataManager::DataList::Validate(saved::DocumentReader& reader) {
    reader.LeaveOut("list", list, [](const Data& d) {
        return EnumFromInt<GlobalDefines::PLAY_MODE>(d.mode) ? std::string() : fmt::format("mode {}", d.mode);
    });
    // Runs after the removal above, so scores of unknown modes aren't repaired first.
    for (std::size_t i = 0; i < list.size(); ++i) {
        reader.Clamp(fmt::format("list[{}].highscore", i).c_str(), list[i].highscore, 0,
                     std::numeric_limits<int>::max());
    }
}

void UserScoreDataManager::StartFresh() {
    AddScore(static_cast<int>(GlobalData::playMode), 0);
}

bool UserScoreDataManager::AddScore(int _mode, int _score) {
    if (!_document->Add({_mode, _score})) {
        return false;
    }
    SaveData();
    return true;
}

}  // namespace game
