/*
 * Keeps the owned characters and the video count of each in one shared document. Loading fills it
 * and Validate makes it usable; later lookups and changes work on that copy in memory, and a
 * change that succeeds ends in SaveData, which writes the whole document. LoadData has to come
 * first, since the other calls use whatever the document holds.
 */
#include "game/data/saved/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/core/GlobalDefines.h"
#include "game/data/saved/SavedDataLinks.h"

namespace game {
namespace {

// An id of no character: an entry the game can't use.
template <class Entry>
std::string UnknownCharacter(const Entry& entry) {
    return saved::IsKnownCharacter(entry.id) ? std::string() : fmt::format("character {}", entry.id);
}

}  // namespace

void PlayerDataManager::DataList::Validate(saved::DocumentReader& reader) {
    reader.LeaveOut("list", list, UnknownCharacter<Data>);
    reader.LeaveOut("listAD", listAD, UnknownCharacter<ADData>);
    // Positions count after the drops above: if stored entry 0 was left out, stored entry 1 is
    // logged as listAD[0].
    for (std::size_t i = 0; i < listAD.size(); ++i) {
        reader.Clamp(fmt::format("listAD[{}].adCount", i).c_str(), listAD[i].adCount, 0,
                     std::numeric_limits<int>::max());
    }
    // Checked after the drops, so a list they emptied gets its first character back. Repair only
    // logs and marks the document; push_back makes the change.
    constexpr int first = GlobalDefines::START_PLAYER_ID;
    if (std::none_of(list.begin(), list.end(), [](const Data& d) { return d.id == first; })) {
        reader.Repair("list", fmt::format("a list without character {}", first),
                      fmt::format("the list with character {} added", first));
        list.push_back({first});
    }
}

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

// Gives the first entry with the id. The pointer goes into the vector, so a push_back to listAD
// can invalidate it.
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
