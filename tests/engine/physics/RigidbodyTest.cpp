/*
 * Drives rigid bodies through a stepped physics world and checks where they end up, how fast they
 * move and which contact messages they raise. A test builds its shapes with Box and Ball, gives
 * some of them a Rigidbody through Body, sets forces or velocities, and only then advances time,
 * so expectations read the state after the step that applied the push. Objects passed to Record
 * write their contact messages into one shared log, where the order of lines matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsFixture;

constexpr float kRestY = 0.5f;  // a unit box resting on the ground's top at y = 0

TEST_F(RigidbodyTest, FallsOntoTheGroundAndRestsThere) {
    // A centre at y = -0.5 with a height of 1 puts the top face at y = 0, which is what makes
    // kRestY the resting height.
    GameObject* ground = Box("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    // The collider comes first; the body added after takes it over.
    GameObject* crate = Box("Crate", {0.f, 3.f, 0.f});
    Rigidbody* rb = Body(crate);
    ContactRecorder* crateLog = Record(crate);
    Record(ground);
    // 150 steps of 0.02 s are 3 s, well beyond the time a 2.5 m drop takes, so the crate has
    // landed and settled.
    Steps(150);
    EXPECT_NEAR(crate->transform().position().y, kRestY, 0.02f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    // An assertion that ends the test, because the lines below index the log and call back() on
    // it.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Ground:CollisionEnter:Crate") << "the older collider's side first";
    EXPECT_EQ(log[1], "Crate:CollisionEnter:Ground");
    EXPECT_EQ(log.back(), "Crate:CollisionStay:Ground");

    const Collision& c = crateLog->lastCollision;
    // The ground has a collider but no body, so the crate's record of the hit carries only a
    // transform.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.transform, &ground->transform());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1.f, 1e-3f) << "from the ground towards the crate";
}

TEST_F(RigidbodyTest, ExplosionUnderARestingBodyThrowsItUpAndItSettlesAgain) {
    Box("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    GameObject* crate = Box("Crate", {0.f, kRestY, 0.f});
    Rigidbody* rb = Body(crate);
    Steps(20);
    ASSERT_NEAR(crate->transform().position().y, kRestY, 0.02f);

    rb->AddExplosionForce(200.f, {0.5f, 0.f, 0.f}, 5.f, 100.f);
    // The peak comes in mid-flight, so the height is sampled after each step. 50 steps are 1 s,
    // while a 3.6 m/s throw tops out after roughly 0.37 s.
    float highest = 0.f;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        highest = std::max(highest, crate->transform().position().y);
    }
    // 200 N for one step lifts a 1 kg body at about 3.6 m/s (with the fall-off), some 0.6 m.
    EXPECT_GT(highest, kRestY + 0.4f);
    EXPECT_LT(highest, kRestY + 1.f);
    Steps(100);
    EXPECT_NEAR(crate->transform().position().y, kRestY, 0.02f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffWithDistanceAndStopsAtItsRadius) {
    struct Case {
        Vector3 centre;
        float radius;
        float expectedSpeed;
    };
    // Without fall-off, 200 N over 0.02 s gives 1 kg a speed of 4 m/s, which is what radius 0
    // yields. With radius 4 and the centre 1 m away the share is 1 - 1/4, so 3 m/s. At 5 m the
    // ball is out of reach and gets nothing.
    for (const Case& c : {Case{{0.f, -1.f, 0.f}, 0.f, 4.f}, Case{{0.f, -1.f, 0.f}, 4.f, 3.f},
                          Case{{0.f, -5.f, 0.f}, 4.f, 0.f}}) {
        GameObject* ball = Ball("Ball", {0.f, 0.f, 0.f});
        Rigidbody* rb = Body(ball);
        rb->SetUseGravity(false);
        rb->AddExplosionForce(200.f, c.centre, c.radius);
        Steps(1);
        EXPECT_NEAR(rb->velocity().y, c.expectedSpeed, 1e-3f) << "radius " << c.radius;
        EXPECT_NEAR(rb->velocity().x, 0.f, 1e-4f);
        // The next round puts its ball at the same spot; this one is switched off so the two can't
        // collide.
        ball->SetActive(false);
    }
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // mass 2, push 10, one step of 0.02 s
    };
    // Force is 10 / 2 * 0.02 = 0.1, Acceleration ignores mass for 10 * 0.02 = 0.2, Impulse ignores
    // time for 10 / 2 = 5, and VelocityChange ignores both.
    for (const Case& c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                          Case{ForceMode::Impulse, 5.f}, Case{ForceMode::VelocityChange, 10.f}}) {
        GameObject* ball = Ball("Ball", {0.f, 0.f, 0.f});
        Rigidbody* rb = Body(ball);
        rb->SetUseGravity(false);
        rb->SetMass(2.f);
        rb->AddForce({10.f, 0.f, 0.f}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        ball->SetActive(false);
    }
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    GameObject* ball = Ball("Ball", {0.f, 5.f, 0.f});
    Rigidbody* rb = Body(ball);
    // Gravity stays on and there is no ground, so the frozen Y axis alone keeps the ball at height
    // 5.
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1.f, 0.f, 0.f});
    rb->SetAngularVelocity({0.f, 3.f, 3.f});
    Steps(50);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 5.f);
    EXPECT_NEAR(ball->transform().position().x, 1.f, 1e-3f);
    EXPECT_NEAR(math::Angle(ball->transform().rotation(), math::kIdentity), 0.f, 1e-3f);

    rb->SetFreezeRotation(false);
    EXPECT_FALSE(rb->freezeRotation());
    rb->SetAngularVelocity({0.f, 3.f, 0.f});
    // 3 rad/s over 10 steps is 0.6 rad, about 34 degrees, so the limit of 10 leaves a wide margin.
    Steps(10);
    EXPECT_GT(math::Angle(ball->transform().rotation(), math::kIdentity), 10.f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    GameObject* ball = Ball("Ball", {0.f, 0.f, 0.f});
    Rigidbody* rb = Body(ball);
    rb->SetUseGravity(false);
    rb->SetVelocity({0.f, 0.f, 5.f});
    Steps(1);
    // This also sets z back to 0, discarding the first step's travel. The 0.1 m expected below is
    // therefore the second step alone, 5 m/s * 0.02 s.
    ball->transform().SetPosition({100.f, 0.f, 0.f});
    Steps(1);
    EXPECT_NEAR(ball->transform().position().x, 100.f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().z, 0.1f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 5.f, 1e-4f);
}

TEST_F(RigidbodyTest, ADisabledBodyLeavesItsColliderStaticAndEnablingItAgainResumes) {
    GameObject* ground = Box("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    GameObject* crate = Box("Crate", {0.f, kRestY, 0.f});
    Rigidbody* rb = Body(crate);
    Record(ground);
    // The contact has to begin before the body is disabled, or there would be no exit to report.
    Steps(2);
    ASSERT_EQ(physics.bodyCount(), 1);

    rb->SetEnabled(false);
    crate->transform().SetPosition({0.f, 2.f, 0.f});
    EXPECT_EQ(Step(), (Lines{"Ground:CollisionExit:Crate"})) << "static against static: no contact";
    EXPECT_EQ(physics.bodyCount(), 0);
    Steps(20);
    // Compared exactly: with the body disabled, nothing may move the crate at all.
    EXPECT_EQ(crate->transform().position().y, 2.f);

    rb->SetEnabled(true);
    Steps(60);
    EXPECT_NEAR(crate->transform().position().y, kRestY, 0.02f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Box("Ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
    GameObject* plough = Box("Plough", {-2.f, 0.5f, 0.f}, {1.f, 1.f, 3.f});
    Body(plough, true);
    GameObject* crate = Box("Crate", {0.f, kRestY, 0.f});
    Body(crate);
    // 50 moves of 0.1 m take the plough from x = -2 to 3, with its front face at 3.5. The crate's
    // half width of 0.5 puts its centre near 4, and the check below allows for some overlap.
    for (int i = 0; i < 50; ++i) {
        plough->transform().Translate({0.1f, 0.f, 0.f}, Space::World);
        Steps(1);
    }
    EXPECT_NEAR(plough->transform().position().x, 3.f, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 3.4f) << "pushed ahead of the plough";
}

}  // namespace
}  // namespace physics_test
