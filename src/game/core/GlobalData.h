#pragma once
// Shared state that lives for the whole run and crosses reloads of the play scene.

#include <string>

#include "game/core/AssetBundleVersion.h"
#include "game/core/ContinueData.h"
#include "game/core/GlobalDefines.h"

namespace game {

struct GlobalData {
    static inline AssetBundleVersion abVer{};
    static inline bool _isLoadedData = false;
    static inline bool isFirstLoading = true;
    static inline bool deletedata = false;
    static inline bool isNowReadyToPlay = false;
    static inline GlobalDefines::PLAY_MODE playMode = GlobalDefines::PLAY_MODE::NORMAL;
    static inline GlobalDefines::TOUCH_MODE touchMode = GlobalDefines::TOUCH_MODE::NONE;
    static inline int cubeSize = 0;
    static inline ContinueData continueData{};

    // Loads the saved documents once per run (after RESET, from empty saved data).
    static bool LoadAllData();
    // The next LoadAllData() starts from empty saved data.
    static void RESET();
    // "Ver " followed by the application's version.
    static std::string GetVersion();

    // Puts every field back to its start value (a fresh run; used by tests and tools).
    static void ResetForNewRun();
};

}  // namespace game
