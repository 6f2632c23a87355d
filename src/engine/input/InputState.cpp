/*
 * Turns queued raw events into the state a game reads during one frame: held buttons and keys,
 * their down and up edges, and a touch list. Each frame needs BeginFrame() first, to drop ended
 * touches and clear edges, and then Apply(), which takes events from the front of the queue until
 * one has to wait. The per-device "changed" flags decide that wait, and BeginFrame() resets them
 * so the waiting event can go through. The finger list and the mouse touch are the working data;
 * touches_ is a copy rebuilt from them after each stage.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A plain pointer that is not owned here: null until SetCurrent() is called, and the caller keeps
// the state alive while it is set.
InputState* g_current = nullptr;
constexpr float kStickDeadZone = 0.25f;
}  // namespace

InputState* InputState::Current() {
    return g_current;
}
void InputState::SetCurrent(InputState* state) {
    g_current = state;
}

void InputState::BeginFrame() {
    // Holds and releases are counted, so nested overlays work: 2 holds and 1 release leave 1.
    // Surplus releases stop at 0 rather than go negative and swallow a later hold.
    backHolds_ = backHolds_ > backReleases_ ? backHolds_ - backReleases_ : 0;
    backReleases_ = 0;
    // Ended touches stay listed for the frame they ended in and go here. This has to come before
    // the loop below, which would otherwise turn them back into stationary ones.
    std::erase_if(fingers_, [](const Finger& f) { return f.touch.ended(); });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2(0.f);
        f.changed = false;
    }
    if (mouseTouchActive_) {
        if (mouseTouch_.ended()) {
            mouseTouchActive_ = false;
        } else {
            mouseTouch_.phase = TouchPhase::Stationary;
            mouseTouch_.deltaPosition = Vector2(0.f);
        }
    }
    mouseTouchChanged_ = false;
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mouseChanged_.fill(false);
    wheel_ = Vector2(0.f);
    keysDown_.reset();
    keysUp_.reset();
    keysChanged_.reset();
    for (Pad& p : pads_) {
        p.down.reset();
        p.up.reset();
        p.changed.reset();
    }
    // Rebuilt here too, so touches() is right even in a frame where no events are applied.
    RebuildTouches();
}

void InputState::Apply(InputEvents& pending) {
    while (!pending.empty()) {
        // A refused event blocks everything behind it, whatever the device, which keeps the order
        // intact. With key down, key up, mouse move queued, the first frame takes only the key
        // down and the next frame takes the other two.
        if (!ApplyOne(pending.front())) {
            break;
        }
        pending.pop_front();
    }
    RebuildTouches();
}

bool InputState::ApplyOne(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::FingerDown:
        case T::FingerMove:
        case T::FingerUp:
        case T::FingerCancel:
            return ApplyFinger(e);
        case T::MouseMove:
        case T::MouseDown:
        case T::MouseUp:
        case T::MouseWheel:
            return ApplyMouse(e);
        case T::KeyDown:
        case T::KeyUp:
            return ApplyKey(e);
        case T::GamepadConnected:
        case T::GamepadDisconnected:
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
        case T::GamepadAxisMotion:
            return ApplyPad(e);
        case T::FocusLost:
            ReleaseEverything();
            return true;
    }
    return true;
}

// The pointer leads into the vector, so it is good only until a finger is added or erased.
InputState::Finger* InputState::FindFinger(std::int64_t raw) {
    for (Finger& f : fingers_) {
        if (f.raw == raw) {
            return &f;
        }
    }
    return nullptr;
}

// Gives the lowest id not in use, so ids stay small: with 0 and 2 taken the answer is 1. A finger
// that ended this frame still occupies its id until BeginFrame() drops it. The loop ends because a
// finite list cannot use up the ids.
int InputState::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                [&](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) {
            return id;
        }
    }
}

bool InputState::AnyFingerDown() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.touch.ended(); });
}

bool InputState::ApplyFinger(const InputEvent& e) {
    using T = InputEvent::Type;
    Finger* f = FindFinger(e.id);
    if (e.type == T::FingerDown) {
        if (f && f->touch.ended()) {
            return false;  // lifted this frame; the new press is next frame's
        }
        if (f) {
            // A second press without a release: read it as a move.
            f->touch.deltaPosition += e.position - f->touch.position;
            f->touch.position = e.position;
            return true;
        }
        Finger finger{e.id, Touch{FreeFingerId(), e.position, Vector2(0.f), TouchPhase::Began}, true};
        // Stored with changed set to true, which is what makes a lift in this same frame wait.
        fingers_.push_back(finger);
        if (mouseTouchActive_ && !mouseTouch_.ended()) {
            // A real finger takes over from the mouse.
            mouseTouch_.phase = TouchPhase::Canceled;
        }
        return true;
    }
    if (!f || f->touch.ended()) {
        return true;  // nothing down for it: ignore
    }
    if (e.type == T::FingerMove) {
        // Deltas add up over the frame and must be taken before the position is overwritten: moves
        // from x 10 to 14 and then 20 give 4 + 6 = 10.
        f->touch.deltaPosition += e.position - f->touch.position;
        f->touch.position = e.position;
        // A finger that went down this frame keeps Began, or the game would miss the press.
        if (f->touch.phase != TouchPhase::Began) {
            f->touch.phase = TouchPhase::Moved;
        }
        return true;
    }
    if (f->changed) {
        return false;  // went down this frame; lift it next frame
    }
    // The lift may carry a newer position than the last move, so the remaining distance goes into
    // the final delta.
    f->touch.deltaPosition += e.position - f->touch.position;
    f->touch.position = e.position;
    f->touch.phase = e.type == T::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
    f->changed = true;
    return true;
}

bool InputState::ApplyMouse(const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type == T::MouseWheel) {
        wheel_ += e.wheel;
        return true;
    }
    mousePresent_ = true;
    const int b = static_cast<int>(e.id);
    // Checked before the position is touched, because a refused event comes back whole next frame
    // and its movement belongs to that frame. Valid(b) must come before the array access.
    if ((e.type == T::MouseDown || e.type == T::MouseUp) && Valid(b) && mouseChanged_[b]) {
        return false;
    }
    // A move that arrives with a press or release happens first.
    if (mouseTouchActive_ && !mouseTouch_.ended() && e.position != mousePosition_) {
        mouseTouch_.deltaPosition += e.position - mouseTouch_.position;
        mouseTouch_.position = e.position;
        if (mouseTouch_.phase == TouchPhase::Stationary) {
            mouseTouch_.phase = TouchPhase::Moved;
        }
    }
    mousePosition_ = e.position;
    // Buttons outside the tracked range still move the pointer, but leave no button state.
    if (e.type == T::MouseMove || !Valid(b)) {
        return true;
    }
    const bool down = e.type == T::MouseDown;
    if (mouseHeld_[b] == down) {
        return true;
    }
    if (b == 0 && down && mouseTouchChanged_) {
        return false;  // the mouse touch ended this frame; a new one starts next frame
    }
    mouseHeld_[b] = down;
    (down ? mouseDown_ : mouseUp_)[b] = true;
    mouseChanged_[b] = true;
    if (b == 0) {
        // With a real finger down the button is still recorded as a button, but starts no touch,
        // so the game does not see one from each source.
        if (down && !AnyFingerDown()) {
            mouseTouch_ = Touch{Touch::kMouseFingerId, e.position, Vector2(0.f), TouchPhase::Began};
            mouseTouchActive_ = true;
            mouseTouchChanged_ = true;
        } else if (!down && mouseTouchActive_ && !mouseTouch_.ended()) {
            mouseTouch_.phase = TouchPhase::Ended;
            mouseTouchChanged_ = true;
        }
    }
    return true;
}

bool InputState::ApplyKey(const InputEvent& e) {
    const std::size_t k = Index(e.key);
    if (e.key == Key::None || e.key == Key::Count) {
        return true;
    }
    const bool down = e.type == InputEvent::Type::KeyDown;
    // Tested before the changed flag: a repeated key down in the frame of the press is consumed,
    // where the other order would stall the queue for a frame.
    if (keysHeld_[k] == down) {
        return true;  // repeat
    }
    if (keysChanged_[k]) {
        return false;
    }
    keysHeld_[k] = down;
    (down ? keysDown_ : keysUp_)[k] = true;
    keysChanged_[k] = true;
    return true;
}

InputState::Pad* InputState::FindPad(std::int64_t id) {
    for (Pad& p : pads_) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

bool InputState::ApplyPad(const InputEvent& e) {
    using T = InputEvent::Type;
    Pad* pad = FindPad(e.id);
    if (e.type == T::GamepadConnected) {
        // A second connect for a known pad keeps its held buttons and axes.
        if (!pad) {
            pads_.push_back(Pad{e.id, {}, {}, {}, {}, {}});
        }
        return true;
    }
    if (e.type == T::GamepadDisconnected) {
        std::erase_if(pads_, [&](const Pad& p) { return p.id == e.id; });
        return true;
    }
    // Events may come from a pad that was never announced, as scripted ones with id -1 do, so the
    // first event creates it. The pointer is fetched again from the vector after the push.
    if (!pad) {
        pads_.push_back(Pad{e.id, {}, {}, {}, {}, {}});
        pad = &pads_.back();
    }
    if (e.type == T::GamepadAxisMotion) {
        // Axes have no edges, so they never wait; the last value in a frame wins.
        pad->axes[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.f, 1.f);
        return true;
    }
    const std::size_t b = static_cast<std::size_t>(e.button);
    const bool down = e.type == T::GamepadButtonDown;
    if (pad->held[b] == down) {
        return true;
    }
    if (pad->changed[b]) {
        return false;
    }
    pad->held[b] = down;
    (down ? pad->down : pad->up)[b] = true;
    pad->changed[b] = true;
    return true;
}

void InputState::ReleaseEverything() {
    for (Finger& f : fingers_) {
        if (!f.touch.ended()) {
            // Cancelled rather than ended, so losing focus does not read as the player lifting the
            // finger.
            f.touch.phase = TouchPhase::Canceled;
            f.changed = true;
        }
    }
    if (mouseTouchActive_ && !mouseTouch_.ended()) {
        mouseTouch_.phase = TouchPhase::Canceled;
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        if (mouseHeld_[b]) {
            mouseHeld_[b] = false;
            mouseUp_[b] = true;
        }
    }
    // The up bits must be gathered before held is cleared. The |= keeps releases already recorded
    // this frame.
    keysUp_ |= keysHeld_;
    keysHeld_.reset();
    for (Pad& p : pads_) {
        p.up |= p.held;
        p.held.reset();
        p.axes.fill(0.f);
    }
}

// Fingers come first in the order they went down, the mouse touch last. Both appear together in
// the frame where a finger takes over from the mouse.
void InputState::RebuildTouches() {
    touches_.clear();
    for (const Finger& f : fingers_) {
        touches_.push_back(f.touch);
    }
    if (mouseTouchActive_) {
        touches_.push_back(mouseTouch_);
    }
}

// The result points into touches_ and lasts only until the next rebuild, so don't keep it across
// frames.
const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool InputState::GetGamepadButton(GamepadButton b) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const Pad& p) { return p.held[static_cast<std::size_t>(b)]; });
}

// Edges are per pad: a press on a second pad reports down even while the first already holds that
// button.
bool InputState::GetGamepadButtonDown(GamepadButton b) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const Pad& p) { return p.down[static_cast<std::size_t>(b)]; });
}

bool InputState::GetGamepadButtonUp(GamepadButton b) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const Pad& p) { return p.up[static_cast<std::size_t>(b)]; });
}

float InputState::GetGamepadAxis(GamepadAxis a) const {
    float best = 0.f;
    for (const Pad& p : pads_) {
        float v = p.axes[static_cast<std::size_t>(a)];
        // Compares magnitude but returns the signed value: -0.8 on one pad beats 0.5 on another. A
        // tie goes to the pad listed first, and no pads give 0.
        if (std::abs(v) > std::abs(best)) {
            best = v;
        }
    }
    return best;
}

// Sources are tried in order: keys, d-pad, stick. The first that is not zero wins, so they never
// add up. Opposite directions cancel to 0 and let the next source speak.
float InputState::GetAxis(InputAxis axis) const {
    const bool horizontal = axis == InputAxis::Horizontal;
    float keys = 0.f;
    if (GetKey(horizontal ? Key::Right : Key::Up) || GetKey(horizontal ? Key::D : Key::W)) {
        keys += 1.f;
    }
    if (GetKey(horizontal ? Key::Left : Key::Down) || GetKey(horizontal ? Key::A : Key::S)) {
        keys -= 1.f;
    }
    if (keys != 0.f) {
        return keys;
    }
    float pad = 0.f;
    if (GetGamepadButton(horizontal ? GamepadButton::DPadRight : GamepadButton::DPadUp)) {
        pad += 1.f;
    }
    if (GetGamepadButton(horizontal ? GamepadButton::DPadLeft : GamepadButton::DPadDown)) {
        pad -= 1.f;
    }
    if (pad != 0.f) {
        return pad;
    }
    float stick = GetGamepadAxis(horizontal ? GamepadAxis::LeftX : GamepadAxis::LeftY);
    // At exactly 0.25 the formula below gives 0, so the value grows from the edge without a jump:
    // 0.625 gives 0.375 / 0.75 = 0.5, and 1 gives 1.
    if (std::abs(stick) < kStickDeadZone) {
        return 0.f;
    }
    // Rescale past the dead zone so the axis still reaches 1.
    float sign = stick < 0.f ? -1.f : 1.f;
    return sign * std::min(1.f, (std::abs(stick) - kStickDeadZone) / (1.f - kStickDeadZone));
}

}  // namespace engine
