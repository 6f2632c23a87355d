#pragma once
// The input of one frame, built from raw events: touches with their phases, the mouse (which
// also stands in as the first touch while no finger is down), keys, and gamepads. A press and
// a release of the same finger, button or key never land in the same frame: the release waits
// for the next one, so even a scripted tap shows as down for a frame, then up.

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState {
  public:
    static constexpr int kMouseButtons = 3;

    // Starts a frame: touches that ended go, the others hold still; edges clear.
    void BeginFrame();
    // Applies pending events in order and removes them; stops before an event that would undo
    // a change made this frame, leaving it and the ones after it for the next frame.
    void Apply(InputEvents& pending);

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    bool mousePresent() const { return mousePresent_; }
    const Vector2& mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int b) const { return Valid(b) && mouseHeld_[b]; }
    bool GetMouseButtonDown(int b) const { return Valid(b) && mouseDown_[b]; }
    bool GetMouseButtonUp(int b) const { return Valid(b) && mouseUp_[b]; }
    const Vector2& mouseScrollDelta() const { return wheel_; }

    bool GetKey(Key k) const { return keysHeld_[Index(k)]; }
    bool GetKeyDown(Key k) const { return keysDown_[Index(k)]; }
    bool GetKeyUp(Key k) const { return keysUp_[Index(k)]; }
    bool anyKeyDown() const { return keysDown_.any(); }

    bool gamepadConnected() const { return !pads_.empty(); }
    // Across all pads: any holds the button; the axis of largest magnitude.
    bool GetGamepadButton(GamepadButton b) const;
    bool GetGamepadButtonDown(GamepadButton b) const;
    bool GetGamepadButtonUp(GamepadButton b) const;
    float GetGamepadAxis(GamepadAxis a) const;

    // Horizontal: left/right arrows, A/D, the left stick or the d-pad; vertical likewise.
    float GetAxis(InputAxis axis) const;

    // A screen that covers the game (a modal overlay) holds the back key: while any hold is
    // on, Input::GetBackKeyDown() answers false and the holder reads BackKeyDownUnderHold().
    // A release takes effect when the next frame begins, so the frame in which the holder lets
    // go (for example, closing itself on that very key) still hides the key from the game.
    void HoldBackKey() { ++backHolds_; }
    void ReleaseBackKey() { ++backReleases_; }
    bool backKeyHeld() const { return backHolds_ > 0; }

    // The state Input reports (set by the input module).
    static InputState* Current();
    static void SetCurrent(InputState* state);

  private:
    using KeyBits = std::bitset<static_cast<std::size_t>(Key::Count)>;
    using PadBits = std::bitset<static_cast<std::size_t>(GamepadButton::Count)>;
    struct Finger {
        std::int64_t raw;
        Touch touch;
        bool changed;  // went down or up this frame
    };
    struct Pad {
        std::int64_t id;
        PadBits held, down, up, changed;
        std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
    };

    static bool Valid(int b) { return b >= 0 && b < kMouseButtons; }
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    // False when the event must wait for the next frame.
    bool ApplyOne(const InputEvent& e);
    bool ApplyFinger(const InputEvent& e);
    bool ApplyMouse(const InputEvent& e);
    bool ApplyKey(const InputEvent& e);
    bool ApplyPad(const InputEvent& e);
    void ReleaseEverything();
    Finger* FindFinger(std::int64_t raw);
    Pad* FindPad(std::int64_t id);
    int FreeFingerId() const;
    bool AnyFingerDown() const;
    void RebuildTouches();

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;

    bool mousePresent_ = false;
    Vector2 mousePosition_{0.f};
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    std::array<bool, kMouseButtons> mouseChanged_{};
    Vector2 wheel_{0.f};
    bool mouseTouchActive_ = false;
    bool mouseTouchChanged_ = false;
    Touch mouseTouch_;

    KeyBits keysHeld_, keysDown_, keysUp_, keysChanged_;
    std::vector<Pad> pads_;
    int backHolds_ = 0;
    int backReleases_ = 0;  // applied at the next BeginFrame
};

}  // namespace engine
