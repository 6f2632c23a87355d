#pragma once
// The minimap camera: straight above the vehicle, looking down.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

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

// Shows the minimap camera's picture in a corner of the screen during a play.
class MinimapView : public engine::Component {
  public:
    engine::Ref<engine::Camera> source;
    float sizeFraction = 0.26f;  // of the screen width

    void Awake() override { SetUseGUILayout(true); }
    void OnGUI() override;
};

}  // namespace game
