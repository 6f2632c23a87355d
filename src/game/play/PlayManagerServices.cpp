// The play manager's calls to the platform services: ad placements and analytics events at
// the first load of a run, the lobby, the start of a play and the finish menu.
#include <algorithm>

#include "game/actors/player/PlayerFacts.h"
#include "game/core/GlobalData.h"
#include "game/data/tables/TablePlayer.h"
#include "game/play/PlayManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LocalPlacements.h"
#include "game/services/SocialManager.h"

namespace game {
namespace {

void ShowPlacement(const char* name) {
    if (TapjoyPlacementAdapter* placements = TapjoyPlacementAdapter::Instance()) {
        placements->ShowPlacement(name);
    }
}

// The character's store id, the name analytics knows it by.
std::string PlayerStoreId() {
    TablePlayer* table = TablePlayer::Instance();
    const TablePlayer::Data* row = table ? table->GetDataByID(PlayerFacts::SelectedPlayerID()) : nullptr;
    return row ? row->storeID : std::string();
}

}  // namespace

void PlayManager::ServicesAtFirstLoad() {
    ShowPlacement("AppLaunch");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->AppLaunch();
    }
}

void PlayManager::ServicesAtLobby() {
    ShowPlacement("EnterLobby");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->EnterLobby();
    }
}

void PlayManager::ServicesAtPlayStart() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->StartStage(_playMode, currentlevel, PlayerStoreId());
    }
}

void PlayManager::ReportToSocial() {
    if (SocialManager* social = SocialManager::Instance()) {
        social->UpdateSocial(_playMode, score, HighestClearedLevel());
    }
}

int PlayManager::HighestClearedLevel() const {
    // The achievements count the highest level cleared: every level below the one the save
    // plays next, and the stage this play has just cleared. A failed play clears nothing, so
    // failing a stage chosen past the save's reach (--level) counts no more than the save has.
    const int saved = SavedLevelOf(_playMode) - 1;
    return std::max(0, _isModeClear ? std::max(saved, currentlevel) : saved);
}

void PlayManager::ServicesAtFinish() {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (_isModeClear) {
        if (_playMode == GD::PLAY_MODE::MAIN && currentlevel == 5) {
            ShowPlacement("MainModeClear005");
        }
        if (analytics) {
            analytics->ClearStage(_playMode, currentlevel);
        }
    } else if (analytics) {
        // Whether the play can no longer be revived: its continue was used.
        analytics->FailStage(_playMode, currentlevel, !GlobalData::continueData.IsRevivable());
    }
}

}  // namespace game
