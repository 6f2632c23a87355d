#include "game/content/SignFacingCamera.h"

#include "engine/core/Engine.h"

namespace game::content {

void SignFacingCamera::LateUpdate() {
    if (!looked_) {
        looked_ = true;
        if (engine::GameObject* cam = engine::FindWithTag("MainCamera")) {
            camera_ = &cam->transform();
        }
    }
    // Without a main camera, the play camera's usual pitch.
    transform().SetRotation(camera_ ? camera_->rotation() : engine::math::Euler(60.f, 0.f, 0.f));
}

}  // namespace game::content
