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

// Shows the minimap camera's picture in a corner of the screen during a play, sized and placed
// in the HUD's canvas units (the 720 x 1280 reference, scaled as the HUD is), so it keeps its
// proportion to the HUD at any window shape. A UI panel over its place (a modal card) hides it.
class MinimapView : public engine::Component {
  public:
    engine::Ref<engine::Camera> source;
    float size = 188.f;   // canvas units
    float margin = 22.f;  // from the right edge
    float top = 166.f;    // from the top, under the HUD bar

    void Awake() override { SetUseGUILayout(true); }
    void OnGUI() override;
};

}  // namespace game
