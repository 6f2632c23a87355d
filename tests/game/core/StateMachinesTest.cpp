/*
 * Exercises a state machine whose behaviour comes from methods named after a state and a slot,
 * such as IDLE_Update. Machine and Derived append to a shared log, so a test can read the order of
 * exit, entry and update calls from one vector, often clearing it first to drop the entries from
 * creation. A test makes its component through Make, changes state with CurrentState and calls
 * app.Step to run a frame. Animated covers the animation waits, which run as routines and report
 * their end through flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/StateMachines.h"

using namespace game;
using engine::Routine;

namespace {

// EMPTY is listed as a state but has no handler in this class, which is what lets a test see a
// state bound to no-ops only.
class Machine : public StateMachines {
    HORDE_STATES(Machine, IDLE, MOVE, EMPTY, BOUNCE)

  public:
    std::vector<std::string> log;
    int updates = 0;

    void OnAwake() override { log.push_back("OnAwake"); }

    Routine IDLE_EnterState() {
        log.push_back("IDLE_Enter");
        co_return;
    }
    Routine IDLE_ExitState() {
        log.push_back("IDLE_Exit");
        // The entry before this wait is logged during the state change itself, the one after it
        // only in a later frame. That split shows whether an exit routine holds up the new state.
        co_await engine::NextFrame{};
        log.push_back("IDLE_Exit_later");
    }
    void IDLE_Update() { ++updates; }

    Routine MOVE_EnterState() {
        log.push_back("MOVE_Enter");
        co_return;
    }
    virtual void MOVE_Update() { log.push_back("MOVE_Update"); }
    // The empty body is enough: useGUILayout depends on whether the state has this handler, not on
    // what it does.
    void MOVE_OnGUI() {}

    // Entering BOUNCE changes state again before its first wait.
    Routine BOUNCE_EnterState() {
        log.push_back("BOUNCE_Enter");
        // With no wait before it, this runs inside the outer CurrentState(BOUNCE) call, so the two
        // changes are nested and the outer one finishes last. It must not put BOUNCE's handlers
        // back when it does.
        CurrentState(STATE::MOVE);
        co_return;
    }
    Routine BOUNCE_ExitState() {
        log.push_back("BOUNCE_Exit");
        co_return;
    }
};

// Inherits every handler and overrides one; its private handler is found too.
class Derived : public Machine {
    // Adds no states of its own; the tests go on using Machine::STATE with this class.
    HORDE_STATE_MACHINE(Derived)

  public:
    void MOVE_Update() override { log.push_back("Derived_MOVE_Update"); }

  private:
    Routine EMPTY_EnterState() {
        log.push_back("Derived_EMPTY_Enter");
        co_return;
    }
};

class StateMachinesTest : public ::testing::Test {
  protected:
    // A fixture member, so it exists before the test body creates objects and outlives the body.
    engine::Application app;
    template <class T>
    T* Make() {
        return engine::GameObject::Create("m")->AddComponent<T>();
    }
};

TEST_F(StateMachinesTest, SlotsStartAsNoOpsAndCreationCallsOnAwake) {
    auto* m = Make<Machine>();
    EXPECT_EQ(m->log, (std::vector<std::string>{"OnAwake"}));
    EXPECT_FALSE(m->HasCurrentState());
    // An unbound slot points at a default member function rather than null, and comparing the
    // pointers shows this without a call.
    EXPECT_EQ(m->DoUpdate, &StateMachines::DefaultAction);
    EXPECT_EQ(m->ExitState, &StateMachines::DefaultRoutine);
    app.Step();  // callbacks do nothing
    EXPECT_EQ(m->updates, 0);
}

TEST_F(StateMachinesTest, StateChangeRunsExitBindsThenEnters) {
    auto* m = Make<Machine>();
    m->log.clear();
    m->CurrentState(Machine::STATE::IDLE);
    // No frame has passed yet: an entry routine runs up to its first wait within CurrentState.
    EXPECT_EQ(m->log, (std::vector<std::string>{"IDLE_Enter"}));
    app.Step();
    EXPECT_EQ(m->updates, 1);

    m->log.clear();
    m->CurrentState(Machine::STATE::MOVE);
    EXPECT_EQ(m->log, (std::vector<std::string>{"IDLE_Exit", "MOVE_Enter"}));
    EXPECT_TRUE(m->useGUILayout()) << "MOVE has an OnGUI handler";
    app.Step();
    // The old state's exit routine keeps running alongside the new state.
    EXPECT_EQ(m->log,
              (std::vector<std::string>{"IDLE_Exit", "MOVE_Enter", "MOVE_Update", "IDLE_Exit_later"}));
    // Still 1 from the first step, because IDLE_Update is no longer called once MOVE is bound.
    EXPECT_EQ(m->updates, 1);
}

TEST_F(StateMachinesTest, WritingTheCurrentStateRunsTheChangeAgain) {
    auto* m = Make<Machine>();
    m->CurrentState(Machine::STATE::IDLE);
    m->log.clear();
    // An equal state isn't skipped. IDLE_Exit_later is missing from the expected log because no
    // frame is stepped after the exit routine starts to wait.
    m->CurrentState(Machine::STATE::IDLE);
    EXPECT_EQ(m->log, (std::vector<std::string>{"IDLE_Exit", "IDLE_Enter"}));
}

TEST_F(StateMachinesTest, AStateWithoutHandlersBindsNoOpsAndTurnsGuiOff) {
    auto* m = Make<Machine>();
    m->CurrentState(Machine::STATE::MOVE);
    // Makes sure the layout is on first, so that the final check proves the change to EMPTY turned
    // it off.
    ASSERT_TRUE(m->useGUILayout());
    m->CurrentState(Machine::STATE::EMPTY);
    EXPECT_EQ(m->DoUpdate, &StateMachines::DefaultAction);
    EXPECT_EQ(m->DoOnGUI, &StateMachines::DefaultAction);
    EXPECT_EQ(m->DoOnTriggerEnter, &StateMachines::DefaultColliderAction);
    EXPECT_EQ(m->ExitState, &StateMachines::DefaultRoutine);
    EXPECT_FALSE(m->useGUILayout());
}

TEST_F(StateMachinesTest, NestedChangeFromAnEntryRoutineLeavesTheLaterStateBound) {
    auto* m = Make<Machine>();
    m->log.clear();
    m->CurrentState(Machine::STATE::BOUNCE);
    // The nested change runs BOUNCE's freshly bound exit routine, then MOVE's entry.
    EXPECT_EQ(m->log, (std::vector<std::string>{"BOUNCE_Enter", "BOUNCE_Exit", "MOVE_Enter"}));
    EXPECT_EQ(m->CurrentState(), Machine::STATE::MOVE);
    app.Step();
    EXPECT_EQ(m->log.back(), "MOVE_Update");
}

TEST_F(StateMachinesTest, InheritedHandlersAreFoundAndOverridesWin) {
    auto* d = Make<Derived>();
    d->log.clear();
    d->CurrentState(Machine::STATE::MOVE);
    app.Step();
    // The entry comes from Machine and the update from Derived, so one state mixes handlers of
    // both classes.
    EXPECT_EQ(d->log, (std::vector<std::string>{"MOVE_Enter", "Derived_MOVE_Update"}));
    d->CurrentState(Machine::STATE::EMPTY);
    EXPECT_EQ(d->log.back(), "Derived_EMPTY_Enter");

    const auto& names = d->HandlerTable().HandlerNames();
    for (const char* name :
         {"IDLE_EnterState", "IDLE_Update", "MOVE_OnGUI", "BOUNCE_ExitState", "EMPTY_EnterState"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

class Animated : public StateMachines {
    HORDE_STATES(Animated, ONE)
  public:
    engine::AnimationState* clip = nullptr;
    bool waited = false;
    bool played = false;
    // The clip is added before the base Awake runs, and the tests use it as soon as Make returns.
    // The base call has to stay, since this override replaces it.
    void Awake() override {
        auto* anim = gameObject().AddComponent<engine::Animation>();
        clip = anim->AddClip("Run", 0.5f);
        StateMachines::Awake();
    }
    Routine Wait(float ratio) {
        co_await WaitForAnimation(clip, ratio);
        waited = true;
    }
    Routine Play() {
        co_await PlayAnimation(clip);
        played = true;
    }
};

TEST_F(StateMachinesTest, WaitForAnimation) {
    auto* a = Make<Animated>();
    a->clip->speed = 0.f;
    a->StartRoutine(a->Wait(0.f));
    EXPECT_TRUE(a->waited) << "ratio 0 ends on the first step";
    EXPECT_FLOAT_EQ(a->clip->speed, 1.f) << "a stopped clip is given speed 1";
    EXPECT_EQ(a->clip->wrapMode(), engine::WrapMode::ClampForever);

    a->waited = false;
    a->clip->time = 0.f;
    a->StartRoutine(a->Wait(0.5f));
    int frames = 0;
    // Half of 0.5 s is 0.25 s, which takes 15 steps of 1/60 s. The limit of 100 keeps a wait that
    // never ends from hanging the test.
    while (!a->waited && frames < 100) {
        app.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 15, 1);  // half of a 0.5 s clip at 60 Hz
}

TEST_F(StateMachinesTest, PlayAnimationLeavesWeightAtZeroWhenDone) {
    auto* a = Make<Animated>();
    a->StartRoutine(a->Play());
    EXPECT_FLOAT_EQ(a->clip->weight, 1.f);
    // 40 steps at 60 Hz last about 0.67 s, longer than the 30 steps the 0.5 s clip needs.
    for (int i = 0; i < 40; ++i) {
        app.Step();
    }
    EXPECT_TRUE(a->played);
    EXPECT_FLOAT_EQ(a->clip->weight, 0.f);
    EXPECT_TRUE(a->clip->enabled) << "a clamped clip holds its last frame";
}

}  // namespace
