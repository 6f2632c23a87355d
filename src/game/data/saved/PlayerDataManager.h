#pragma once
// The characters the player owns and the rewarded videos watched for each character, in the
// document "Player". Static: one per run.

#include <string_view>
#include <tuple>
#include <vector>

#include "game/data/saved/KeyedList.h"
#include "game/data/saved/SavedManager.h"

namespace game {

class PlayerDataManager : public saved::SavedManager<PlayerDataManager> {
  public:
    struct Data {
        int id = 0;

        HORDE_SAVED_MEMBERS(id)
    };

    struct ADData {
        int id = 0;
        int adCount = 0;

        HORDE_SAVED_MEMBERS(id, adCount)
    };

    // The owned characters ("list", indexed by id) and the video counts ("listAD").
    struct DataList : saved::KeyedList<Data, &Data::id, "character"> {
        std::vector<ADData> listAD;

        HORDE_SAVED_MEMBERS(list, listAD)
        // Keeps the characters the tables have, with the first character always owned, and
        // video counts of 0 or more.
        void Validate(saved::DocumentReader& reader);
    };

    static const DataList& GetDataList() { return *_document; }
    static bool HasPlayer(int playerID) { return _document->Contains(playerID); }
    static const Data* GetData(int playerID) { return _document->Find(playerID); }
    // False when already owned; else owns it and saves.
    static bool AddPlayer(int playerID);
    static int GetPlayerADCount(int playerID);
    // Counts one more video for the character, saves, and returns the new count.
    static int IncreasePlayerADCount(int playerID);

  private:
    friend SavedManager;
    // Without a document, character 1 is owned.
    static void StartFresh();
    static ADData* FindAD(int playerID);

    inline static saved::Document<DataList> _document{"PlayerDataManager", "Player"};
};

}  // namespace game
