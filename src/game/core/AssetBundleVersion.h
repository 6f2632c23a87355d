/*
 * A plain set of 32-bit numbers, each zero until someone sets it, with no checks or behaviour of
 * its own.
 */
#pragma once
// One version number per resource group; loaders accept and ignore it.

#include <cstdint>

namespace game {

// Brace initialisation fills the members by position, so a new one in the middle would shift the
// values after it.
struct AssetBundleVersion {
    std::int32_t tables = 0;
    std::int32_t sounds = 0;
    std::int32_t effects = 0;
    std::int32_t players = 0;
    std::int32_t projectiles = 0;
    std::int32_t uiTitle = 0;
    std::int32_t uiCommon = 0;
    std::int32_t uiLobby = 0;
    std::int32_t uiModeSelect = 0;
    std::int32_t uiChaSelect = 0;
    std::int32_t uiModeuUnitSelect = 0;
    std::int32_t uiChaUnitSelect = 0;
    std::int32_t uiPlay = 0;
    std::int32_t uiDailyReward = 0;
    std::int32_t uiSkillSelect = 0;
    std::int32_t uiSetting = 0;
    std::int32_t uiTutorial = 0;
    std::int32_t uiMessagebox = 0;
    std::int32_t uiShop = 0;
};

}  // namespace game
