#pragma once
// The player's own progress: gold, the level of each mission mode, the chosen character, the
// lobby flags, the daily reward's day counter and time stamp, and the per-day claim marks.
// Two documents, "User" and "UserDay", rewritten after every change. Static: one per run.

#include <string_view>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/KeyIndex.h"

namespace game {

class UserDataManager {
  public:
    static constexpr std::string_view KEY_USER = "User";
    static constexpr std::string_view KEY_USERDAY = "UserDay";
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

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("level", self.level);
            v("gold", self.gold);
            v("timeattack_level", self.timeattack_level);
            v("fevercount_level", self.fevercount_level);
            v("rescuepeople_level", self.rescuepeople_level);
            v("killboss_level", self.killboss_level);
            v("escape_level", self.escape_level);
            v("selectedPlayerID", self.selectedPlayerID);
            v("continuechallangemode", self.continuechallangemode);
            v("skipHomeMenu", self.skipHomeMenu);
            v("newbieVisited", self.newbieVisited);
            v("targettime", self.targettime);
            v("play_days", self.play_days);
            v("timeattack_allclear", self.timeattack_allclear);
            v("fevercount_allclear", self.fevercount_allclear);
            v("rescuepeople_allclear", self.rescuepeople_allclear);
            v("killboss_allclear", self.killboss_allclear);
        }
    };

    struct DayCheckData {
        int whichDay = 0;
        bool isChecked = false;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("whichDay", self.whichDay);
            v("isChecked", self.isChecked);
        }
    };

    struct DataDayCheckList {
        std::vector<DayCheckData> list;

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("list", self.list);
        }
    };

    // Reads both documents once (until DeleteData); writes the defaults of what is missing.
    static void LoadData();
    // Writes both documents (the store reaches the disk at the end of the frame).
    static void SaveData();
    // Deletes both keys and starts again from the defaults.
    static void DeleteData();

    static const Data& GetData() { return _data; }
    static void SetGold(int totalGold);
    static void IncreaseGold(int addGoldAmount);
    // No lower bound: callers check the balance first.
    static void DecreaseGold(int withdrawGoldAmount);
    // NORMAL changes and writes nothing; a value outside the enumeration only saves.
    static void SetHighLevel(GlobalDefines::PLAY_MODE mode, int highlevel);
    // As SetHighLevel, except that NORMAL saves too (debug tools).
    static void SetCheatLevel(int playmode, int newlevel);
    static void ResetModeLevel();
    static void SetModeContinue(bool state);
    static void SetSkipHomeMenu(bool state);
    static void SetCurrPlayer(int _playerid);
    static void TrunOutNewBieVisited();
    static void SetTargetTime(DateTime target);
    // Takes days up to 7; a larger value changes and writes nothing.
    static void SetPlayDay(int _currDay);
    // Whether the mode's all-clear flag was set before; sets it at stage level 100 or above.
    static bool SetAllclear(GlobalDefines::PLAY_MODE mode);

    static const std::vector<DayCheckData>& GetDayDataList() { return _dataList.list; }
    static const DayCheckData* GetDayData(int _day);
    static bool AddDayUnit(int _day, bool _state);
    static bool GetDailyCheck(int day);
    static void SetDailyCheckState(int day, bool state);

    static bool IsLoaded() { return _isLoaded; }
    // Forgets what was loaded, without touching the store (a fresh run: tests, tools).
    static void ResetForNewRun();

  private:
    static int* LevelMember(GlobalDefines::PLAY_MODE mode);
    static bool* AllclearMember(GlobalDefines::PLAY_MODE mode);
    static void IndexDays();

    static bool _isLoaded;
    static Data _data;
    static DataDayCheckList _dataList;
    static saved::KeyIndex _dicData;
};

}  // namespace game
