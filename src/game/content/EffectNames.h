#pragma once
// Names of the particle effects under the "Effects" resource path. Actors' templates name
// them in their editor-set effect fields; the effect manager loads them by these names.

#include <string_view>

namespace game::fx {

inline constexpr std::string_view kStun = "FX_Stun";                    // stars over a stunned head
inline constexpr std::string_view kStunState = "FX_StunState";          // the longer daze around it
inline constexpr std::string_view kInvincibility = "FX_Invincibility";  // a shield bubble
inline constexpr std::string_view kMagnetic = "FX_Magnetic";            // the magnet's pull
inline constexpr std::string_view kElectronic = "FX_Electronic";        // the shock's sparks
inline constexpr std::string_view kDashExplosion = "FX_DashExplosion";  // a dash zombie blowing up
inline constexpr std::string_view kZombieCaught = "FX_ZombieCaught";    // the burst of a caught zombie

}  // namespace game::fx
