/*
 * Keeps one high score per play mode in a list saved as a single document, with an index from mode
 * to place in that list. LoadData fills both and must run first, since the lookups answer from
 * memory alone. Each accepted change rewrites the whole document at once, and list and index have
 * to change together.
 */
#include "game/data/saved/UserScoreDataManager.h"

#include "engine/platform/PreferenceStore.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedDocument.h"

namespace game {
namespace {
constexpr std::string_view kOwner = "UserScoreDataManager";
}

bool UserScoreDataManager::_isLoaded = false;
UserScoreDataManager::DataList UserScoreDataManager::_dataList{};
saved::KeyIndex UserScoreDataManager::_dicData{};

void UserScoreDataManager::LoadData() {
    if (_isLoaded) {
        return;
    }
    auto state = saved::LoadDocument(kOwner, KEY, _dataList);
    if (state == saved::DocumentState::Missing) {
        // AddScore also saves, so the document is written during this first load.
        AddScore(static_cast<int>(GlobalData::playMode), 0);
    } else {
        _dicData.Build(
            _dataList.list, [](const Data& d) { return d.mode; }, kOwner, "mode");
        if (state == saved::DocumentState::Repaired) {
            SaveData();
        }
    }
    _isLoaded = true;
}

void UserScoreDataManager::SaveData() {
    saved::WriteDocument(KEY, saved::ToJson(_dataList));
}

void UserScoreDataManager::DeleteData() {
    engine::PreferenceStore::Current().DeleteKey(KEY);
    // The reset must come before LoadData, which returns at once while _isLoaded is true.
    ResetForNewRun();
    LoadData();
}

void UserScoreDataManager::ResetForNewRun() {
    _isLoaded = false;
    _dataList = DataList{};
    _dicData.Clear();
}

bool UserScoreDataManager::HasMode(int mode) {
    return _dicData.Contains(mode);
}

const UserScoreDataManager::Data* UserScoreDataManager::GetData(int mode) {
    return _dicData.Find(_dataList.list, mode);
}

bool UserScoreDataManager::AddScore(int _mode, int _score) {
    if (HasMode(_mode)) {
        return false;
    }
    _dataList.list.push_back({_mode, _score});
    // The index holds positions, which stay right because entries are only appended between
    // resets.
    _dicData.Add(_mode, _dataList.list.size() - 1);
    SaveData();
    return true;
}

bool UserScoreDataManager::SetScore(int _mode, int _score) {
    Data* entry = _dicData.Find(_dataList.list, _mode);
    if (!entry || _score < entry->highscore) {
        return false;
    }
    entry->highscore = _score;
    SaveData();
    return true;
}

}  // namespace game
