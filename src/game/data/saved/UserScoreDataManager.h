#pragma once
// The high score of each play mode, in the document "UserScore". Static: one per run.

#include <string_view>
#include <vector>

#include "game/data/saved/KeyIndex.h"

namespace game {

class UserScoreDataManager {
  public:
    static constexpr std::string_view KEY = "UserScore";

    struct Data {
        int mode = 0;
        int highscore = 0;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("mode", self.mode);
            v("highscore", self.highscore);
        }
    };

    struct DataList {
        std::vector<Data> list;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("list", self.list);
        }
    };

    // Reads the document once (until DeleteData); without one, a zero score for
    // GlobalData::playMode.
    static void LoadData();
    static void SaveData();
    static void DeleteData();

    static const std::vector<Data>& GetDataList() { return _dataList.list; }
    static bool HasMode(int mode);
    static const Data* GetData(int mode);
    // False when the mode has an entry; else adds it and saves.
    static bool AddScore(int _mode, int _score);
    // False without an entry or below the high score; else (equal too) stores it and saves.
    static bool SetScore(int _mode, int _score);

    static bool IsLoaded() { return _isLoaded; }
    static void ResetForNewRun();

  private:
    static bool _isLoaded;
    static DataList _dataList;
    static saved::KeyIndex _dicData;
};

}  // namespace game
