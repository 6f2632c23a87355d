#include "game/data/saved/ModeDataManager.h"

#include <limits>

namespace game {
namespace {
constexpr int kFirstMode = 1;  // NORMAL (0) never gets an entry
constexpr int kLastMode = 5;

// The level after `level`, held within int.
int After(int level) {
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}
}  // namespace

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
