#pragma once
// The characters the player owns and the rewarded videos watched for each character, in the
// document "Player". Static: one per run.

#include <string_view>
#include <vector>

#include "game/data/saved/KeyIndex.h"

namespace game {

class PlayerDataManager {
  public:
    static constexpr std::string_view KEY = "Player";

    struct Data {
        int id = 0;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("id", self.id);
        }
    };

    struct ADData {
        int id = 0;
        int adCount = 0;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("id", self.id);
            v("adCount", self.adCount);
        }
    };

    struct DataList {
        std::vector<Data> list;
        std::vector<ADData> listAD;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("list", self.list);
            v("listAD", self.listAD);
        }
    };

    // Reads the document once (until DeleteData); without one, character 1 is owned.
    static void LoadData();
    static void SaveData();
    static void DeleteData();

    static const DataList& GetDataList() { return _dataList; }
    static bool HasPlayer(int playerID);
    static const Data* GetData(int playerID);
    // False when already owned; else owns it and saves.
    static bool AddPlayer(int playerID);
    static int GetPlayerADCount(int playerID);
    // Counts one more video for the character, saves, and returns the new count.
    static int IncreasePlayerADCount(int playerID);

    static bool IsLoaded() { return _isLoaded; }
    static void ResetForNewRun();

  private:
    static bool _isLoaded;
    static DataList _dataList;
    static saved::KeyIndex _dicData;
};

}  // namespace game
