#include "game/camera/MinimapCam.h"

#include "engine/core/Time.h"
#include "game/actors/player/PlayerManager.h"

namespace game {

void minimapCam::FindPlayerTr() {
    if (engine::Transform* t = PlayerManager::CurrentPlayerTransform()) {
        playerTransform = t;
    }
}

void minimapCam::LateUpdate() {
    engine::Transform* target = playerTransform.get();
    if (!target) {
        return;
    }
    engine::Vector3 tp = target->position();
    float y = engine::math::Lerp(transform().position().y, tp.y + height,
                                 heightDamping * engine::Time::deltaTime());
    transform().SetPosition({tp.x, y, tp.z});
    // Looking straight down: keep north (+z) at the top of the minimap.
    transform().LookAt(tp, engine::math::kForward);
}

}  // namespace game
