/*
 * Lets keyboard and gamepad play through the touch controls. Update turns the steering axes into
 * drags on the virtual joystick and ends them with a pointer-up, while Space or the A button
 * presses the on-screen fever button. steering_ records that the current drag came from here, so a
 * finger's drag is left alone.
 */
#include "game/actors/player/DesktopControls.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/play/PlayFacts.h"

namespace game {

namespace {
constexpr float kHalfPress = 0.5f;
}

engine::Vector2 DesktopControls::SteeringAxes() {
    return {engine::Input::GetAxis(engine::InputAxis::Horizontal),
            engine::Input::GetAxis(engine::InputAxis::Vertical)};
}

bool DesktopControls::KeyTouchPosition(engine::Vector3& touchpos) {
    engine::Application* app = engine::Application::Current();
    const float x = SteeringAxes().x;
    // A deflection of exactly half counts as a press. On a 1920 by 1080 screen, right gives (1440,
    // 540) and left gives (480, 540).
    if (!app || (x > -kHalfPress && x < kHalfPress)) {
        return false;
    }
    const float w = static_cast<float>(app->screenWidth());
    const float h = static_cast<float>(app->screenHeight());
    touchpos = {x > 0.f ? w * 0.75f : w * 0.25f, h * 0.5f, 0.f};
    return true;
}

void DesktopControls::Update() {
    if (!PlayFacts::IsPlayState()) {
        Release();
        return;
    }
    // Handled before the touch mode check, so the fever key works in every mode during play.
    if (engine::Input::GetKeyDown(engine::Key::Space) ||
        engine::Input::GetGamepadButtonDown(engine::GamepadButton::A)) {
        PressFeverButton();
    }
    const engine::Vector2 axes = SteeringAxes();
    if (PlayFacts::TouchMode() != GlobalDefines::TOUCH_MODE::ONE || (axes.x == 0.f && axes.y == 0.f)) {
        Release();
        return;
    }
    // A finger on the joystick keeps it.
    if (!steering_ && engine::ui::VirtualJoystick::IsDragActive()) {
        return;
    }
    Steer(axes);
}

void DesktopControls::Steer(const engine::Vector2& axes) {
    engine::ui::VirtualJoystick* stick = joystick.get();
    engine::ui::Image* back = stick ? stick->background() : nullptr;
    engine::ui::RectTransform* rt = back ? back->rectTransform() : nullptr;
    if (!rt) {
        return;
    }
    // A drag to where a finger would hold the knob for this deflection.
    const engine::Rect r = rt->rect();
    const engine::Vector2 half(r.width * 0.5f, r.height * 0.5f);
    // Full deflection reaches the edge of the background: with r.x -100 and width 200, an axis of
    // 0.5 gives -100 + 100 + 50 = 50.
    const engine::Vector2 local(r.x + half.x + axes.x * half.x, r.y + half.y + axes.y * half.y);
    engine::ui::PointerEventData e;
    const engine::Vector3 screen = rt->TransformPoint({local.x, local.y, 0.f});
    e.position = {screen.x, screen.y};
    stick->OnDrag(e);
    // Set only once a drag was sent, so Release never ends one that did not start.
    steering_ = true;
}

void DesktopControls::Release() {
    // Update calls this on every idle frame; without the check it would send a pointer-up during a
    // finger's drag.
    if (!steering_) {
        return;
    }
    steering_ = false;
    if (engine::ui::VirtualJoystick* stick = joystick.get()) {
        engine::ui::PointerEventData e;
        stick->OnPointerUp(e);
    }
}

void DesktopControls::PressFeverButton() {
    engine::GameObject* go = engine::FindWithTag("FEVERBUTTON");
    engine::ui::Button* button = go ? go->GetComponentInChildren<engine::ui::Button>() : nullptr;
    if (button && button->IsInteractable()) {
        button->Press();
    }
}

}  // namespace game
