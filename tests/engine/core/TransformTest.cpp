/*
 * Fixes the conventions for rotations and transforms by working small cases through: which way
 * positive angles turn, how a pose changes under a parent, and how moves in local and world space
 * differ. Most cases use turns of 90 degrees, so the expected vectors lie on the axes and can be
 * checked by hand.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Compares each axis by itself within eps, since rotations by quaternion leave small rounding
// errors.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    Application app;
};

TEST_F(TransformTest, AxisConventions) {
    // A positive yaw turns right; a positive pitch points the nose down; a positive roll lifts +x.
    ExpectNear(math::Euler(0, 90, 0) * math::kForward, math::kRight);
    ExpectNear(math::Euler(90, 0, 0) * math::kForward, math::kDown);
    ExpectNear(math::Euler(0, 0, 90) * math::kRight, math::kUp);
    ExpectNear(math::LookRotation(math::kRight) * math::kForward, math::kRight);
    // Straight backwards is the case where the turn axis is not settled by the two directions.
    ExpectNear(math::LookRotation({0, 0, -1}) * math::kForward, {0, 0, -1});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 0}, {0, 270, 180}, {80, 10, 5}};
    for (const Vector3& e : cases) {
        Quaternion q = math::Euler(e);
        // Compares the rotations and not the angles, because different angle triples can describe
        // the same rotation.
        Quaternion back = math::Euler(math::EulerAngles(q));
        EXPECT_LT(math::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    // Angles come back without a minus sign here: -90 reads as 270. The tolerance is wider because
    // the values are in degrees.
    ExpectNear(math::EulerAngles(math::Euler(0, -90, 0)), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, ParentingKeepsOrResetsWorldPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(math::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("child");
    child->transform().SetPosition({10, 0, 5});

    // Passing true keeps the world pose and works out a new local one; passing false, as for other
    // below, keeps the local pose and lets the world pose change.
    child->transform().SetParent(&parent->transform(), true);
    ExpectNear(child->transform().position(), {10, 0, 5});
    // World +z is the parent's local -x after a right turn.
    ExpectNear(child->transform().localPosition(), {-5, 0, 0});

    GameObject* other = GameObject::Create("other");
    other->transform().SetLocalPosition({0, 0, 1});
    other->transform().SetParent(&parent->transform(), false);
    ExpectNear(other->transform().localPosition(), {0, 0, 1});
    // The parent's right turn maps local +z to world +x, so the offset of 1 adds to the parent's
    // x: 10 + 1 = 11.
    ExpectNear(other->transform().position(), {11, 0, 0});
    ExpectNear(other->transform().forward(), math::kRight);
}

TEST_F(TransformTest, TranslateRotateAroundAndLookAt) {
    Transform& t = GameObject::Create()->transform();
    t.SetRotation(math::Euler(0, 90, 0));
    t.Translate({0, 0, 2});  // along its own forward
    ExpectNear(t.position(), {2, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.position(), {2, 0, 1});

    t.SetPosition({1, 0, 0});
    t.SetRotation(math::kIdentity);
    // A quarter turn about up carries the point from +x to -z, and the object's own facing turns
    // by the same angle.
    t.RotateAround({0, 0, 0}, math::kUp, 90);
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.forward(), math::kRight);

    t.LookAt(Vector3{0, 0, 5});
    ExpectNear(t.forward(), math::kForward);
    ExpectNear(t.InverseTransformPoint(t.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->transform().SetParent(&a->transform());
    // Refused, since b is already below a and the link would close a loop; both parents stay as
    // they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST_F(TransformTest, SlerpAndRotateTowards) {
    Quaternion a = math::Euler(0, 0, 0);
    Quaternion b = math::Euler(0, 90, 0);
    EXPECT_NEAR(math::Angle(a, math::Slerp(a, b, 0.5f)), 45.f, 1e-3f);
    EXPECT_NEAR(math::Angle(a, math::RotateTowards(a, b, 10.f)), 10.f, 1e-3f);
    // A step larger than the 90 degrees between the two stops at the target and does not
    // overshoot.
    EXPECT_NEAR(math::Angle(b, math::RotateTowards(a, b, 200.f)), 0.f, 1e-3f);
}

}  // namespace
