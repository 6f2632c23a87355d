/*
 * Forwards pointer drags and releases to the joystick it refers to, and shows or hides that
 * joystick's images according to the touch mode.
 */
#include "game/actors/player/JoystickSpawn.h"

#include "game/core/GlobalData.h"
#include "game/play/PlayFacts.h"

namespace game {

// Dropping the threshold makes the smallest finger movement a drag, so steering starts at once.
void JoystickSpawn::OnInitializePotentialDrag(engine::ui::PointerEventData& e) {
    e.useDragThreshold = false;
}

void JoystickSpawn::OnDrag(engine::ui::PointerEventData& e) {
    if (virtualJoystick) {
        virtualJoystick->OnDrag(e);
    }
}

void JoystickSpawn::OnPointerUp(engine::ui::PointerEventData& e) {
    if (!virtualJoystick) {
        return;
    }
    virtualJoystick->OnPointerUp(e);
    // Read after the joystick has handled the release, so what is stored is its direction once let
    // go.
    if (PlayFacts::TouchMode() == GlobalDefines::TOUCH_MODE::DUAL) {
        PlayFacts::SetTouchPosition(virtualJoystick->InputDirection());
    }
}

void JoystickSpawn::ActiveJoystickImg(bool state) {
    // Two hands steer by the screen's halves: no joystick is drawn for them.
    state = state && GlobalData::touchMode != GlobalDefines::TOUCH_MODE::DUAL;
    if (!state && fever) {
        fever->FeverEffectImg(false);
    }
    if (joystickImg) {
        joystickImg->SetEnabled(state);
    }
    if (backimg) {
        backimg->SetEnabled(state);
    }
}

}  // namespace game
