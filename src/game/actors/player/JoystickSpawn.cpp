/*
 * Forwards pointer events from its own area to the joystick and, in the two-handed mode, stores
 * the joystick's direction in the play manager on release.
 */
#include "game/actors/player/JoystickSpawn.h"

#include "game/play/PlayManager.h"

namespace game {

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
    // The joystick handles the release first, so the direction read below is the one it holds
    // afterwards.
    virtualJoystick->OnPointerUp(e);
    PlayManager* pm = PlayManager::Instance();
    if (pm && pm->touchMode() == GlobalDefines::TOUCH_MODE::DUAL) {
        pm->touchpos = virtualJoystick->InputDirection();
    }
}

void JoystickSpawn::ActiveJoystickImg(bool state) {
    // Showing the images again does not bring the effect back.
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
