#pragma once
// The joystick's touch area: a larger region that passes its drags and releases on to the
// joystick, so a finger anywhere on it steers.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/actors/player/JoystickFever.h"

namespace game {

class JoystickSpawn : public engine::Component,
                      public engine::ui::IInitializePotentialDragHandler,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IPointerUpHandler {
  public:
    engine::Ref<engine::ui::VirtualJoystick> virtualJoystick;
    engine::Ref<engine::ui::Image> joystickImg;
    engine::Ref<engine::ui::Image> backimg;
    engine::Ref<JoystickFever> fever;

    bool ReceivesFrameCallbacks() const override { return false; }

    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnPointerDown(engine::ui::PointerEventData& /*e*/) override {}
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    // Shows or hides the knob and the background (hiding also hides the fever effect); in
    // two-handed control they stay hidden.
    void ActiveJoystickImg(bool state);
};

}  // namespace game
