#pragma once
// Names of the enemies' particle effects under the "Effects" resource path (the player's own
// are in PlayerEffects.h). Templates name them in their editor-set effect fields; the effect
// manager loads them by these names.

#include <string_view>

namespace game::fx {

inline constexpr std::string_view kStun = "FX_Stun";                    // stars over a stunned head
inline constexpr std::string_view kStunState = "FX_StunState";          // the longer daze around it
inline constexpr std::string_view kInvincibility = "FX_Invincibility";  // a shield bubble round an enemy
inline constexpr std::string_view kDashExplosion = "FX_DashExplosion";  // a dash zombie blowing up
inline constexpr std::string_view kZombieCaught = "FX_ZombieCaught";    // the burst of a caught zombie

}  // namespace game::fx
