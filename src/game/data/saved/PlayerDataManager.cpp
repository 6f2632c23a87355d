/*
 * Keeps the owned characters and the per-character video counts in memory and mirrors both to one
 * stored document. _dicData maps a character's id to its position in _dataList.list, so the two
 * must change together; the video counts have no index and are scanned. LoadData has to run before
 * anything that saves, because SaveData writes the whole of _dataList and would otherwise replace
 * the stored characters with what little is in memory.
 */
#include "game/data/saved/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/platform/PreferenceStore.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/SavedDocument.h"

namespace game {
namespace {
constexpr std::string_view kOwner = "PlayerDataManager";
}

bool PlayerDataManager::_isLoaded = false;
PlayerDataManager::DataList PlayerDataManager::_dataList{};
saved::KeyIndex PlayerDataManager::_dicData{};

void PlayerDataManager::LoadData() {
    if (_isLoaded) {
        return;
    }
    auto state = saved::LoadDocument(kOwner, KEY, _dataList);
    if (state == saved::DocumentState::Missing) {
        // AddPlayer also saves, so the default document reaches the store here.
        AddPlayer(GlobalDefines::START_PLAYER_ID);
    } else {
        _dicData.Build(
            _dataList.list, [](const Data& d) { return d.id; }, kOwner, "character");
        if (state == saved::DocumentState::Repaired) {
            SaveData();
        }
    }
    _isLoaded = true;
}

void PlayerDataManager::SaveData() {
    saved::WriteDocument(KEY, saved::ToJson(_dataList));
}

void PlayerDataManager::DeleteData() {
    engine::PreferenceStore::Current().DeleteKey(KEY);
    // This clears _isLoaded; with the flag still set, the LoadData below would return at once and
    // leave the list empty.
    ResetForNewRun();
    LoadData();
}

void PlayerDataManager::ResetForNewRun() {
    _isLoaded = false;
    _dataList = DataList{};
    _dicData.Clear();
}

bool PlayerDataManager::HasPlayer(int playerID) {
    return _dicData.Contains(playerID);
}

const PlayerDataManager::Data* PlayerDataManager::GetData(int playerID) {
    return _dicData.Find(_dataList.list, playerID);
}

bool PlayerDataManager::AddPlayer(int playerID) {
    if (HasPlayer(playerID)) {
        return false;
    }
    _dataList.list.push_back({playerID});
    // Taken after the push, so the position is that of the last entry: a third character gets 2.
    _dicData.Add(playerID, _dataList.list.size() - 1);
    SaveData();
    return true;
}

int PlayerDataManager::GetPlayerADCount(int playerID) {
    auto& ads = _dataList.listAD;
    auto it = std::find_if(ads.begin(), ads.end(), [playerID](const ADData& d) { return d.id == playerID; });
    return it == ads.end() ? 0 : it->adCount;
}

int PlayerDataManager::IncreasePlayerADCount(int playerID) {
    auto& ads = _dataList.listAD;
    auto it = std::find_if(ads.begin(), ads.end(), [playerID](const ADData& d) { return d.id == playerID; });
    // A character's first video creates its entry with a count of 1, whether or not the character
    // is owned.
    int count = 1;
    if (it == ads.end()) {
        ads.push_back({playerID, count});
    } else {
        // A count held within int: a stored count at the top stays there.
        it->adCount = it->adCount < std::numeric_limits<int>::max() ? it->adCount + 1 : it->adCount;
        count = it->adCount;
    }
    SaveData();
    return count;
}

}  // namespace game
