/*
 * Checks how recorded input travels between text, memory and a running Application. Single events
 * go through EventText and ParseEventText, and whole files through ReadInputRecording, which fills
 * an InputRecording with header entries, frame deltas, events and trace lines, or with
 * hand-written steps. Steps reach a run through QueueSteps and the InputModule's script. Recorded
 * events come from an InputFrameObserver and go back in through an InputFrameSource, so the last
 * test feeds the list captured in one run to a second one. The parsing tests need no Application,
 * while the others add an InputModule first and then advance frame by frame with Step.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/FrameClockBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecording.h"

using namespace engine;

namespace {

using T = InputEvent::Type;

// Takes the event by value, so the wheel amount is added to a copy and the finished event can be
// used straight inside an initializer list.
InputEvent With(InputEvent e, Vector2 wheel) {
    e.wheel = wheel;
    return e;
}

// Writes an event as text, reads it back and compares the fields exactly, without a tolerance.
// Values such as 0.1f, 1e-7f and 479.9999f would show a format that drops digits, and the id of 1
// << 40 would show one that squeezes ids into 32 bits.
TEST(InputRecording, EveryKindOfEventReadsBackExactly) {
    const InputEvent events[] = {
        InputEvent::Finger(T::FingerDown, std::int64_t{1} << 40, {270.125f, 479.9999f}),
        InputEvent::Finger(T::FingerMove, 3, {0.1f, 1e-7f}),
        InputEvent::Finger(T::FingerUp, 3, {-2.f, 1280.f}),
        InputEvent::Finger(T::FingerCancel, 4, {1.f, 2.f}),
        InputEvent::Mouse(T::MouseMove, 0, {33.3f, 44.4f}),
        InputEvent::Mouse(T::MouseDown, 2, {1.f, 1.f}),
        InputEvent::Mouse(T::MouseUp, 1, {1.f, 1.f}),
        With(InputEvent::Mouse(T::MouseWheel, 0, {5.f, 6.f}), {0.f, -1.5f}),
        InputEvent::KeyEvent(T::KeyDown, Key::Space),
        InputEvent::KeyEvent(T::KeyUp, Key::Num7),
        InputEvent::Gamepad(T::GamepadConnected, 2, GamepadButton::A),
        InputEvent::Gamepad(T::GamepadDisconnected, 2, GamepadButton::A),
        InputEvent::Gamepad(T::GamepadButtonDown, -1, GamepadButton::DPadRight),
        InputEvent::Gamepad(T::GamepadButtonUp, 0, GamepadButton::Start),
        InputEvent::GamepadAxisEvent(1, GamepadAxis::TriggerLeft, 0.3333333f),
        InputEvent{},  // focus lost
    };
    for (const InputEvent& e : events) {
        const std::string text = EventText(e);
        InputEvent back;
        ASSERT_TRUE(ParseEventText(text, back)) << text;
        EXPECT_EQ(back.type, e.type) << text;
        // Printing the parsed event again must give the same text, which also covers fields that
        // have no comparison of their own here, such as the gamepad button and axis.
        EXPECT_EQ(EventText(back), text);
        // The id is compared just for kinds where it must survive. Wheel, key and focus events are
        // left out, so their text is free to omit it.
        if (e.type != T::MouseWheel && e.type != T::KeyDown && e.type != T::KeyUp && e.type != T::FocusLost) {
            EXPECT_EQ(back.id, e.id) << text;
        }
        EXPECT_EQ(back.position.x, e.position.x) << text;
        EXPECT_EQ(back.position.y, e.position.y) << text;
        EXPECT_EQ(back.wheel.y, e.wheel.y) << text;
        EXPECT_EQ(back.value, e.value) << text;
        EXPECT_EQ(back.key, e.key) << text;
    }
    // Broken in different ways: a touch with an id but one coordinate, an unknown key, an unknown
    // axis, an unknown event word and an empty text.
    for (const char* bad : {"touch-down 1 2", "key-down Nokey", "pad-axis 1 Sideways 0.5", "wobble 1", ""}) {
        InputEvent e;
        EXPECT_FALSE(ParseEventText(bad, e)) << bad;
    }
}

// A small complete recording. Lines before "begin" form the header; after it, "d" sets a frame's
// delta, "e" holds an event, "t" a trace line, "n" a frame count, and "end" closes the file with
// the final count and a hexadecimal digest. The store line holds two backslashes before "ny" once
// the C++ literal is read, and one after the reader undoes its escape.
constexpr const char* kRecording =
    "horde-runner-recording 1\n"
    "# a comment\n"
    "seed 42\n"
    "arg --mode\n"
    "arg survival\n"
    "store User {\"a\":\"x\\\\ny\"}\n"
    "begin\n"
    "t [frame 0 t=0.00] scene loaded Initialize\n"
    "d 1 0.016666668\n"
    "e 3 touch-down 7 10 20\n"
    "d 4 0.05\n"
    "e 5 touch-up 7 10 20\n"
    "n 60\n"
    "t [frame 61 t=1.02] later\n"
    "end 90 00000000000000ab\n";

TEST(InputRecording, AFileReadsIntoHeaderFramesEventsAndTrace) {
    InputRecording r;
    std::string error;
    ASSERT_TRUE(ReadInputRecording(kRecording, r, error)) << error;
    ASSERT_NE(r.Find("seed"), nullptr);
    EXPECT_EQ(*r.Find("seed"), "42");
    // A header name may repeat: FindAll returns the values in file order, here the two "arg"
    // lines.
    EXPECT_EQ(r.FindAll("arg"), (std::vector<std::string>{"--mode", "survival"}));
    EXPECT_EQ(*r.Find("store"), "User {\"a\":\"x\\ny\"}") << "escapes are undone";
    EXPECT_EQ(r.DeltaOf(1), 0.016666668f);
    // A delta holds until the next "d" line. Frame 3 has no line of its own and takes the value
    // set at frame 1, while frame 70 takes the 0.05 set at frame 4.
    EXPECT_EQ(r.DeltaOf(3), 0.016666668f);
    EXPECT_EQ(r.DeltaOf(70), 0.05f);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[1].frame, 5);
    EXPECT_EQ(r.trace.size(), 2u);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.frames, 90);
    EXPECT_EQ(r.digest, 0xabu);
}

// A file without its "end" line still reads, but is marked incomplete. The last "n" line sets how
// far it counts: with "n 60" the frame total is 60, both events (frames 3 and 5) stay, and the
// "later" trace line and the torn event after it are dropped.
TEST(InputRecording, AFileCutShortKeepsWhatItsLastFrameCountVouchesFor) {
    std::string text = kRecording;
    // The added line stops after one coordinate and has no line break, as when writing was
    // interrupted. The same text in the middle of a file would be malformed; here it must not make
    // the read fail.
    text = text.substr(0, text.find("end 90")) + "e 70 touch-down 8 1";  // torn mid-line
    InputRecording r;
    std::string error;
    ASSERT_TRUE(ReadInputRecording(text, r, error)) << error;
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.frames, 60);
    EXPECT_EQ(r.trace.size(), 1u) << "the line after the last count may be half written";
    EXPECT_EQ(r.events.size(), 2u);
}

TEST(InputRecording, WrongFilesSayWhatIsWrongAndWhere) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Numbers must be finite once stored as float: besides nan and inf, "1e39" is refused because
    // the largest float is about 3.4e38. Order matters too, both for "e" lines and for "at" steps,
    // even with a wait between them.
    const Case cases[] = {
        {"", "an empty file"},
        {"hello\n", "line 1: not a recording"},
        {"horde-runner-recording 2\nbegin\n", "line 1: format version 2; this program reads version 1"},
        {"horde-runner-recording\n", "names no format version"},
        {"horde-runner-recording 1\nbegin\ne 5 touch-down 1 1 1\ne 4 touch-up 1 1 1\n",
         "line 4: an event line"},
        {"horde-runner-recording 1\nbegin\nd 1 fast\n", "line 3: a delta line"},
        {"horde-runner-recording 1\nbegin\nend 5 zz\n", "line 3: the end line"},
        {"horde-runner-recording 1\nbegin\nend 5 ab\nt late\n", "line 4: lines after the end line"},
        {"horde-runner-recording 1\nbegin\njump 3\n", "line 3: unknown line 'jump 3'"},
        {"horde-runner-recording 1\nbegin\nhold sideways 10\n", "'sideways' is not a direction"},
        {"horde-runner-recording 1\nbegin\nkey Hyper\n", "'Hyper' is not a key name"},
        {"horde-runner-recording 1\nbegin\nat soon tap 1 2\n", "'at' needs a frame number"},
        {"horde-runner-recording 1\nbegin\nwait\n", "'wait' needs a number of frames"},
        {"horde-runner-recording 1\ntap 10 20\nwait 5\n",
         "line 2: 'tap 10 20' comes before the 'begin' line that ends the header"},
        {"horde-runner-recording 1\nseed 4\nt [frame 0 t=0.00] scene loaded Initialize\n",
         "line 3: 't [frame 0 t=0.00] scene loaded Initialize' comes before the 'begin' line"},
        {"horde-runner-recording 1\nseed 4\n", "line 2: the file ends in its header: no 'begin' line"},
        {"horde-runner-recording 1\nbegin\ntap nan nan\n", "line 3: 'nan nan' is not a point on the screen"},
        {"horde-runner-recording 1\nbegin\ntap inf -inf\n",
         "line 3: 'inf -inf' is not a point on the screen"},
        {"horde-runner-recording 1\nbegin\ntap 1e39 5\n", "line 3: '1e39 5' is not a point on the screen"},
        {"horde-runner-recording 1\nbegin\ne 5 touch-down 1 nan 480\n",
         "line 3: not an input event: 'touch-down 1 nan 480'"},
        {"horde-runner-recording 1\nbegin\ne 5 mouse-wheel 1 1 inf 0\n", "line 3: not an input event"},
        {"horde-runner-recording 1\nbegin\ne 5 pad-axis 0 LeftX -nan\n", "line 3: not an input event"},
        {"horde-runner-recording 1\nbegin\nat 300 tap 1 2\nwait 4\nat 100 key Space\n",
         "line 5: 'at 100' comes after 'at 300' (line 3); steps run in order"},
    };
    for (const Case& c : cases) {
        InputRecording r;
        std::string error;
        EXPECT_FALSE(ReadInputRecording(c.text, r, error)) << c.text;
        // Looks for the fragment anywhere in the message, so wording around it may change without
        // breaking the case.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

// The hand-written form has one step per line after "begin". The eight lines give eight steps in
// file order, and "at 300" is a prefix that sets atFrame on the tap behind it rather than a step
// of its own.
TEST(InputRecording, TheSimpleFormReadsIntoSteps) {
    InputRecording r;
    std::string error;
    ASSERT_TRUE(
        ReadInputRecording("horde-runner-recording 1\nbegin\n"
                           "tap 10 20.5\n"
                           "at 300 tap Canvas/StartMenu/StartBtn\n"
                           "key Escape\n"
                           "key Space 4\n"
                           "hold left 30\n"
                           "wait 12\n"
                           "wait-for CloseBtn 90\n"
                           "tap Panel With Spaces",  // no final line break
                           r, error))
        << error;
    using K = InputScriptStep::Kind;
    ASSERT_EQ(r.steps.size(), 8u);
    // Two numbers after "tap" make a point; other text makes an object name.
    EXPECT_EQ(r.steps[0].kind, K::TapAt);
    EXPECT_EQ(r.steps[0].point.y, 20.5f);
    EXPECT_EQ(r.steps[1].kind, K::TapObject);
    EXPECT_EQ(r.steps[1].atFrame, 300);
    EXPECT_EQ(r.steps[1].object, "Canvas/StartMenu/StartBtn");
    EXPECT_EQ(r.steps[2].key, Key::Escape);
    EXPECT_EQ(r.steps[3].frames, 4);
    EXPECT_EQ(r.steps[4].key, Key::Left);
    EXPECT_EQ(r.steps[4].frames, 30);
    EXPECT_EQ(r.steps[5].kind, K::Wait);
    EXPECT_EQ(r.steps[6].kind, K::WaitForObject);
    EXPECT_EQ(r.steps[6].frames, 90);
    // The name runs to the end of the line, spaces included, and the last line counts even without
    // a line break.
    EXPECT_EQ(r.steps[7].object, "Panel With Spaces");
}

// Space is pressed on frame 5 and let go on frame 6, so the Escape step, which has no frame of its
// own, starts on frame 7.
TEST(InputRecording, AStepAtAFrameWaitsForThatFrame) {
    Application app;
    auto& input = app.AddModule<InputModule>();
    InputRecording r;
    std::string error;
    ASSERT_TRUE(
        ReadInputRecording("horde-runner-recording 1\nbegin\nat 5 key Space\nkey Escape\n", r, error));
    QueueSteps(r.steps, input.script());
    // Frame -1 means the press was not seen, so a lost key fails the comparison below instead of
    // passing by chance.
    std::int64_t spaceAt = -1;
    std::int64_t escapeAt = -1;
    for (int i = 0; i < 10; ++i) {
        app.Step();
        if (Input::GetKeyDown(Key::Space)) {
            spaceAt = Time::frameCount();
        }
        if (Input::GetKeyDown(Key::Escape)) {
            escapeAt = Time::frameCount();
        }
    }
    EXPECT_EQ(spaceAt, 5);
    EXPECT_EQ(escapeAt, 7) << "the next step once the key is let go";
}

// A recorder and a replay meet at the input module: what one frame consumed comes back on the
// same frame, and the window's (here: the script's) own events are left out.
TEST(InputRecording, AnObserverSeesWhatAFrameConsumedAndASourceGivesItBack) {
    // Stores copies together with the frame number, so the list can be read after the run has
    // ended.
    struct Recorder : InputFrameObserver {
        std::vector<std::pair<std::int64_t, InputEvent>> seen;
        void OnFrameInput(std::int64_t frame, const InputEvent* events, std::size_t count) override {
            for (std::size_t i = 0; i < count; ++i) {
                seen.emplace_back(frame, events[i]);
            }
        }
    };
    // Hands out a list that must be sorted by frame, with next as the cursor into it.
    struct Source : InputFrameSource {
        std::vector<std::pair<std::int64_t, InputEvent>> events;
        std::size_t next = 0;
        // Takes whatever is due by this frame, not just exact matches: an event for a frame that
        // was passed over would otherwise block those behind it.
        void EventsOf(std::int64_t frame, InputEvents& out) override {
            while (next < events.size() && events[next].first <= frame) {
                out.push_back(events[next++].second);
            }
        }
    };
    // Declared outside the block because the module is given its address; it has to outlive the
    // Application and is read after that is gone.
    Recorder recorder;
    std::vector<std::int64_t> downFrames;
    {
        Application app;
        auto& input = app.AddModule<InputModule>();
        input.SetObserver(&recorder);
        // Down and up in one batch: the up waits for the next frame, and is recorded there.
        input.Push(InputEvent::Finger(T::FingerDown, 9, {5, 5}));
        input.Push(InputEvent::Finger(T::FingerUp, 9, {5, 5}));
        input.script().Wait(2).PressKey(Key::Space);
        for (int i = 0; i < 6; ++i) {
            app.Step();
        }
    }
    // Finger down, finger up, Space down and Space up make four. Input pushed from outside and
    // input from the script both reach the observer.
    ASSERT_EQ(recorder.seen.size(), 4u);
    EXPECT_EQ(recorder.seen[0].first, 1);
    EXPECT_EQ(recorder.seen[1].first, 2) << "the finger's release was consumed a frame later";
    Source source;
    source.events = recorder.seen;
    {
        // The lambda decides the length of a frame by its number and 300 by 200 is the screen
        // size, so the run does not depend on real time.
        Application app(std::make_unique<FrameClockBackend>(
            std::make_unique<HeadlessBackend>(),
            [](std::int64_t frame) { return frame == 3 ? 0.25f : 0.01f; }, 300, 200));
        auto& input = app.AddModule<InputModule>();
        input.SetSource(&source);
        input.script().PressKey(Key::Escape, 3);  // dropped: the source speaks for this run
        bool escape = false;
        for (int i = 0; i < 6; ++i) {
            app.Step();
            escape = escape || Input::GetKey(Key::Escape);
            if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
                downFrames.push_back(Time::frameCount());
            }
            if (Time::frameCount() == 3) {
                EXPECT_EQ(Time::unscaledDeltaTime(), 0.25f);
            }
        }
        EXPECT_FALSE(escape);
        EXPECT_EQ(app.screenWidth(), 300);
        // Six frames were run: five of 0.01 s and frame 3 with 0.25 s, together 0.30 s.
        EXPECT_NEAR(app.backend().Now(), 5 * 0.01 + 0.25, 1e-6) << "the clock is the sum of the frames";
        // The cursor at the end shows that the events were all handed out within the six frames.
        EXPECT_EQ(source.next, source.events.size());
    }
    EXPECT_EQ(downFrames, std::vector<std::int64_t>{1});
}

}  // namespace
