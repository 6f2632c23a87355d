#pragma once
// Development panel: shows the main camera's pose and switches it between three presets.
// Hidden until toggled with the debug key (F3).

#include "engine/core/Component.h"

namespace game {

class CameraPositioner : public engine::Component {
  public:
    bool visible = false;

    void Awake() override { SetUseGUILayout(true); }
    void Update() override;
    void OnGUI() override;

    // Applies preset 0 ("Original"), 1 ("Setting1") or 2 ("Setting2") to the main camera.
    static void ApplyPreset(int index);
};

}  // namespace game
