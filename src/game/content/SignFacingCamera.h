#pragma once
// Keeps a flat sign (a help or thank-you bubble) square to the main camera, whichever way its
// owner turns, so it reads from the play camera's angle.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game::content {

class SignFacingCamera : public engine::Component {
  public:
    void LateUpdate() override;

  private:
    engine::Ref<engine::Transform> camera_;
    bool looked_ = false;
};

}  // namespace game::content
