#pragma once
// The minimap camera: straight above the vehicle, looking down.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class minimapCam : public engine::Component {
  public:
    engine::Ref<engine::Transform> playerTransform;
    float distance = 30.f;  // kept for the scene's settings; the minimap does not use it
    float height = 35.f;
    float heightDamping = 2.f;

    void FindPlayerTr();
    void LateUpdate() override;
};

}  // namespace game
