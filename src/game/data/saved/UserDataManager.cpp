/*
 * Keeps the user's record (gold, mode levels, all-clear flags, selected character, play days) and
 * the daily check list, stored as two documents but always saved together. LoadData reads both,
 * repairs what CheckUser finds out of range, and fills in whichever is missing. The setters change
 * the static record and save at once. _dicData maps a day to its position in the day list, so it
 * has to be updated whenever an entry is added.
 */
#include "game/data/saved/UserDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/saved/SavedDocument.h"

namespace game {
namespace {

using GD = GlobalDefines;
constexpr std::string_view kOwner = "UserDataManager";

// Values a stored user document may hold that the game can't play with.
void CheckUser(saved::DocumentReader& reader, UserDataManager::Data& data) {
    reader.Clamp("gold", data.gold, 0, std::numeric_limits<int>::max());
    // Ties each level field to the mode whose table limits it. The pointers lead into data, so
    // Clamp corrects the record directly. With 20 levels known, a stored 25 becomes 20; with the
    // count unknown, 25 stays and a stored 0 becomes 1.
    const std::pair<const char*, std::pair<int*, GD::PLAY_MODE>> levels[] = {
        {"timeattack_level", {&data.timeattack_level, GD::PLAY_MODE::SURVIVAL}},
        {"fevercount_level", {&data.fevercount_level, GD::PLAY_MODE::DASH}},
        {"rescuepeople_level", {&data.rescuepeople_level, GD::PLAY_MODE::RESCUE}},
        {"killboss_level", {&data.killboss_level, GD::PLAY_MODE::BOSS}},
        {"escape_level", {&data.escape_level, GD::PLAY_MODE::MAIN}},
    };
    for (const auto& [name, level] : levels) {
        int count = saved::LevelCount(level.second);
        reader.Clamp(name, *level.first, 1, count > 0 ? count : std::numeric_limits<int>::max());
    }
    // The index of owned characters isn't consulted: only the id's existence is checked, not
    // whether the player owns it.
    if (!saved::IsKnownCharacter(data.selectedPlayerID)) {
        reader.Repair("selectedPlayerID", std::to_string(data.selectedPlayerID),
                      std::to_string(GD::START_PLAYER_ID));
        data.selectedPlayerID = GD::START_PLAYER_ID;
    }
    reader.Clamp("play_days", data.play_days, 0, UserDataManager::MAX_PLAY_DAYS);
}

// Gold sums held within int (a huge stored balance plus a reward must not wrap around).
int AddGold(int gold, long long amount) {
    // Added as long long, so the sum itself can't overflow: 2147483000 + 1000 gives 2147484000,
    // which is then held at 2147483647.
    long long sum = static_cast<long long>(gold) + amount;
    long long held =
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (held != sum) {
        engine::Log::Error("{0}::AddGold() - {1} + {2} is beyond the gold a player can hold; keeping {3}",
                           kOwner, gold, amount, held);
    }
    return static_cast<int>(held);
}

}  // namespace

bool UserDataManager::_isLoaded = false;
UserDataManager::Data UserDataManager::_data{};
UserDataManager::DataDayCheckList UserDataManager::_dataList{};
saved::KeyIndex UserDataManager::_dicData{};

void UserDataManager::LoadData() {
    if (_isLoaded) {
        return;
    }
    // The day list is read before anything is written, so that writing the default user data
    // never replaces a stored day list.
    auto daysState = saved::LoadDocument(kOwner, KEY_USERDAY, _dataList);
    // CheckUser runs inside this call, after the fields are read, so its replacements count
    // towards the Repaired state.
    auto userState = saved::LoadDocument(kOwner, KEY_USER, _data, CheckUser);
    if (userState == saved::DocumentState::Missing) {
        // This writes both documents; on a first start the day list stays empty.
        ResetModeLevel();
        SaveData();
    }
    if (daysState != saved::DocumentState::Missing) {
        // The list came straight from the document, so the index has to be built before a day can
        // be looked up.
        IndexDays();
    } else if (userState != saved::DocumentState::Missing) {
        // A user document without a day list gets one unchecked entry for the current play day:
        // play_days 3 gives a list holding only day 3.
        AddDayUnit(_data.play_days, false);
        SaveData();
    }
    // Saving over the stored text loses nothing here, since LoadDocument has already kept the
    // original of a repaired document under its backup key.
    if (daysState == saved::DocumentState::Repaired || userState == saved::DocumentState::Repaired) {
        SaveData();
    }
    _isLoaded = true;
}

void UserDataManager::IndexDays() {
    _dicData.Build(
        _dataList.list, [](const DayCheckData& d) { return d.whichDay; }, kOwner, "day");
}

// Writes both documents whichever one changed. A setter called before LoadData would therefore
// overwrite stored data with the defaults in memory.
void UserDataManager::SaveData() {
    saved::WriteDocument(KEY_USER, saved::ToJson(_data));
    saved::WriteDocument(KEY_USERDAY, saved::ToJson(_dataList));
}

void UserDataManager::DeleteData() {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    store.DeleteKey(KEY_USER);
    store.DeleteKey(KEY_USERDAY);
    _isLoaded = false;
    _data = Data{};
    _dataList.list.clear();
    _dicData.Clear();
    // With both keys gone, this load takes the missing-document path: levels go back to 1, the day
    // list stays empty and both documents are written anew.
    LoadData();
}

void UserDataManager::ResetForNewRun() {
    _isLoaded = false;
    _data = Data{};
    _dataList.list.clear();
    _dicData.Clear();
}

void UserDataManager::SetGold(int totalGold) {
    _data.gold = totalGold;
    SaveData();
}

void UserDataManager::IncreaseGold(int addGoldAmount) {
    _data.gold = AddGold(_data.gold, addGoldAmount);
    SaveData();
}

void UserDataManager::DecreaseGold(int withdrawGoldAmount) {
    // Widened before the minus sign, because negating the lowest int doesn't fit in an int.
    _data.gold = AddGold(_data.gold, -static_cast<long long>(withdrawGoldAmount));
    SaveData();
}

// The pairs of mode and field must match those in CheckUser, or a level would be limited by
// another mode's table. Modes without a level give null.
int* UserDataManager::LevelMember(GD::PLAY_MODE mode) {
    switch (mode) {
        case GD::PLAY_MODE::SURVIVAL:
            return &_data.timeattack_level;
        case GD::PLAY_MODE::DASH:
            return &_data.fevercount_level;
        case GD::PLAY_MODE::RESCUE:
            return &_data.rescuepeople_level;
        case GD::PLAY_MODE::BOSS:
            return &_data.killboss_level;
        case GD::PLAY_MODE::MAIN:
            return &_data.escape_level;
        default:
            return nullptr;
    }
}

// MAIN has a level but no all-clear flag, so it gives null here and SetAllclear returns false for
// it.
bool* UserDataManager::AllclearMember(GD::PLAY_MODE mode) {
    switch (mode) {
        case GD::PLAY_MODE::SURVIVAL:
            return &_data.timeattack_allclear;
        case GD::PLAY_MODE::DASH:
            return &_data.fevercount_allclear;
        case GD::PLAY_MODE::RESCUE:
            return &_data.rescuepeople_allclear;
        case GD::PLAY_MODE::BOSS:
            return &_data.killboss_allclear;
        default:
            return nullptr;
    }
}

void UserDataManager::SetHighLevel(GD::PLAY_MODE mode, int highlevel) {
    // Returns before the save; passing NORMAL on would change no level but still write both
    // documents.
    if (mode == GD::PLAY_MODE::NORMAL) {
        return;
    }
    SetCheatLevel(static_cast<int>(mode), highlevel);
}

void UserDataManager::SetCheatLevel(int playmode, int newlevel) {
    // A number that matches no mode with a level changes nothing. The new level isn't limited
    // here; CheckUser limits it when the document is next loaded.
    if (int* level = LevelMember(static_cast<GD::PLAY_MODE>(playmode))) {
        *level = newlevel;
    }
    SaveData();
}

void UserDataManager::ResetModeLevel() {
    _data.timeattack_level = 1;
    _data.fevercount_level = 1;
    _data.rescuepeople_level = 1;
    _data.killboss_level = 1;
    _data.escape_level = 1;
    SaveData();
}

void UserDataManager::SetModeContinue(bool state) {
    _data.continuechallangemode = state;
    SaveData();
}

void UserDataManager::SetSkipHomeMenu(bool state) {
    _data.skipHomeMenu = state;
    SaveData();
}

void UserDataManager::SetCurrPlayer(int _playerid) {
    // Stored unchecked; an id that IsKnownCharacter refuses is replaced by the starting character
    // at the next load.
    _data.selectedPlayerID = _playerid;
    SaveData();
}

void UserDataManager::TrunOutNewBieVisited() {
    _data.newbieVisited = true;
    SaveData();
}

void UserDataManager::SetTargetTime(DateTime target) {
    _data.targettime = target;
    SaveData();
}

void UserDataManager::SetPlayDay(int _currDay) {
    // A day past the limit is ignored, not lowered to it, and nothing is saved; the limit itself
    // is accepted.
    if (_currDay > MAX_PLAY_DAYS) {
        return;
    }
    _data.play_days = _currDay;
    SaveData();
}

bool UserDataManager::SetAllclear(GD::PLAY_MODE mode) {
    bool* flag = AllclearMember(mode);
    if (!flag) {
        SaveData();
        return false;
    }
    // Read before the flag can change, because the caller gets the earlier state: the call that
    // first sets the flag returns false and the next one returns true. The stage level matters
    // only while the flag is off, and nothing here turns it off again.
    const bool wasSet = *flag;
    if (!wasSet && saved::CurrentStageLevel() >= ALLCLEAR_LEVEL) {
        *flag = true;
    }
    SaveData();
    return wasSet;
}

const UserDataManager::DayCheckData* UserDataManager::GetDayData(int _day) {
    return _dicData.Find(_dataList.list, _day);
}

bool UserDataManager::AddDayUnit(int _day, bool _state) {
    // A day already listed keeps its state; SetDailyCheckState is the call that changes it.
    if (_dicData.Contains(_day)) {
        return false;
    }
    _dataList.list.push_back({_day, _state});
    // Positions stay right only while entries are appended. Code that erases or reorders entries
    // would have to call IndexDays again.
    _dicData.Add(_day, _dataList.list.size() - 1);
    SaveData();
    return true;
}

bool UserDataManager::GetDailyCheck(int day) {
    const DayCheckData* entry = GetDayData(day);
    // A day without an entry counts as unchecked.
    return entry && entry->isChecked;
}

void UserDataManager::SetDailyCheckState(int day, bool state) {
    auto it = std::find_if(_dataList.list.begin(), _dataList.list.end(),
                           [day](const DayCheckData& d) { return d.whichDay == day; });
    // An unlisted day is ignored without a save, so AddDayUnit has to have created it first.
    if (it == _dataList.list.end()) {
        return;
    }
    // Only the state changes, not whichDay, so the index needs no update.
    it->isChecked = state;
    SaveData();
}

}  // namespace game
