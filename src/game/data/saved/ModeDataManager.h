#pragma once
// The progress of each play mode (level, next level, goal, unlocked) in the document
// "ModeLevel". Static: one per run.

#include <string_view>
#include <tuple>
#include <vector>

#include "game/data/saved/KeyedList.h"
#include "game/data/saved/SavedManager.h"

namespace game {

class ModeDataManager : public saved::SavedManager<ModeDataManager> {
  public:
    struct Data {
        int modeID = 0;
        int level = 0;
        int nextlevel = 0;
        int goal = 0;
        bool unlocked = false;

        HORDE_SAVED_MEMBERS(modeID, level, nextlevel, goal, unlocked)
    };
    // The modes' progress ("list", indexed by mode).
    struct DataList : saved::KeyedList<Data, &Data::modeID, "mode"> {
        HORDE_SAVED_MEMBERS(list)
        // Keeps modes 1 to 5, each with an entry at a level its table has (the user's level of
        // the mode when the stored one is not), the next level one above it.
        void Validate(saved::DocumentReader& reader);
    };

    static const std::vector<Data>& GetDataList() { return _document->list; }
    static const Data* GetData(int _modeID) { return _document->Find(_modeID); }
    // False when the mode has an entry; else adds it open at `_level` and saves.
    static bool UnlockStage(int _modeID, int _level);
    // 0 without an entry; else stores the goal, saves and returns it.
    static int SetGoal(int _modeID, int _goal);
    // False without an entry or below the stored goal; else stores the goal, saves, true.
    static bool CheckGoal(int _modeID, int _goal) { return Raise(_document, _modeID, &Data::goal, _goal); }
    // Advances the mode to its next level with `_goal` (the `level` argument is not used).
    static bool SetNextLevelData(int _modeID, int level, int _goal);

  private:
    friend SavedManager;
    // Without a document, modes 1 to 5 open at level 1.
    static void StartFresh();

    inline static saved::Document<DataList> _document{"ModeDataManager", "ModeLevel"};
};

}  // namespace game
