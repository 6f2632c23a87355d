#pragma once
// Input played from a script, for tests and the built-in driver; works the same headless and
// windowed. Steps run one after another, each on frames of its own: a tap presses a finger on
// one frame and lifts it `holdFrames` later; a drag presses, moves a step per frame and lifts
// (or keeps the finger down for MoveTo and Release); keys and gamepad buttons are pressed for a
// number of frames. UI objects are found by name or path ("Canvas/Menu/Start") when their
// step starts, and tapped at the centre of their rectangle; a name or path end ("Window/BuyBtn")
// shared by several objects means the first usable (interactable) one among them.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace engine {

class ScriptedInput {
  public:
    ScriptedInput& Tap(const Vector2& screen, int holdFrames = 1);
    ScriptedInput& TapObject(std::string nameOrPath, int holdFrames = 1);
    ScriptedInput& Hold(const Vector2& screen, int frames);
    ScriptedInput& Drag(const Vector2& from, const Vector2& to, int frames = 10, bool release = true);
    // Moves the finger a drag left down, over `frames` frames.
    ScriptedInput& MoveTo(const Vector2& to, int frames = 1);
    // Lifts the finger a drag left down.
    ScriptedInput& Release();
    ScriptedInput& PressKey(Key key, int frames = 1);
    ScriptedInput& PressGamepadButton(GamepadButton button, int frames = 1);
    ScriptedInput& SetGamepadAxis(GamepadAxis axis, float value);
    ScriptedInput& Wait(int frames);
    // Holds the next steps back until the frame counter reaches `frame`.
    ScriptedInput& WaitUntilFrame(std::int64_t frame);
    // Waits until the object is active (and, for a button, interactable) (at most `maxFrames`; a warning when
    // it never comes).
    ScriptedInput& WaitForObject(std::string nameOrPath, int maxFrames = 600);

    bool idle() const { return steps_.empty(); }
    std::size_t pendingSteps() const { return steps_.size(); }
    // Drops the remaining steps (a held finger is lifted on the next frame).
    void Clear();

    // The events of this frame (the input module calls it once per frame).
    void EmitFrame(InputEvents& out);

    // Where a UI object would be tapped, when it is active.
    static bool FindObjectCenter(const std::string& nameOrPath, Vector2& out);

  private:
    enum class Kind {
        Tap,
        TapObject,
        Drag,
        MoveTo,
        Release,
        Key,
        Pad,
        Axis,
        Wait,
        WaitForObject,
        WaitUntilFrame
    };
    struct Step {
        Kind kind;
        Vector2 from{0.f};
        Vector2 to{0.f};
        std::string object;
        int frames = 1;
        bool release = true;
        Key key = Key::None;
        GamepadButton button = GamepadButton::A;
        GamepadAxis axis = GamepadAxis::LeftX;
        float value = 0.f;
        int frame = 0;            // frames of this step already played
        std::int64_t finger = 0;  // the finger a tap or drag uses
        std::int64_t untilFrame = 0;
    };
    // Plays one frame of the step; true when the step is over.
    bool Play(Step& step, InputEvents& out);
    std::int64_t NewFinger() { return kFirstFinger + nextFinger_++; }

    static constexpr std::int64_t kFirstFinger = std::int64_t{1} << 40;
    std::deque<Step, RecyclingAllocator<Step>>
        steps_;  // recycled: a move queued every frame allocates nothing
    std::int64_t nextFinger_ = 0;
    bool fingerHeld_ = false;
    std::int64_t heldFinger_ = 0;
    Vector2 heldAt_{0.f};
    bool liftOnNextFrame_ = false;
};

}  // namespace engine
