#pragma once
// The five boss templates "Enemy/BossZom01" to "Enemy/BossZom05", their projectiles under
// "Projectiles/" and the bomb's ground marker "UI/BombMarker".

#include <string_view>

namespace game::content {

// Projectile names, as the bosses' launchers and the bomb skill name them.
inline constexpr std::string_view kStraightShot = "BossShot";
inline constexpr std::string_view kHomingShot = "HomingShot";
inline constexpr std::string_view kBouncingShot = "BounceShot";
inline constexpr std::string_view kTimeBomb = "TimeBomb";
inline constexpr std::string_view kArcShot = "ArcShot";
// The play UI's marker of a bomb's landing point (in the "UIPlay" group).
inline constexpr std::string_view kBombMarker = "BombMarker";

void RegisterBossTemplates();
void RegisterProjectileTemplates();

}  // namespace game::content
