/*
 * Checks when coroutines started on a component run, wait, nest and stop. Host's routines append
 * to a log, and the tests compare that log after a set number of frames. StartRoutine runs the
 * body at once up to its first wait; from then on Application::Step resumes it when the wait is
 * over. Stopping takes effect at a wait, so a routine that stops itself still finishes its current
 * section.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The log is the only output of these routines, so its order shows exactly which sections ran and
// when.
struct Host : Component {
    std::vector<std::string> log;

    Routine Steps() {
        log.push_back("a");
        co_await NextFrame{};
        log.push_back("b");
        co_await Seconds{0.5f};
        log.push_back("c");
    }
    Routine Inner() {
        log.push_back("inner-start");
        co_await NextFrame{};
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-start");
        // Awaiting a routine runs it inside this one; the outer body goes on once the inner one
        // has ended.
        co_await Inner();
        log.push_back("outer-after");
        co_await Immediate();
        log.push_back("outer-end");
    }
    // Ends without ever waiting, so awaiting it must not cost the caller a frame.
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
    // Never ends by itself. The tag is taken by value because the coroutine outlives the call that
    // made it, and a reference could dangle after the first wait.
    Routine Forever(std::string tag) {
        for (;;) {
            log.push_back(tag);
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        log.push_back("before");
        // The body is still executing here, so the stop cannot cut it off; it only keeps the next
        // wait from resuming.
        StopAllRoutines();
        log.push_back("still-running-until-next-wait");
        co_await NextFrame{};
        log.push_back("never");
    }
    Routine DeactivatesOwner() {
        gameObject().SetActive(false);
        log.push_back("after-deactivate");
        co_await NextFrame{};
        log.push_back("never");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    // Members are built in order, so the application exists before the host object is created.
    Application app;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app.Step();
        }
    }
};

TEST_F(RoutineTest, FirstSectionRunsAtStartThenWaits) {
    RoutineHandle h = host->StartRoutine(host->Steps());
    EXPECT_EQ(host->log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(host->IsRoutineRunning(h));
    Frames(1);
    EXPECT_EQ(host->log.back(), "b");
    Frames(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(host->log.back(), "b");
    // The wait began in the frame that logged b. 29 frames are 0.483 s and 31 are 0.517 s, so c
    // comes between the two checks.
    Frames(2);
    EXPECT_EQ(host->log.back(), "c");
    EXPECT_FALSE(host->IsRoutineRunning(h));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheCallerWhenTheyEnd) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start"}));
    // One frame is enough for the rest: Inner ends, Outer resumes in the same frame, and Immediate
    // returns without a wait.
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-after",
                                                   "immediate", "outer-end"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsOnly) {
    host->StartRoutine(host->Steps());
    Frames(1);  // now waiting 0.5 s of game time
    Time::SetTimeScale(0.f);
    host->StartRoutine(host->Forever("tick"));
    Frames(120);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "c"), 0);
    // One tick comes from the start itself and 120 from the frames.
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "tick"), 121)
        << "frame waits go on at time scale 0";
    Time::SetTimeScale(1.f);
    // No part of the wait passed while time stood still, so the full 0.5 s is still needed; 31
    // frames are just over it.
    Frames(31);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "c"), 1);
}

TEST_F(RoutineTest, StopOneByNameOrAll) {
    RoutineHandle x = host->StartRoutine(host->Forever("x"));
    host->StartRoutine(host->Forever("y"), "why");
    host->StartRoutine(host->Forever("z"));
    host->StopRoutine(x);
    // The name is the second argument of StartRoutine and has nothing to do with the tag that the
    // routine logs.
    host->StopRoutine("why");
    host->log.clear();
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"z"}));
    host->StopAllRoutines();
    host->log.clear();
    Frames(3);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDeactivateItsOwner) {
    host->StartRoutine(host->StopsItself());
    Frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"before", "still-running-until-next-wait"}));

    host->log.clear();
    host->StartRoutine(host->DeactivatesOwner());
    // Activating the owner again must not revive the routine, so its last log entry never appears.
    host->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"after-deactivate"}));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    host->StartRoutine(host->Forever("t"));
    host->gameObject().SetActive(false);
    // The object is active again before the frames run, so an empty log shows that the routine was
    // stopped and not merely paused.
    host->gameObject().SetActive(true);
    host->log.clear();
    Frames(2);
    EXPECT_TRUE(host->log.empty());

    LogCapture capture;
    host->gameObject().SetActive(false);
    // Starting on an inactive object gives an empty handle and logs a message instead of running
    // the first section.
    EXPECT_FALSE(host->StartRoutine(host->Forever("t")));
    EXPECT_TRUE(capture.Contains("couldn't be started"));
    host->gameObject().SetActive(true);

    host->StartRoutine(host->Forever("t"));
    Destroy(&host->gameObject());
    Frames(3);
    // The scene's own count shows that the destroyed object's routine was removed, not just left
    // silent.
    EXPECT_EQ(app.scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, UntilAndWaitingOnAnotherRoutine) {
    bool flag = false;
    struct Waiter : Component {
        // Both pointers refer to locals of the test, which must outlive the frames in which the
        // routine uses them.
        bool* flag;
        bool* done;
        RoutineHandle other;
        Routine Run() {
            co_await Until{[this] { return *flag; }};
            co_await other;
            *done = true;
        }
    };
    bool done = false;
    auto* w = host->gameObject().AddComponent<Waiter>();
    w->flag = &flag;
    w->done = &done;
    w->other = host->StartRoutine(host->Forever("o"));
    w->StartRoutine(w->Run());
    Frames(3);
    flag = true;
    Frames(3);
    // The condition is met, but the routine waited on never ends by itself, so the waiter is held
    // at its second wait.
    EXPECT_FALSE(done);
    // Stops the awaited routine on Host only. A stopped routine counts as ended, so the waiter,
    // which belongs to another component, resumes on the next frame.
    host->StopAllRoutines();
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
