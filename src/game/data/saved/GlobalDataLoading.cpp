// The parts of GlobalData that read and reset the saved documents. They live with the saved
// data, so the core room needs nothing above it.
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedData.h"

namespace game {

bool GlobalData::LoadAllData() {
    if (_isLoadedData) {
        return true;
    }
    if (deletedata) {
        deletedata = false;
        saved::DeleteAll();
    }
    playMode = GlobalDefines::PLAY_MODE::MAIN;
    saved::LoadAll();
    // The play's touch mode mirrors the saved one from the start: the HUD only falls back to
    // one-handed while nothing says otherwise, and must not overwrite a saved two-handed choice.
    touchMode = PreferencesDataManager::GetData().touchMode;
    _isLoadedData = true;
    return true;
}

void GlobalData::ResetForNewRun() {
    abVer = AssetBundleVersion{};
    _isLoadedData = false;
    isFirstLoading = true;
    deletedata = false;
    isNowReadyToPlay = false;
    playMode = GlobalDefines::PLAY_MODE::NORMAL;
    touchMode = GlobalDefines::TOUCH_MODE::NONE;
    cubeSize = 0;
    continueData = ContinueData{};
    saved::ResetForNewRun();
}

}  // namespace game
