/*
 * Loads, checks and changes the player's saved progress, which lives in two static documents. A
 * table of member pointers ties a mission mode to its level and all-clear flag, so that the checks
 * at load, the getters, the setters and the reset work from the same rows. Read loads both
 * documents before it writes a default. After that a change edits the document in memory and calls
 * SaveData, which writes both documents together.
 */
#include "game/data/saved/UserDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/saved/SavedDataLinks.h"

namespace game {
namespace {

using GD = GlobalDefines;
using Data = UserDataManager::Data;

// Where the user document keeps each mission mode's progress.
struct ModeMembers {
    GD::PLAY_MODE mode;
    const char* levelName;
    int Data::*level;
    bool Data::*allclear;  // none for MAIN
};
// NORMAL has no row, which is how the lookups below turn it away. A mode added here is picked up
// by Validate, the level accessors and ResetModeLevel without further code.
constexpr ModeMembers kModeMembers[] = {
    {GD::PLAY_MODE::SURVIVAL, "timeattack_level", &Data::timeattack_level, &Data::timeattack_allclear},
    {GD::PLAY_MODE::DASH, "fevercount_level", &Data::fevercount_level, &Data::fevercount_allclear},
    {GD::PLAY_MODE::RESCUE, "rescuepeople_level", &Data::rescuepeople_level, &Data::rescuepeople_allclear},
    {GD::PLAY_MODE::BOSS, "killboss_level", &Data::killboss_level, &Data::killboss_allclear},
    {GD::PLAY_MODE::MAIN, "escape_level", &Data::escape_level, nullptr},
};

const ModeMembers* FindModeMembers(GD::PLAY_MODE mode) {
    for (const ModeMembers& members : kModeMembers) {
        if (members.mode == mode) {
            return &members;
        }
    }
    return nullptr;
}

// Gold sums held within int (a huge stored balance plus a reward must not wrap around).
int AddGold(int gold, long long amount) {
    // The sum is taken in long long because int overflow is undefined. With 2147483000 gold and a
    // reward of 1000 the sum is 2147484000, which is held to 2147483647 and logged.
    long long sum = static_cast<long long>(gold) + amount;
    long long held =
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (held != sum) {
        engine::Log::Error("{0}::AddGold() - {1} + {2} is beyond the gold a player can hold; keeping {3}",
                           "UserDataManager", gold, amount, held);
    }
    return static_cast<int>(held);
}

}  // namespace

void UserDataManager::Data::Validate(saved::DocumentReader& reader) {
    reader.Clamp("gold", gold, 0, std::numeric_limits<int>::max());
    for (const ModeMembers& members : kModeMembers) {
        // A count of 0 or less gives no usable upper limit, so the level is then held only to 1 or
        // more; clamping to 0 would give a range with its ends reversed.
        int count = saved::LevelCount(members.mode);
        reader.Clamp(members.levelName, this->*members.level, 1,
                     count > 0 ? count : std::numeric_limits<int>::max());
    }
    if (!saved::IsKnownCharacter(selectedPlayerID)) {
        reader.Repair("selectedPlayerID", std::to_string(selectedPlayerID),
                      std::to_string(GD::START_PLAYER_ID));
        selectedPlayerID = GD::START_PLAYER_ID;
    }
    reader.Clamp("play_days", play_days, 0, MAX_PLAY_DAYS);
}

int UserDataManager::GetLevel(GD::PLAY_MODE mode) {
    const ModeMembers* members = FindModeMembers(mode);
    return members ? (*_data).*members->level : 0;
}

void UserDataManager::DataDayCheckList::Validate(saved::DocumentReader& reader) {
    // An empty string keeps an entry and a text marks it to be left out: day 7 gives an empty
    // string, day 8 gives "day 8".
    reader.LeaveOut("list", list, [](const DayCheckData& d) {
        return d.whichDay >= 0 && d.whichDay <= MAX_PLAY_DAYS ? std::string()
                                                              : fmt::format("day {}", d.whichDay);
    });
}

void UserDataManager::Read() {
    // The day list is read before anything is written, so that writing the default user data
    // never replaces a stored day list.
    auto daysState = _days.Load();
    auto userState = _data.Load();
    if (userState == saved::DocumentState::Missing) {
        // This writes both documents; on a first start the day list stays empty.
        ResetModeLevel();
        SaveData();
    }
    // The player has user data but no day list, so the current day gets an unclaimed entry: with
    // play_days at 3, day 3 is added unchecked.
    if (daysState == saved::DocumentState::Missing && userState != saved::DocumentState::Missing) {
        AddDayUnit(_data->play_days, false);
        SaveData();
    }
    // Writes the corrected values back, so that the same repairs aren't met again at the next
    // load.
    if (daysState == saved::DocumentState::Repaired || userState == saved::DocumentState::Repaired) {
        SaveData();
    }
}

void UserDataManager::IncreaseGold(int addGoldAmount) {
    _data->gold = AddGold(_data->gold, addGoldAmount);
    SaveData();
}

void UserDataManager::DecreaseGold(int withdrawGoldAmount) {
    // Widened before the sign changes, because the negative of the lowest int doesn't fit in an
    // int.
    _data->gold = AddGold(_data->gold, -static_cast<long long>(withdrawGoldAmount));
    SaveData();
}

int* UserDataManager::LevelMember(GD::PLAY_MODE mode) {
    const ModeMembers* members = FindModeMembers(mode);
    return members ? &(*_data.*members->level) : nullptr;
}

bool* UserDataManager::AllclearMember(GD::PLAY_MODE mode) {
    const ModeMembers* members = FindModeMembers(mode);
    return members && members->allclear ? &(*_data.*members->allclear) : nullptr;
}

void UserDataManager::SetHighLevel(GD::PLAY_MODE mode, int highlevel) {
    if (mode == GD::PLAY_MODE::NORMAL) {
        return;
    }
    SetCheatLevel(static_cast<int>(mode), highlevel);
}

void UserDataManager::SetCheatLevel(int playmode, int newlevel) {
    if (int* level = LevelMember(static_cast<GD::PLAY_MODE>(playmode))) {
        *level = newlevel;
    }
    SaveData();
}

void UserDataManager::ResetModeLevel() {
    for (const ModeMembers& members : kModeMembers) {
        *_data.*members.level = 1;
    }
    SaveData();
}

void UserDataManager::TrunOutNewBieVisited() {
    _data->newbieVisited = true;
    SaveData();
}

void UserDataManager::SetPlayDay(int _currDay) {
    if (_currDay > MAX_PLAY_DAYS) {
        return;
    }
    _data->play_days = _currDay;
    SaveData();
}

bool UserDataManager::SetAllclear(GD::PLAY_MODE mode) {
    bool* flag = AllclearMember(mode);
    if (!flag) {
        SaveData();
        return false;
    }
    // Read before the flag can change: the call that sets it returns false, and later calls return
    // true.
    const bool wasSet = *flag;
    if (!wasSet && saved::CurrentStageLevel() >= ALLCLEAR_LEVEL) {
        *flag = true;
    }
    SaveData();
    return wasSet;
}

bool UserDataManager::AddDayUnit(int _day, bool _state) {
    if (!_days->Add({_day, _state})) {
        return false;
    }
    SaveData();
    return true;
}

bool UserDataManager::GetDailyCheck(int day) {
    const DayCheckData* entry = GetDayData(day);
    return entry && entry->isChecked;
}

void UserDataManager::SetDailyCheckState(int day, bool state) {
    // The mark is changed in place in the stored list. A day without an entry is ignored, not
    // added, so AddDayUnit has to come first.
    DayCheckData* entry = _days->Find(day);
    if (!entry) {
        return;
    }
    entry->isChecked = state;
    SaveData();
}

}  // namespace game
