#pragma once
// The scene "bosses": the five bosses side by side with their skills showing (shots in flight,
// the shield bubble, the booster flame, the bomb marker), zombies beside them for scale.

namespace game::content {

void RegisterBossGallery();

}  // namespace game::content
