/*
 * Answers game code's questions by forwarding them to the current InputState, looked up anew on
 * each call. With no current state, reads fall back to a default-constructed one, so callers need
 * no null check. The back key has two readers, one that respects a hold and one that ignores it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {
namespace {
const InputState& State() {
    // Const and shared by all reads, so it stays idle; the calls that change state fetch the
    // current one themselves.
    static const InputState idle;
    const InputState* s = InputState::Current();
    return s ? *s : idle;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& t = State().touches();
    // An index out of range, which is any index when there are no touches, gives a default Touch.
    if (index < 0 || index >= static_cast<int>(t.size())) {
        return Touch{};
    }
    return t[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().touches();
}
bool Input::mousePresent() {
    return State().mousePresent();
}
Vector2 Input::mousePosition() {
    return State().mousePosition();
}
bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}
Vector2 Input::mouseScrollDelta() {
    return State().mouseScrollDelta();
}
bool Input::GetKey(Key key) {
    return State().GetKey(key);
}
bool Input::GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}
bool Input::GetKeyUp(Key key) {
    return State().GetKeyUp(key);
}
bool Input::anyKeyDown() {
    return State().anyKeyDown();
}
bool Input::GetBackKeyDown() {
    // During a hold this stays false while BackKeyDownUnderHold still reports the press, so one
    // press doesn't act on both the covering screen and what lies beneath.
    return !State().backKeyHeld() && BackKeyDownUnderHold();
}
bool Input::BackKeyDownUnderHold() {
    return State().GetKeyDown(Key::Escape) || State().GetKeyDown(Key::Back) ||
           State().GetGamepadButtonDown(GamepadButton::B);
}
void Input::HoldBackKey() {
    // There is nothing to hold without a current state, so the request is dropped and not
    // remembered for a state installed later.
    if (InputState* s = InputState::Current()) {
        s->HoldBackKey();
    }
}
void Input::ReleaseBackKey() {
    if (InputState* s = InputState::Current()) {
        s->ReleaseBackKey();
    }
}
bool Input::gamepadConnected() {
    return State().gamepadConnected();
}
bool Input::GetGamepadButton(GamepadButton button) {
    return State().GetGamepadButton(button);
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    return State().GetGamepadButtonDown(button);
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
    return State().GetGamepadButtonUp(button);
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    return State().GetGamepadAxis(axis);
}
float Input::GetAxis(InputAxis axis) {
    return State().GetAxis(axis);
}

}  // namespace engine
