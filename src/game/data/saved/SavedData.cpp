/*
 * Runs the same step on the five saved-state managers in a fixed order. Each function is a plain
 * sequence with no result to check, and a wipe empties the store before the managers drop what
 * they hold in memory.
 */
#include "game/data/saved/SavedData.h"

#include "engine/platform/PreferenceStore.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"

namespace game::saved {

void DeleteAll() {
    engine::PreferenceStore::Current().DeleteAll();
    PreferencesDataManager::DeleteData();
    PlayerDataManager::DeleteData();
    UserDataManager::DeleteData();
    UserScoreDataManager::DeleteData();
    ModeDataManager::DeleteData();
}

void LoadAll() {
    PreferencesDataManager::LoadData();
    // This load checks the selected character and the levels through Links(), so links filled only
    // afterwards have no part in that check.
    UserDataManager::LoadData();
    PlayerDataManager::LoadData();
    UserScoreDataManager::LoadData();
    ModeDataManager::LoadData();
}

void ResetForNewRun() {
    PreferencesDataManager::ResetForNewRun();
    UserDataManager::ResetForNewRun();
    PlayerDataManager::ResetForNewRun();
    UserScoreDataManager::ResetForNewRun();
    ModeDataManager::ResetForNewRun();
}

}  // namespace game::saved
