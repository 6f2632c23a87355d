#pragma once
// The play screen's joystick: a touch area over the lower screen that steers the joystick
// drawn at the bottom, the knob's fever sprites, and the desktop controls beside it.

#include "engine/core/Transform.h"

namespace game {
class UIPlayManager;
}

namespace game::content {

// The knob's three sprites, by the paths the joystick loads them from.
void RegisterJoystickSprites();

void BuildJoystickPanel(engine::Transform* canvas, UIPlayManager& ui);

}  // namespace game::content
