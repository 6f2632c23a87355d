#pragma once
// The high score of each play mode, in the document "UserScore". Static: one per run.

#include <string_view>
#include <tuple>
#include <vector>

#include "game/data/saved/KeyedList.h"
#include "game/data/saved/SavedManager.h"

namespace game {

class UserScoreDataManager : public saved::SavedManager<UserScoreDataManager> {
  public:
    struct Data {
        int mode = 0;
        int highscore = 0;

        HORDE_SAVED_MEMBERS(mode, highscore)
    };
    // The high scores ("list", indexed by mode).
    struct DataList : saved::KeyedList<Data, &Data::mode, "mode"> {
        HORDE_SAVED_MEMBERS(list)
        // Keeps the play modes' scores, none below 0.
        void Validate(saved::DocumentReader& reader);
    };

    static const std::vector<Data>& GetDataList() { return _document->list; }
    static bool HasMode(int mode) { return _document->Contains(mode); }
    static const Data* GetData(int mode) { return _document->Find(mode); }
    // False when the mode has an entry; else adds it and saves.
    static bool AddScore(int _mode, int _score);
    // False without an entry or below the high score; else (equal too) stores it and saves.
    static bool SetScore(int _mode, int _score) { return Raise(_document, _mode, &Data::highscore, _score); }

  private:
    friend SavedManager;
    // Without a document, a zero score for GlobalData::playMode.
    static void StartFresh();

    inline static saved::Document<DataList> _document{"UserScoreDataManager", "UserScore"};
};

}  // namespace game
