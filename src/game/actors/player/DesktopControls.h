#pragma once
// Keyboard and gamepad beside touch. In the one-handed mode the arrow keys, WASD or the left
// stick steer the joystick as a finger would; in the two-handed mode left and right act as
// touches on the left and right halves of the screen; Space or the gamepad's A presses the
// fever button. It sits on the joystick panel.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/VirtualJoystick.h"

namespace game {

class DesktopControls : public engine::Component {
  public:
    engine::Ref<engine::ui::VirtualJoystick> joystick;

    // Two-handed mode: while left or right is held, the screen point of a touch on that half.
    // Leaves `touchpos` as it is and answers false when neither is held.
    static bool KeyTouchPosition(engine::Vector3& touchpos);
    // The axes of the keys, the d-pad or the stick, each -1..1.
    static engine::Vector2 SteeringAxes();

    void Update() override;
    void OnDisable() override { Release(); }

  private:
    void Steer(const engine::Vector2& axes);
    void Release();
    static void PressFeverButton();
    bool steering_ = false;
};

}  // namespace game
