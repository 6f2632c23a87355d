/*
 * Places the joystick panel on the screen with z held at 0, and reports its position, or zero
 * without a panel.
 */
#include "game/actors/player/PlayJoystick.h"

namespace game {

void PlayJoystick::CreateJoystick(const engine::Vector3& pos) {
    if (joystickPanelTr) {
        joystickPanelTr->SetPosition({pos.x, pos.y, 0.f});
    }
}

engine::Vector3 PlayJoystick::GetJoystickPanelTr() const {
    return joystickPanelTr ? joystickPanelTr->position() : engine::Vector3(0.f);
}

}  // namespace game
