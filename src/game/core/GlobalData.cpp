/*
 * Builds the version text and marks loaded data as stale through flags alone; RESET itself erases
 * nothing.
 */
#include "game/core/GlobalData.h"

#include "engine/platform/AppInfo.h"

namespace game {

void GlobalData::RESET() {
    _isLoadedData = false;
    isNowReadyToPlay = false;
    deletedata = true;
}

std::string GlobalData::GetVersion() {
    return "Ver " + engine::AppInfo::Version();
}

}  // namespace game
