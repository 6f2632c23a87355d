/*
 * Keeps the progress of each mode in a static list, with an index from mode to list position, and
 * writes the whole list out after each change. LoadData has to come first, as lookups and updates
 * do not load by themselves. Entries are only appended or cleared all together, which keeps the
 * stored positions valid.
 */
#include "game/data/saved/ModeDataManager.h"

#include <limits>

#include "engine/platform/PreferenceStore.h"
#include "game/data/saved/SavedDocument.h"

namespace game {
namespace {
constexpr std::string_view kOwner = "ModeDataManager";
constexpr int kFirstMode = 1;  // NORMAL (0) never gets an entry
constexpr int kLastMode = 5;

// The level after `level`, held within int.
int After(int level) {
    // At the largest int the level stays put, because adding 1 would overflow.
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}
}  // namespace

bool ModeDataManager::_isLoaded = false;
ModeDataManager::DataList ModeDataManager::_dataList{};
saved::KeyIndex ModeDataManager::_dicData{};

void ModeDataManager::LoadData() {
    if (_isLoaded) {
        return;
    }
    auto state = saved::LoadDocument(kOwner, KEY, _dataList);
    if (state == saved::DocumentState::Missing) {
        for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
            UnlockStage(mode, 1);
        }
        SaveData();
    } else {
        // UnlockStage indexes the entries it adds, but a list read from the document has no index
        // yet.
        _dicData.Build(
            _dataList.list, [](const Data& d) { return d.modeID; }, kOwner, "mode");
        if (state == saved::DocumentState::Repaired) {
            SaveData();
        }
    }
    _isLoaded = true;
}

void ModeDataManager::SaveData() {
    saved::WriteDocument(KEY, saved::ToJson(_dataList));
}

void ModeDataManager::DeleteData() {
    engine::PreferenceStore::Current().DeleteKey(KEY);
    // Clears the loaded flag too; otherwise LoadData would return at once and the defaults would
    // not be created.
    ResetForNewRun();
    LoadData();
}

void ModeDataManager::ResetForNewRun() {
    _isLoaded = false;
    _dataList = DataList{};
    _dicData.Clear();
}

const ModeDataManager::Data* ModeDataManager::GetData(int _modeID) {
    return _dicData.Find(_dataList.list, _modeID);
}

bool ModeDataManager::UnlockStage(int _modeID, int _level) {
    if (_dicData.Contains(_modeID)) {
        return false;
    }
    _dataList.list.push_back({_modeID, _level, After(_level), 0, true});
    // The entry was just appended, so its position is the new size minus 1.
    _dicData.Add(_modeID, _dataList.list.size() - 1);
    SaveData();
    return true;
}

int ModeDataManager::SetGoal(int _modeID, int _goal) {
    Data* entry = _dicData.Find(_dataList.list, _modeID);
    if (!entry) {
        return 0;
    }
    entry->goal = _goal;
    SaveData();
    return entry->goal;
}

bool ModeDataManager::CheckGoal(int _modeID, int _goal) {
    Data* entry = _dicData.Find(_dataList.list, _modeID);
    // A goal equal to the stored one passes and is saved again.
    if (!entry || _goal < entry->goal) {
        return false;
    }
    entry->goal = _goal;
    SaveData();
    return true;
}

bool ModeDataManager::SetNextLevelData(int _modeID, int /*level*/, int _goal) {
    Data* entry = _dicData.Find(_dataList.list, _modeID);
    if (!entry) {
        return false;
    }
    entry->unlocked = true;
    // Must run before nextlevel is recomputed: level 3 with next level 4 becomes level 4 with next
    // level 5.
    entry->level = entry->nextlevel;
    // SetGoal changes this same entry and leaves the list's size alone, so the pointer stays
    // valid. It saves while nextlevel is still the old value, so the save below is needed to store
    // the finished entry.
    entry->goal = SetGoal(_modeID, _goal);
    entry->nextlevel = After(entry->level);
    SaveData();
    return true;
}

}  // namespace game
