/*
 * Checks which contact callbacks reach which objects, and in what order, as bodies meet, stay
 * together and part. A test builds boxes, balls and bodies with the fixture, attaches recorders
 * with Record, and compares the lines from Step, written "receiver:event:other", with an exact
 * list. Some exits arise from a physics step and others at once, when a collider is disabled or an
 * object goes away, which is why some tests read log directly. Handlers that change the scene
 * during delivery are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, BodiesDrivenTogetherEnterStayOnEveryStepAndExitOnBothSides) {
    GameObject* a = Box("A", {-2.9f, 0.f, 0.f});
    GameObject* b = Box("B", {2.9f, 0.f, 0.f});
    Rigidbody* bodyB = Body(b, true);
    Body(a, true);
    Record(a);
    Record(b);
    // Each step both close in by 0.5 (overlap after 10), hold for 5, then back off.
    std::vector<Lines> byStep;
    for (int step = 1; step <= 17; ++step) {
        // Each body moves a quarter unit, so the gap changes by half a unit per step.
        const float move = step <= 10 ? 0.25f : (step <= 15 ? 0.f : -0.25f);
        a->transform().Translate({move, 0.f, 0.f}, Space::World);
        b->transform().Translate({-move, 0.f, 0.f}, Space::World);
        byStep.push_back(Step());
    }
    for (int step = 1; step <= 9; ++step) {
        EXPECT_TRUE(byStep[step - 1].empty()) << "step " << step;
    }
    // The list counts from 0, so index 9 is step 10.
    EXPECT_EQ(byStep[9], (Lines{"A:CollisionEnter:B", "B:CollisionEnter:A"}));
    for (int step = 11; step <= 15; ++step) {
        EXPECT_EQ(byStep[step - 1], (Lines{"A:CollisionStay:B", "B:CollisionStay:A"})) << "step " << step;
    }
    EXPECT_EQ(byStep[15], (Lines{"A:CollisionExit:B", "B:CollisionExit:A"}));
    EXPECT_TRUE(byStep[16].empty());
    EXPECT_EQ(physics.contactPairCount(), 0);

    // The record A got on entering names B's side and faces A.
    log.clear();
    a->transform().SetPosition({-0.4f, 0.f, 0.f});
    b->transform().SetPosition({0.4f, 0.f, 0.f});
    Step();
    // The velocity is the other side's minus the receiver's own: after step 17 the boxes stood at
    // -0.9 and 0.9, so both travel 0.5 in 0.02 s, giving -25 - 25 = -50.
    const Collision& c = a->GetComponent<ContactRecorder>()->lastCollision;
    EXPECT_EQ(c.gameObject, b);
    EXPECT_EQ(c.collider, b->GetComponent<Collider>());
    EXPECT_EQ(c.rigidbody, bodyB);
    EXPECT_EQ(c.transform, &b->transform());
    ASSERT_FALSE(c.contacts.empty());
    // The normal points from the other collider towards the receiver; A is on the left, so x is
    // -1.
    EXPECT_NEAR(c.contacts[0].normal.x, -1.f, 1e-3f);
    // Negative separation is overlap: 0.8 between the centres minus a width of 1.
    EXPECT_NEAR(c.contacts[0].separation, -0.2f, 0.02f);
    EXPECT_EQ(c.contacts[0].thisCollider, a->GetComponent<Collider>());
    // Since the last step A came 0.5 to the right and B 0.5 to the left, in 0.02 s.
    EXPECT_NEAR(c.relativeVelocity.x, -50.f, 0.1f);
}

// The ball flies through the gate at 10 units per second, 0.2 per step, so 40 steps take it 8
// units from -3 to 5. Unchanged speed and the exact end position show that the gate did not hold
// it back.
TEST_F(ContactTest, TriggerReportsOverlapAndNeverPushes) {
    GameObject* gate = Box("Gate", {0.f, 0.f, 0.f}, {1.f, 4.f, 4.f});
    gate->GetComponent<Collider>()->SetTrigger(true);
    GameObject* ball = Ball("Ball", {-3.f, 0.f, 0.f});
    Rigidbody* rb = Body(ball);
    // Gravity would add a fall and could take the ball out of the gate's reach.
    rb->SetUseGravity(false);
    rb->SetVelocity({10.f, 0.f, 0.f});
    Record(gate);
    Record(ball);

    // What the steps logged, runs of equal steps counted once.
    std::vector<Lines> runs;
    // Merging equal neighbours leaves the order of events without fixing how many steps the
    // crossing takes: nothing, enter, stay, exit, nothing.
    for (int i = 0; i < 40; ++i) {
        Lines step = Step();
        if (runs.empty() || runs.back() != step) {
            runs.push_back(step);
        }
    }
    EXPECT_EQ(runs, (std::vector<Lines>{{},
                                        {"Gate:TriggerEnter:Ball", "Ball:TriggerEnter:Gate"},
                                        {"Gate:TriggerStay:Ball", "Ball:TriggerStay:Gate"},
                                        {"Gate:TriggerExit:Ball", "Ball:TriggerExit:Gate"},
                                        {}}));
    EXPECT_NEAR(rb->velocity().x, 10.f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().x, -3.f + 40 * 0.2f, 1e-3f);
}

// One way for an object to drop out of a contact, with what its own side is expected to hear.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject&)> leave;
    bool ownSideHearsExit;  // the leaving object's other components still listen
};

class LeaveMidContactTest : public PhysicsFixture, public ::testing::WithParamInterface<LeaveCase> {};

// The exit must come from inside the leave call, before another step runs. A following step must
// stay silent, so the pair is not reported as ended twice.
TEST_P(LeaveMidContactTest, RaisesExitAtOnceAndNothingAfter) {
    GameObject* stay = Box("Stay", {0.f, 0.f, 0.f});
    Body(stay, true);
    GameObject* leaver = Box("Leaver", {0.5f, 0.f, 0.f});
    Record(stay);
    Record(leaver);
    // The second step puts the pair past its enter, so the object leaves an established contact.
    Steps(2);
    ASSERT_EQ(physics.contactPairCount(), 1);

    log.clear();
    GetParam().leave(*leaver);
    Lines expected{"Stay:CollisionExit:Leaver"};
    // The object that stays hears the exit in each of the cases. The leaver hears it just when its
    // collider alone is switched off, because then its recorder is still active.
    if (GetParam().ownSideHearsExit) {
        expected.push_back("Leaver:CollisionExit:Stay");
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(physics.contactPairCount(), 0);
    EXPECT_TRUE(Step().empty());
}

// The last argument turns the case name into the test's name; GoogleTest needs such names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveMidContactTest,
    ::testing::Values(LeaveCase{"DisableCollider",
                                [](GameObject& go) { go.GetComponent<Collider>()->SetEnabled(false); }, true},
                      LeaveCase{"Deactivate", [](GameObject& go) { go.SetActive(false); }, false},
                      LeaveCase{"Destroy",
                                [](GameObject& go) {
                                    // Destroy marks the object and the end of the frame removes
                                    // it, so both calls are needed before the exit is checked.
                                    Scene::Current().Destroy(&go);
                                    Scene::Current().RunEndOfFrame();
                                },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// Off and on again between two steps is not seen as an unbroken contact: the next step reports an
// enter, not a stay.
TEST_F(ContactTest, ReenabledColliderEntersAgain) {
    GameObject* stay = Box("Stay", {0.f, 0.f, 0.f});
    Body(stay, true);
    GameObject* other = Box("Other", {0.5f, 0.f, 0.f});
    Record(stay);
    Steps(2);
    other->GetComponent<Collider>()->SetEnabled(false);
    other->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"Stay:CollisionEnter:Other"}));
}

// Takes stays only while told to; otherwise lets the base note that it takes none.
class SwitchableListener : public Component {
  public:
    int stays = 0;
    bool listening = false;
    // The flag alone would not do. The base handler has by then noted that this component takes no
    // stays, so SetContactEvents has to ask for the callbacks again.
    void Listen() {
        listening = true;
        SetContactEvents(kAllContactEvents);
    }
    // Calling the base version is what makes the component count as not listening; the early
    // return keeps such calls out of the total.
    void OnCollisionStay(const Collision& c) override {
        if (!listening) {
            Component::OnCollisionStay(c);
            return;
        }
        ++stays;
    }
};

// The physics keeps, per object, which callbacks anyone takes; these change it mid-contact,
// after the engine's own components have shown they take none.
TEST_F(ContactTest, ListenersThatComeGoOrChangeMidContactAreHeardFromTheNextCall) {
    GameObject* stay = Box("Stay", {0.f, 0.f, 0.f});
    Body(stay, true);
    GameObject* other = Box("Other", {0.5f, 0.f, 0.f});
    auto* switchable = other->AddComponent<SwitchableListener>();
    ContactRecorder* recorder = Record(other);
    recorder->SetEnabled(false);
    // Long enough for the contact to reach its stay phase and for the base handler to be called
    // before listening starts.
    Steps(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(switchable->stays, 0);

    switchable->Listen();
    Steps(2);
    EXPECT_EQ(switchable->stays, 2);

    // Enabling, disabling and enabling again must take effect on the very next step in both
    // directions, so a remembered "nobody listens" may not outlive a change.
    recorder->SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"Other:CollisionStay:Stay"}));
    recorder->SetEnabled(false);
    EXPECT_TRUE(Step().empty());
    recorder->SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"Other:CollisionStay:Stay"}));

    // A recorder added in mid-contact joins with a stay, since the enter has already passed.
    Record(stay);
    EXPECT_EQ(Step(), (Lines{"Stay:CollisionStay:Other", "Other:CollisionStay:Stay"}));
}

// Two separate pairs, ten units apart. First's handler runs while the step is delivering and
// switches on the recorder of the second pair, which is delivered later. Whether anyone listens
// must therefore be looked up when a pair's turn comes, not once before delivery.
TEST_F(ContactTest, AListenerEnabledByAnEarlierHandlerHearsItsPairInTheSameStep) {
    GameObject* first = Box("First", {0.f, 0.f, 0.f});
    Body(first, true);
    Box("Touched", {0.5f, 0.f, 0.f});
    GameObject* late = Box("Late", {10.f, 0.f, 0.f});
    Body(late, true);
    ContactRecorder* lateRecorder = Record(Box("LateTouched", {10.5f, 0.f, 0.f}));
    lateRecorder->SetEnabled(false);
    ContactRecorder* firstRecorder = Record(first);
    // The handler is set after these steps, so it acts during a stay and not during the enter.
    Steps(3);

    firstRecorder->onContact = [&](const std::string&, GameObject&) { lateRecorder->SetEnabled(true); };
    EXPECT_EQ(Step(), (Lines{"First:CollisionStay:Touched", "LateTouched:CollisionStay:Late"}));
}

// Three boxes rest against one wide box, with centres 0.8 apart in height and so an overlap of
// 0.2. Switching a victim off inside the enter handler raises its exit right there, which places
// each exit before the next enter. The victims have recorders too, but are inactive before their
// own enter would be delivered.
TEST_F(ContactTest, HandlerDeactivatingOthersDuringDeliveryGetsTheirExitsAndTheyHearNothing) {
    GameObject* catcher = Box("Catcher", {0.f, 0.f, 0.f}, {3.f, 1.f, 1.f});
    Body(catcher, true);
    for (const char* name : {"V1", "V2", "V3"}) {
        // The digit in the name picks the place: V1 at -1, V2 at 0 and V3 at 1.
        const float x = name[1] == '1' ? -1.f : (name[1] == '2' ? 0.f : 1.f);
        Record(Box(name, {x, 0.8f, 0.f}));
    }
    Record(catcher)->onContact = [](const std::string& event, GameObject& other) {
        if (event == "CollisionEnter") {
            other.SetActive(false);
        }
    };
    EXPECT_EQ(Step(),
              (Lines{"Catcher:CollisionEnter:V1", "Catcher:CollisionExit:V1", "Catcher:CollisionEnter:V2",
                     "Catcher:CollisionExit:V2", "Catcher:CollisionEnter:V3", "Catcher:CollisionExit:V3"}));
    EXPECT_TRUE(Step().empty());
}

// Two kinds of change during delivery. Doomed is marked for destruction by Mover's handler before
// its own turn, so its recorder logs nothing. Pushed hears its enter and then moves itself away.
TEST_F(ContactTest, HandlerMayDestroyOrMoveObjectsDuringDelivery) {
    GameObject* mover = Box("Mover", {0.f, 0.f, 0.f});
    Body(mover, true);
    GameObject* doomed = Box("Doomed", {0.5f, 0.f, 0.f});
    GameObject* pushed = Box("Pushed", {-0.5f, 0.f, 0.f});
    Record(doomed);
    Record(pushed)->onContact = [&](const std::string&, GameObject& self) {
        (void)self;
        // Moving the transform does not end the contact at once, unlike switching off a collider:
        // the exit is reported by the next step.
        pushed->transform().SetPosition({-10.f, 0.f, 0.f});
    };
    Record(mover)->onContact = [&](const std::string& event, GameObject& other) {
        if (event == "CollisionEnter" && &other == doomed) {
            Scene::Current().Destroy(doomed);
        }
    };
    const Lines first = Step();
    EXPECT_EQ(first, (Lines{"Mover:CollisionEnter:Doomed", "Mover:CollisionEnter:Pushed",
                            "Pushed:CollisionEnter:Mover"}))
        << "an object marked for destruction hears nothing more";
    // Doomed is really removed here, between the steps, so the second step has just the Pushed
    // pair left to end.
    app.scene().RunEndOfFrame();
    EXPECT_EQ(Step(), (Lines{"Mover:CollisionExit:Pushed", "Pushed:CollisionExit:Mover"}));
}

// The children have colliders but no Rigidbody, so they belong to the car's body, and the wall
// adds none to the count. Front reaches z = 2.5, where the wall begins, so touching faces already
// count as contact.
TEST_F(ContactTest, ChildCollidersMakeOneBodyAndBothObjectsHear) {
    GameObject* car = Object("Car", {0.f, 0.f, 0.f});
    Rigidbody* rb = Body(car, true);
    GameObject* front = Box("Front", {0.f, 0.f, 2.f});
    GameObject* rear = Box("Rear", {0.f, 0.f, -2.f});
    front->transform().SetParent(&car->transform());
    rear->transform().SetParent(&car->transform());
    GameObject* wall = Box("Wall", {0.f, 0.f, 3.f});
    Record(car);
    Record(front);
    Record(rear);
    ContactRecorder* wallLog = Record(wall);

    // On the body's side the child with the collider hears first, then the object with the
    // Rigidbody. The wall hears once, and its line names the child, while the transform in its
    // collision record is the car's.
    EXPECT_EQ(Step(),
              (Lines{"Front:CollisionEnter:Wall", "Car:CollisionEnter:Wall", "Wall:CollisionEnter:Front"}));
    EXPECT_EQ(wallLog->lastCollision.collider, front->GetComponent<Collider>());
    EXPECT_EQ(wallLog->lastCollision.rigidbody, rb);
    EXPECT_EQ(wallLog->lastCollision.transform, &car->transform());
    EXPECT_EQ(physics.bodyCount(), 1);

    // Moving the body carries both children; turned around, the rear meets the wall.
    car->transform().SetEulerAngles({0.f, 180.f, 0.f});
    // Half a turn about y swaps the children, so Rear now stands at z = 2. Exits are delivered
    // before enters within the step.
    EXPECT_EQ(Step(),
              (Lines{"Front:CollisionExit:Wall", "Car:CollisionExit:Wall", "Wall:CollisionExit:Front",
                     "Rear:CollisionEnter:Wall", "Car:CollisionEnter:Wall", "Wall:CollisionEnter:Rear"}));
}

// The rule is set for (8, 9) and read back as (9, 8), so the order of the layers does not matter.
// Moving B to layer 8 makes the pair 8 with 8, which is still allowed, and the contact begins
// without either box moving.
TEST_F(ContactTest, IgnoredLayersNeverMeetAndLayerChangesApply) {
    GameObject* a = Box("A", {0.f, 0.f, 0.f});
    Body(a, true);
    GameObject* b = Box("B", {0.5f, 0.f, 0.f});
    a->SetLayer(8);
    b->SetLayer(9);
    physics.IgnoreLayerCollision(8, 9);
    Record(a);
    EXPECT_TRUE(Step().empty());
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));

    b->SetLayer(8);
    EXPECT_EQ(Step(), (Lines{"A:CollisionEnter:B"}));
    // A rule may also name one layer twice. Set during a contact, it ends that contact in the next
    // step.
    physics.IgnoreLayerCollision(8, 8);
    EXPECT_EQ(Step(), (Lines{"A:CollisionExit:B"}));
}

// The boxes overlap by half a unit, but neither has a Rigidbody, so no pair is formed.
TEST_F(ContactTest, StaticCollidersDoNotMeetEachOther) {
    Record(Box("A", {0.f, 0.f, 0.f}));
    Record(Box("B", {0.5f, 0.f, 0.f}));
    EXPECT_TRUE(Step().empty());
}

// A change of kind is reported as two events in one step: the collision ends first, then the
// trigger contact begins.
TEST_F(ContactTest, TurningIntoATriggerSwitchesTheKindOfContact) {
    GameObject* a = Box("A", {0.f, 0.f, 0.f});
    Body(a, true);
    GameObject* b = Box("B", {0.5f, 0.f, 0.f});
    Record(a);
    Steps(1);
    b->GetComponent<Collider>()->SetTrigger(true);
    EXPECT_EQ(Step(), (Lines{"A:CollisionExit:B", "A:TriggerEnter:B"}));
}

// A and B overlap from the start, yet nothing is logged while time stands still: even a standing
// overlap needs a physics step to be found.
TEST_F(ContactTest, NothingMovesOrTouchesWhileTimeScaleIsZero) {
    Box("Ground", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    GameObject* ball = Ball("Ball", {0.f, 3.f, 0.f});
    Body(ball);
    GameObject* a = Box("A", {3.f, 0.5f, 0.f});
    Body(a, true);
    Record(ball);
    Record(a);
    Record(Box("B", {3.5f, 0.5f, 0.f}));

    Time::SetTimeScale(0.f);
    // Goes through whole application frames rather than the fixture's Step, because the time scale
    // acts on how frames lead to physics steps.
    for (int i = 0; i < 120; ++i) {
        app.Step();
    }
    EXPECT_TRUE(log.empty());
    // Compared exactly: the ball may not drift even slightly in 120 frames.
    EXPECT_EQ(ball->transform().position(), Vector3(0.f, 3.f, 0.f));

    Time::SetTimeScale(1.f);
    for (int i = 0; i < 120; ++i) {
        app.Step();
    }
    // The ground's top is at -0.5 + 0.5 = 0, so a ball at rest has its centre at its radius, 0.5.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // Searches the log instead of comparing it whole, since the number of stays after landing is
    // of no interest here.
    EXPECT_NE(std::find(log.begin(), log.end(), "Ball:CollisionEnter:Ground"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "A:CollisionEnter:B"), log.end());
}

}  // namespace
}  // namespace physics_test
