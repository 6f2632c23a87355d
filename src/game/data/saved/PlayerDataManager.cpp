#include "game/data/saved/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "game/core/GlobalDefines.h"

namespace game {

void PlayerDataManager::StartFresh() {
    AddPlayer(GlobalDefines::START_PLAYER_ID);
}

bool PlayerDataManager::AddPlayer(int playerID) {
    if (!_document->Add({playerID})) {
        return false;
    }
    SaveData();
    return true;
}

PlayerDataManager::ADData* PlayerDataManager::FindAD(int playerID) {
    auto& ads = _document->listAD;
    auto it = std::find_if(ads.begin(), ads.end(), [playerID](const ADData& d) { return d.id == playerID; });
    return it == ads.end() ? nullptr : &*it;
}

int PlayerDataManager::GetPlayerADCount(int playerID) {
    const ADData* entry = FindAD(playerID);
    return entry ? entry->adCount : 0;
}

int PlayerDataManager::IncreasePlayerADCount(int playerID) {
    ADData* entry = FindAD(playerID);
    int count = 1;
    if (!entry) {
        _document->listAD.push_back({playerID, count});
    } else {
        // A count held within int: a stored count at the top stays there.
        entry->adCount =
            entry->adCount < std::numeric_limits<int>::max() ? entry->adCount + 1 : entry->adCount;
        count = entry->adCount;
    }
    SaveData();
    return count;
}

}  // namespace game
