#pragma once
// The boss's life gauge on the play canvas, under the top bar.

namespace engine {
class Transform;
}

namespace game {
class BossLifeInfo;
}

namespace game::content {

BossLifeInfo* BuildBossLifeInfo(engine::Transform* canvas);

}  // namespace game::content
