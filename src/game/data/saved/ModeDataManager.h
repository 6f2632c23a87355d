#pragma once
// The progress of each play mode (level, next level, goal, unlocked) in the document
// "ModeLevel". Static: one per run.

#include <string_view>
#include <vector>

#include "game/data/saved/KeyIndex.h"

namespace game {

class ModeDataManager {
  public:
    static constexpr std::string_view KEY = "ModeLevel";

    struct Data {
        int modeID = 0;
        int level = 0;
        int nextlevel = 0;
        int goal = 0;
        bool unlocked = false;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("modeID", self.modeID);
            v("level", self.level);
            v("nextlevel", self.nextlevel);
            v("goal", self.goal);
            v("unlocked", self.unlocked);
        }
    };

    struct DataList {
        std::vector<Data> list;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("list", self.list);
        }
    };

    // Reads the document once (until DeleteData); without one, modes 1 to 5 open at level 1.
    static void LoadData();
    static void SaveData();
    static void DeleteData();

    static const std::vector<Data>& GetDataList() { return _dataList.list; }
    static const Data* GetData(int _modeID);
    // False when the mode has an entry; else adds it open at `_level` and saves.
    static bool UnlockStage(int _modeID, int _level);
    // 0 without an entry; else stores the goal, saves and returns it.
    static int SetGoal(int _modeID, int _goal);
    // False without an entry or below the stored goal; else stores the goal, saves, true.
    static bool CheckGoal(int _modeID, int _goal);
    // Advances the mode to its next level with `_goal` (the `level` argument is not used).
    static bool SetNextLevelData(int _modeID, int level, int _goal);

    static bool IsLoaded() { return _isLoaded; }
    static void ResetForNewRun();

  private:
    static bool _isLoaded;
    static DataList _dataList;
    static saved::KeyIndex _dicData;
};

}  // namespace game
