#pragma once
// What the player is doing this frame, for game code: touches (the mouse counts as the first
// touch while no finger is down), the mouse, keys, the back key and gamepads. Positions are
// screen pixels with the origin at the bottom-left. Without an input module everything reads
// as idle.

#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool mousePresent();
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();
    // Escape, the platform's back button or gamepad B went down this frame (false while a covering
    // screen holds the key).
    static bool GetBackKeyDown();
    // A covering screen takes the back key for itself until it releases it (the release takes
    // effect at the next frame); meanwhile it reads the key with BackKeyDownUnderHold().
    static void HoldBackKey();
    static void ReleaseBackKey();
    static bool BackKeyDownUnderHold();

    static bool gamepadConnected();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);
    // -1..1 from the arrows or WASD, else the d-pad, else the left stick (with a dead zone).
    static float GetAxis(InputAxis axis);
};

}  // namespace engine
