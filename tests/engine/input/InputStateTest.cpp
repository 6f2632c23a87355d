/*
 * Checks how raw input events become the touches, keys, mouse buttons and axes that a game reads.
 * The fixture drives an InputState directly, one BeginFrame and Apply per frame, with a queue that
 * carries over between frames. The later tests go through an Application with an InputModule,
 * where script steps become events and the static Input functions show the outcome after Step.
 * Timing is the common theme: presses, releases and holds are checked on the exact frame they
 * become visible.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"

using namespace engine;

namespace {

using T = InputEvent::Type;

class InputStateTest : public ::testing::Test {
  protected:
    // Plays one frame. BeginFrame comes first so that one-frame states are moved on before new
    // events are applied. The fixture does not clear pending_, so events that Apply leaves there
    // are offered again on the next call; Frame() without arguments is how a held-back release
    // gets its turn.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& e : events) {
            pending_.push_back(e);
        }
        state_.BeginFrame();
        state_.Apply(pending_);
    }
    InputState state_;
    InputEvents pending_;
};

// Both events arrive together, yet the press must be visible for a frame before the release
// counts. Otherwise a quick tap would be lost to code that looks once per frame. The ended touch
// stays listed for one frame and is gone on the third.
TEST_F(InputStateTest, APressAndReleaseInOneBatchSpanTwoFrames) {
    Frame({InputEvent::Finger(T::FingerDown, 77, {10, 20}), InputEvent::Finger(T::FingerUp, 77, {10, 20})});
    ASSERT_EQ(state_.touches().size(), 1u);
    EXPECT_EQ(state_.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(state_.touches()[0].fingerId, 0);
    Frame();
    ASSERT_EQ(state_.touches().size(), 1u);
    EXPECT_EQ(state_.touches()[0].phase, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(state_.touches().empty());

    Frame({InputEvent::KeyEvent(T::KeyDown, Key::Escape), InputEvent::KeyEvent(T::KeyUp, Key::Escape)});
    EXPECT_TRUE(state_.GetKeyDown(Key::Escape));
    EXPECT_TRUE(state_.GetKey(Key::Escape));
    Frame();
    EXPECT_TRUE(state_.GetKeyUp(Key::Escape));
    EXPECT_FALSE(state_.GetKey(Key::Escape));
}

// Platform ids 1000 and 2000 become 0 and 1. The delta is the new position minus the old: (60, 45)
// - (50, 50) = (10, -5).
TEST_F(InputStateTest, FingersGetSmallIdsAndReportTheirMoves) {
    Frame(
        {InputEvent::Finger(T::FingerDown, 1000, {0, 0}), InputEvent::Finger(T::FingerDown, 2000, {50, 50})});
    Frame({InputEvent::Finger(T::FingerMove, 2000, {60, 45}), InputEvent::Finger(T::FingerUp, 1000, {0, 0})});
    ASSERT_EQ(state_.touches().size(), 2u);
    EXPECT_EQ(state_.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state_.touches()[1].fingerId, 1);
    EXPECT_EQ(state_.touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(state_.touches()[1].deltaPosition, Vector2(10, -5));
    // The freed id is reused by the next finger.
    Frame({InputEvent::Finger(T::FingerDown, 3000, {5, 5})});
    ASSERT_EQ(state_.touches().size(), 2u);
    // List position and finger id are different things: the older finger, with id 1, is now at
    // index 0, and the new one with id 0 comes after it.
    EXPECT_EQ(state_.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(state_.touches()[1].fingerId, 0);
}

TEST_F(InputStateTest, TheMouseIsTheFirstTouchWhileNoFingerIsDown) {
    Frame({InputEvent::Mouse(T::MouseMove, 0, {100, 100})});
    // Moving without a button shows that a mouse exists but makes no touch.
    EXPECT_TRUE(state_.touches().empty());
    EXPECT_TRUE(state_.mousePresent());
    Frame({InputEvent::Mouse(T::MouseDown, 0, {100, 100})});
    ASSERT_EQ(state_.touches().size(), 1u);
    EXPECT_EQ(state_.touches()[0].fingerId, Touch::kMouseFingerId);
    EXPECT_TRUE(state_.GetMouseButtonDown(0));
    Frame({InputEvent::Mouse(T::MouseMove, 0, {120, 90})});
    EXPECT_EQ(state_.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state_.touches()[0].position, Vector2(120, 90));
    // A finger takes over: the mouse touch is cancelled.
    Frame({InputEvent::Finger(T::FingerDown, 5, {300, 300})});
    ASSERT_EQ(state_.touches().size(), 2u);
    // The cancelled mouse touch is listed for one frame behind the finger, so a game can end what
    // it began with it.
    EXPECT_EQ(state_.touches()[1].phase, TouchPhase::Canceled);
    Frame();
    ASSERT_EQ(state_.touches().size(), 1u);
    EXPECT_EQ(state_.touches()[0].position, Vector2(300, 300));
    // The right button never stands in for a touch.
    Frame({InputEvent::Finger(T::FingerUp, 5, {300, 300}), InputEvent::Mouse(T::MouseDown, 2, {1, 1})});
    Frame();
    EXPECT_TRUE(state_.touches().empty());
    EXPECT_TRUE(state_.GetMouseButton(2));
}

// Nothing is released between the steps, so a later source has to win over those still active: the
// stick stays at -1 while the D-pad gives 1, and the D-pad stays down while key A gives -1.
TEST_F(InputStateTest, AxesComeFromKeysThenTheDPadThenTheStick) {
    Frame({InputEvent::GamepadAxisEvent(1, GamepadAxis::LeftX, 0.1f)});
    EXPECT_EQ(state_.GetAxis(InputAxis::Horizontal), 0.f);  // inside the dead zone
    Frame({InputEvent::GamepadAxisEvent(1, GamepadAxis::LeftX, -1.f)});
    EXPECT_EQ(state_.GetAxis(InputAxis::Horizontal), -1.f);
    Frame({InputEvent::Gamepad(T::GamepadButtonDown, 1, GamepadButton::DPadRight)});
    EXPECT_EQ(state_.GetAxis(InputAxis::Horizontal), 1.f);
    EXPECT_TRUE(state_.GetGamepadButtonDown(GamepadButton::DPadRight));
    Frame({InputEvent::KeyEvent(T::KeyDown, Key::A)});
    EXPECT_EQ(state_.GetAxis(InputAxis::Horizontal), -1.f);
    Frame({InputEvent::KeyEvent(T::KeyDown, Key::Up)});
    EXPECT_EQ(state_.GetAxis(InputAxis::Vertical), 1.f);
    // Losing focus lets go of everything.
    Frame({InputEvent{}});
    EXPECT_FALSE(state_.GetKey(Key::A));
    EXPECT_EQ(state_.GetAxis(InputAxis::Horizontal), 0.f);
}

// Writes a frame as text, "t" with the phase number, "@" and the whole x position, so a sequence
// reads as a list of strings. The drag covers 100 units in 4 moves, 25 a frame, between its press
// at 0 and its release at 100. Tap 3 frames, key 2, wait 1 and drag 6 fill the 12 frames.
TEST(ScriptedInputTest, StepsPlayFrameByFrameThroughInput) {
    Application app;
    auto& input = app.AddModule<InputModule>();
    input.script().Tap({10, 10}, 2).PressKey(Key::Escape).Wait(1).Drag({0, 0}, {100, 0}, 4);

    std::vector<std::string> seen;
    for (int frame = 0; frame < 12; ++frame) {
        app.Step();
        std::string s;
        for (const Touch& t : Input::touches()) {
            s += "t" + std::to_string(static_cast<int>(t.phase)) + "@" +
                 std::to_string(static_cast<int>(t.position.x));
        }
        if (Input::GetBackKeyDown()) {
            s += "back";
        }
        seen.push_back(s);
    }
    const std::vector<std::string> expected = {
        "t0@10", "t2@10", "t3@10",  // tap held for two frames
        "back",  "",                // the key, released the next frame
        "",                         // wait
        "t0@0",  "t1@25", "t1@50", "t1@75", "t1@100", "t3@100",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(input.script().idle());
}

// The warning appears on the first step and the next tap is down after the second, so a step that
// cannot find its object does not stall the script.
TEST(ScriptedInputTest, AMissingObjectIsSkippedWithAWarning) {
    Application app;
    auto& input = app.AddModule<InputModule>();
    LogCapture log;
    input.script().TapObject("Nowhere").Tap({1, 1});
    app.Step();
    EXPECT_TRUE(log.Contains("no active UI object 'Nowhere'"));
    app.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace

// The hold is in force at once when taken before a frame, but its release waits for the start of
// the next frame. Without that delay the press that closed a holder would also reach the game.
TEST(BackKeyHoldTest, AHolderSeesTheKeyAloneUntilTheFrameAfterItsRelease) {
    Application app;
    auto& input = app.AddModule<InputModule>();
    // Each press is down for a frame, then up for a frame.
    input.script().PressKey(Key::Escape).PressKey(Key::Back).PressKey(Key::Escape);
    // Gives "game" for the ordinary query, "raw" for the one meant for a holder, and "gameraw"
    // when both see the press.
    auto frame = [&] {
        app.Step();
        return std::string(Input::GetBackKeyDown() ? "game" : "") +
               (Input::BackKeyDownUnderHold() ? "raw" : "");
    };
    Input::HoldBackKey();
    EXPECT_EQ(frame(), "raw") << "held: only the holder reads it";
    EXPECT_EQ(frame(), "");
    // Released on the frame of the key: the game still does not see that press.
    EXPECT_EQ(frame(), "raw");
    Input::ReleaseBackKey();
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(frame(), "gameraw") << "the release took effect at the frame's start";
}
