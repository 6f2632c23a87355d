#pragma once
// The player's own progress: gold, the level of each mission mode, the chosen character, the
// lobby flags, the daily reward's day counter and time stamp, and the per-day claim marks.
// Two documents, "User" and "UserDay", rewritten after every change. Static: one per run.

#include <string_view>
#include <tuple>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/KeyedList.h"
#include "game/data/saved/SavedManager.h"

namespace game {

class UserDataManager : public saved::SavedManager<UserDataManager> {
  public:
    static constexpr int MAX_PLAY_DAYS = 7;
    static constexpr int ALLCLEAR_LEVEL = 100;

    struct Data {
        int level = 1;
        int gold = 0;
        int timeattack_level = 1;
        int fevercount_level = 1;
        int rescuepeople_level = 1;
        int killboss_level = 1;
        int escape_level = 1;
        int selectedPlayerID = 1;
        bool continuechallangemode = false;
        bool skipHomeMenu = false;
        bool newbieVisited = false;
        DateTime targettime;
        int play_days = 0;
        bool timeattack_allclear = false;
        bool fevercount_allclear = false;
        bool rescuepeople_allclear = false;
        bool killboss_allclear = false;

        HORDE_SAVED_MEMBERS(level, gold, timeattack_level, fevercount_level, rescuepeople_level,
                            killboss_level, escape_level, selectedPlayerID, continuechallangemode,
                            skipHomeMenu, newbieVisited, targettime, play_days, timeattack_allclear,
                            fevercount_allclear, rescuepeople_allclear, killboss_allclear)
        // Holds gold, the mode levels, the chosen character and the day counter to what the
        // game can play with.
        void Validate(saved::DocumentReader& reader);
    };

    struct DayCheckData {
        int whichDay = 0;
        bool isChecked = false;

        HORDE_SAVED_MEMBERS(whichDay, isChecked)
    };

    struct DataDayCheckList : saved::KeyedList<DayCheckData, &DayCheckData::whichDay, "day"> {
        HORDE_SAVED_MEMBERS(list)
        // Keeps the days the daily reward counts (0 to 7).
        void Validate(saved::DocumentReader& reader);
    };

    static const Data& GetData() { return *_data; }
    // The saved level of a mission mode (the level its next play uses); 0 for NORMAL.
    static int GetLevel(GlobalDefines::PLAY_MODE mode);
    static void SetGold(int totalGold) { Store(_data, &Data::gold, totalGold); }
    static void IncreaseGold(int addGoldAmount);
    // No lower bound: callers check the balance first.
    static void DecreaseGold(int withdrawGoldAmount);
    // NORMAL changes and writes nothing; a value outside the enumeration only saves.
    static void SetHighLevel(GlobalDefines::PLAY_MODE mode, int highlevel);
    // As SetHighLevel, except that NORMAL saves too (debug tools).
    static void SetCheatLevel(int playmode, int newlevel);
    static void ResetModeLevel();
    static void SetModeContinue(bool state) { Store(_data, &Data::continuechallangemode, state); }
    static void SetSkipHomeMenu(bool state) { Store(_data, &Data::skipHomeMenu, state); }
    static void SetCurrPlayer(int _playerid) { Store(_data, &Data::selectedPlayerID, _playerid); }
    static void TrunOutNewBieVisited();
    static void SetTargetTime(DateTime target) { Store(_data, &Data::targettime, target); }
    // Takes days up to 7; a larger value changes and writes nothing.
    static void SetPlayDay(int _currDay);
    // Whether the mode's all-clear flag was set before; sets it at stage level 100 or above.
    static bool SetAllclear(GlobalDefines::PLAY_MODE mode);

    static const std::vector<DayCheckData>& GetDayDataList() { return _days->list; }
    static const DayCheckData* GetDayData(int _day) { return _days->Find(_day); }
    static bool AddDayUnit(int _day, bool _state);
    static bool GetDailyCheck(int day);
    static void SetDailyCheckState(int day, bool state);

  private:
    friend SavedManager;
    // Both documents, written together (the store reaches the disk at the end of the frame).
    static auto Documents() { return std::tie(_data, _days); }
    // Reads both documents and writes the defaults of what is missing.
    static void Read();
    static int* LevelMember(GlobalDefines::PLAY_MODE mode);
    static bool* AllclearMember(GlobalDefines::PLAY_MODE mode);

    inline static saved::Document<Data> _data{"UserDataManager", "User"};
    inline static saved::Document<DataDayCheckList> _days{"UserDataManager", "UserDay"};
};

}  // namespace game
