#pragma once
// A raw input event from a platform back end or a script, in screen pixels (origin at the
// bottom-left). The input module turns a frame's events into the state that Input reports.

#include <cstdint>
#include <deque>

#include "engine/core/Math.h"
#include "engine/core/RecycledMemory.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        KeyDown,
        KeyUp,
        GamepadConnected,
        GamepadDisconnected,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
        FocusLost,  // everything held is let go
    };

    Type type = Type::FocusLost;
    std::int64_t id = 0;  // finger, mouse button (0 left, 1 middle, 2 right) or gamepad
    Vector2 position{0.f};
    Vector2 wheel{0.f};
    Key key = Key::None;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.f;

    static InputEvent Finger(Type type, std::int64_t finger, const Vector2& position) {
        InputEvent e;
        e.type = type;
        e.id = finger;
        e.position = position;
        return e;
    }
    static InputEvent Mouse(Type type, int button, const Vector2& position) {
        InputEvent e;
        e.type = type;
        e.id = button;
        e.position = position;
        return e;
    }
    static InputEvent KeyEvent(Type type, Key key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent Gamepad(Type type, std::int64_t pad, GamepadButton button) {
        InputEvent e;
        e.type = type;
        e.id = pad;
        e.button = button;
        return e;
    }
    static InputEvent GamepadAxisEvent(std::int64_t pad, GamepadAxis axis, float value) {
        InputEvent e;
        e.type = Type::GamepadAxisMotion;
        e.id = pad;
        e.axis = axis;
        e.value = value;
        return e;
    }
};

// A queue of input events. Its blocks are recycled: a driver that queues a move every frame
// allocates nothing.
using InputEvents = std::deque<InputEvent, RecyclingAllocator<InputEvent>>;

}  // namespace engine
