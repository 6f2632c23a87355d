#pragma once
// The games service's ids. This build's service is local, so an id is the achievement's or the
// leaderboard's own name (the achievement reward table uses the same names).

namespace game::GPGSIds {

inline constexpr const char* leaderboard_score = "leaderboard_score";
inline constexpr const char* achievement_clear_level_50_in_survival_mode =
    "achievement_clear_level_50_in_survival_mode";
inline constexpr const char* achievement_clear_level_100_in_survival_mode =
    "achievement_clear_level_100_in_survival_mode";
inline constexpr const char* achievement_clear_level_50_in_dash_attack_mode =
    "achievement_clear_level_50_in_dash_attack_mode";
inline constexpr const char* achievement_clear_level_100_in_dash_attack_mode =
    "achievement_clear_level_100_in_dash_attack_mode";
inline constexpr const char* achievement_clear_level_50_in_rescue_mode =
    "achievement_clear_level_50_in_rescue_mode";
inline constexpr const char* achievement_clear_level_100_in_rescue_mode =
    "achievement_clear_level_100_in_rescue_mode";
inline constexpr const char* achievement_clear_level_50_in_boss_battle_mode =
    "achievement_clear_level_50_in_boss_battle_mode";
inline constexpr const char* achievement_clear_level_100_in_boss_battle_mode =
    "achievement_clear_level_100_in_boss_battle_mode";
inline constexpr const char* achievement_clear_level_50_in_escape_mode =
    "achievement_clear_level_50_in_escape_mode";
inline constexpr const char* achievement_clear_level_100_in_escape_mode =
    "achievement_clear_level_100_in_escape_mode";

}  // namespace game::GPGSIds
