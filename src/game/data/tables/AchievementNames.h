#pragma once
// The achievements of the games service that a play can earn, by identifier. The
// achievement reward table pays each of them.

#include <string_view>

namespace game {

inline constexpr std::string_view kAchievementNames[] = {
    "achievement_clear_level_50_in_survival_mode",    "achievement_clear_level_100_in_survival_mode",
    "achievement_clear_level_50_in_dash_attack_mode", "achievement_clear_level_100_in_dash_attack_mode",
    "achievement_clear_level_50_in_rescue_mode",      "achievement_clear_level_100_in_rescue_mode",
    "achievement_clear_level_50_in_boss_battle_mode", "achievement_clear_level_100_in_boss_battle_mode",
    "achievement_clear_level_50_in_escape_mode",      "achievement_clear_level_100_in_escape_mode",
};

}  // namespace game
