#include "game/data/saved/ModeDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "game/data/saved/SavedDataLinks.h"
#include "game/data/saved/UserDataManager.h"

namespace game {
namespace {
constexpr int kFirstMode = 1;  // NORMAL (0) never gets an entry
constexpr int kLastMode = 5;

// The level after `level`, held within int.
int After(int level) {
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}
// The level a mode's entry holds: `stored` when its table has that level; else the user's level
// of the mode (the one its next play uses, already held to the table) once that document is
// read, or the nearest level of the table.
int LevelToHold(int modeID, int stored) {
    const auto mode = static_cast<GlobalDefines::PLAY_MODE>(modeID);
    const int count = saved::LevelCount(mode);
    const int last = count > 0 ? count : std::numeric_limits<int>::max();
    if (stored >= 1 && stored <= last) {
        return stored;
    }
    return UserDataManager::IsLoaded() ? UserDataManager::GetLevel(mode) : std::clamp(stored, 1, last);
}

}  // namespace

void ModeDataManager::DataList::Validate(saved::DocumentReader& reader) {
    reader.LeaveOut("list", list, [](const Data& d) {
        return d.modeID >= kFirstMode && d.modeID <= kLastMode ? std::string()
                                                               : fmt::format("mode {}", d.modeID);
    });
    for (std::size_t i = 0; i < list.size(); ++i) {
        Data& d = list[i];
        const std::string at = fmt::format("list[{}].", i);
        // Beyond the table, the mode's clears would never advance (nor from a next level there).
        const int level = LevelToHold(d.modeID, d.level);
        if (d.level != level) {
            reader.Repair((at + "level").c_str(), std::to_string(d.level), std::to_string(level));
            d.level = level;
        }
        if (d.nextlevel != After(level)) {
            reader.Repair((at + "nextlevel").c_str(), std::to_string(d.nextlevel),
                          std::to_string(After(level)));
            d.nextlevel = After(level);
        }
        reader.Clamp((at + "goal").c_str(), d.goal, 0, std::numeric_limits<int>::max());
    }
    // Without its entry a mode's clears never advance.
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        const bool present =
            std::any_of(list.begin(), list.end(), [mode](const Data& d) { return d.modeID == mode; });
        if (!present) {
            const int level = LevelToHold(mode, 0);  // the user's level
            reader.Repair("list", fmt::format("no entry for mode {}", mode),
                          fmt::format("one at level {}", level));
            list.push_back({mode, level, After(level), 0, true});
        }
    }
}

void ModeDataManager::StartFresh() {
    for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
        UnlockStage(mode, 1);
    }
    SaveData();
}

bool ModeDataManager::UnlockStage(int _modeID, int _level) {
    if (!_document->Add({_modeID, _level, After(_level), 0, true})) {
        return false;
    }
    SaveData();
    return true;
}

int ModeDataManager::SetGoal(int _modeID, int _goal) {
    Data* entry = _document->Find(_modeID);
    if (!entry) {
        return 0;
    }
    entry->goal = _goal;
    SaveData();
    return entry->goal;
}

bool ModeDataManager::SetNextLevelData(int _modeID, int /*level*/, int _goal) {
    Data* entry = _document->Find(_modeID);
    if (!entry) {
        return false;
    }
    entry->unlocked = true;
    entry->level = entry->nextlevel;
    entry->goal = SetGoal(_modeID, _goal);
    entry->nextlevel = After(entry->level);
    SaveData();
    return true;
}

}  // namespace game
