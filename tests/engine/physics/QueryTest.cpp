/*
 * Builds small scenes through the fixture's helpers and checks what the static Physics queries
 * report about them: rays, sphere sweeps and sphere overlaps. Most checks turn the result into
 * object names with Names, so one comparison covers both which colliders were found and their
 * order. Expected distances are worked out by hand from box faces and sphere radii. Where a test
 * runs a table, the rows share one scene, so each row either switches its object off afterwards or
 * deliberately leaves its change in place for the rows below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using QueryTest = PhysicsFixture;

// Keeps the order of the hits, so comparing with a Lines value also checks that nearer hits come
// first. No hits give an empty list.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) {
        names.push_back(h.gameObject()->name());
    }
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) {
        names.push_back(c->gameObject().name());
    }
    return names;
}

// Three unit boxes on the +z axis; the middle one is a trigger.
class RayLineTest : public QueryTest {
  protected:
    // The near faces seen from the origin are at z 4.5, 9.5 and 14.5, half a unit before each
    // centre; the distances and ray lengths below rest on these.
    void SetUp() override {
        Box("Near", {0.f, 0.f, 5.f});
        Box("Middle", {0.f, 0.f, 10.f})->GetComponent<Collider>()->SetTrigger(true);
        Box("Far", {0.f, 0.f, 15.f});
    }
};

TEST_F(RayLineTest, RaycastFindsTheNearestColliderAndRaycastAllEveryOneAlongTheRay) {
    RaycastHit hit;
    // The direction has length 2, yet the distance must still be 4.5: it is measured in world
    // units, not in multiples of the direction vector.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, &hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    // Without a rigidbody the hit's transform is the collider's own. With one it is the body's, as
    // HitsOnABodyNameTheChildColliderAndTheBody checks.
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);

    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f})), (Lines{"Near", "Middle", "Far"}));
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 20.f}, {0.f, 0.f, -1.f})),
              (Lines{"Far", "Middle", "Near"}));
    // A length of 9 ends before the middle box's face at 9.5, so only the first box is met.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 9.f)), (Lines{"Near"}));
    // The hit pointer may be null when only the yes or no matters. The length of 4 stops short of
    // the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, nullptr, 4.f));
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, -1.f}));
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f})) << "no direction, no ray";
}

TEST_F(RayLineTest, LayerMaskAndTriggerPolicyChooseWhatIsHit) {
    GameObject::Create("unused");
    // This takes the nearest box out of the default mask, so only the row with kAll can find it.
    app.scene().Find("Near")->SetLayer(layers::kIgnoreRaycast);
    app.scene().Find("Far")->SetLayer(9);
    const Vector3 origin{0.f, 0.f, 0.f};
    const Vector3 forward{0.f, 0.f, 1.f};
    struct Case {
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        bool worldHitsTriggers;
        Lines expected;
    };
    using Q = QueryTriggerInteraction;
    // The world's flag counts only under UseGlobal: with the flag off, the trigger "Middle"
    // disappears for UseGlobal but is still found for Collide, and Ignore drops it even with the
    // flag on. The mask is applied as well, so layer 9 alone leaves just "Far".
    const Case cases[] = {
        {layers::kDefaultRaycastLayers, Q::UseGlobal, true, {"Middle", "Far"}},
        {layers::kDefaultRaycastLayers, Q::UseGlobal, false, {"Far"}},
        {layers::kDefaultRaycastLayers, Q::Collide, false, {"Middle", "Far"}},
        {layers::kDefaultRaycastLayers, Q::Ignore, true, {"Far"}},
        {layers::kAll, Q::Ignore, true, {"Near", "Far"}},
        {layers::Mask(9), Q::Collide, true, {"Far"}},
        {layers::Mask(layers::kDefault), Q::Collide, true, {"Middle"}},
    };
    for (const Case& c : cases) {
        physics.SetQueriesHitTriggers(c.worldHitsTriggers);
        EXPECT_EQ(Names(Physics::RaycastAll(origin, forward, Physics::kInfinity, c.mask, c.triggers)),
                  c.expected)
            << "mask " << c.mask << " policy " << static_cast<int>(c.triggers);
        RaycastHit first;
        ASSERT_TRUE(Physics::Raycast(origin, forward, &first, Physics::kInfinity, c.mask, c.triggers));
        // The single ray must agree with the first entry of the full list. Each row therefore
        // needs at least one expected name, since front() on an empty list is undefined.
        EXPECT_EQ(first.gameObject()->name(), c.expected.front());
    }
}

TEST_F(QueryTest, RayStartingInsideAColliderDoesNotHitIt) {
    // The sphere spans y 0 to 1 and rests on the ground's top face at y 0. A start at 1.1 is just
    // outside it, while 1.0 is on its surface and 0.5 at its centre.
    Ball("Item", {0.f, 0.5f, 0.f}, 0.5f)->GetComponent<Collider>()->SetTrigger(true);
    Box("Ground", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 1.1f, 0.f}, {0.f, -1.f, 0.f})), (Lines{"Item", "Ground"}));
    // Straight down from the top of the item's sphere, or its middle: only the ground lies below.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 1.f, 0.f}, {0.f, -1.f, 0.f})), (Lines{"Ground"}));
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.5f, 0.f}, {0.f, -1.f, 0.f})), (Lines{"Ground"}));
    // With the ground gone, the ray from the sphere's centre finds nothing at all, so leaving a
    // collider from within does not count as a hit either.
    app.scene().Find("Ground")->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0.f, 0.5f, 0.f}, {0.f, -1.f, 0.f}));
}

TEST_F(QueryTest, SphereCastFindsWhatAThinRayMisses) {
    Box("Beside", {1.2f, 0.f, 5.f});  // its near face is 0.7 from the path
    Box("Aside", {3.f, 0.f, 5.f});
    Box("Behind", {0.f, 0.f, -3.f});
    Ball("AtStart", {0.f, 0.f, 0.f}, 0.5f);
    const Vector3 origin{0.f, 0.f, 0.f};
    const Vector3 forward{0.f, 0.f, 1.f};
    // The ray runs along x 0 and starts at z 1, beyond the ball at the origin, so it passes every
    // object here without a touch.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 1.f}, forward, 10.f)), Lines{});

    const std::vector<RaycastHit> hits = Physics::SphereCastAll(origin, 1.f, forward, 10.f);
    ASSERT_EQ(Names(hits), (Lines{"AtStart", "Beside"}));
    EXPECT_EQ(hits[0].distance, 0.f) << "overlapping at the start";
    // The sphere meets the box's edge at x 0.7, z 4.5. Its centre is then sqrt(1 - 0.49), about
    // 0.714, short of that edge, which gives a distance of about 3.786.
    EXPECT_NEAR(hits[1].distance, 4.5f - std::sqrt(1.f - 0.7f * 0.7f), 0.05f);
    EXPECT_NEAR(hits[1].point.x, 0.7f, 0.05f);
    // A sweep of 3 ends before 3.786, leaving only the ball overlapped at the start. The box
    // behind has its face at z -2.5, out of reach of a sphere that extends back to -1.
    EXPECT_TRUE(Physics::SphereCastAll(origin, 1.f, forward, 3.f).size() == 1u);
}

TEST_F(QueryTest, SphereCastMeetsRoundShapesWhereTheyAre) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> shape;
        Vector3 position;
        float expected;  // distance of the first touch; negative: no hit
    };
    // The radius is captured by value because the returned function runs later, after this call
    // has ended. For a ball beside the path, contact comes when the centres are 1 + 0.5 apart: 1.2
    // aside leaves sqrt(2.25 - 1.44) = 0.9 along z, while 1.6 aside is already more than 1.5 and
    // misses.
    auto ball = [](float r) {
        return [r](GameObject& go) { go.AddComponent<SphereCollider>()->SetRadius(r); };
    };
    // Axis 0, 1 or 2 lays the capsule along x, y or z, and the height includes the round ends:
    // height 4 along z at 10 begins at 8, so the sphere stops at 7. The radius is left at its
    // default, which the expected numbers take as 0.5. For the poking end, the upper cap's centre
    // is at y -3 + 1 + 1 = -1, giving sqrt(2.25 - 1) = sqrt(1.25).
    auto capsule = [](int axis, float height, Vector3 centre = Vector3(0.f)) {
        return [=](GameObject& go) {
            auto* c = go.AddComponent<CapsuleCollider>();
            c->SetDirection(axis);
            c->SetHeight(height);
            c->SetCenter(centre);
        };
    };
    // A sphere of radius 1 swept 20 along +z from the origin.
    const Case cases[] = {
        {"ball beside the path", ball(0.5f), {1.2f, 0.f, 5.f}, 5.f - 0.9f},
        {"ball head on", ball(0.5f), {0.f, 0.f, 5.f}, 3.5f},
        {"ball too far aside", ball(0.5f), {1.6f, 0.f, 5.f}, -1.f},
        {"ball behind", ball(0.5f), {0.f, 0.f, -5.f}, -1.f},
        {"ball beyond the end", ball(0.5f), {0.f, 0.f, 22.f}, -1.f},
        {"upright capsule beside", capsule(1, 3.f), {1.2f, 0.f, 8.f}, 8.f - 0.9f},
        {"capsule along the path, its near end", capsule(2, 4.f), {0.f, 0.f, 10.f}, 7.f},
        {"capsule across the path", capsule(0, 6.f), {2.f, 0.f, 10.f}, 8.5f},
        {"capsule whose end pokes in",
         capsule(1, 3.f, {0.f, 1.f, 0.f}),
         {0.f, -3.f, 10.f},
         10.f - std::sqrt(1.25f)},
        {"overlapping at the start", capsule(1, 3.f), {0.f, 0.f, 1.f}, 0.f},
    };
    for (const Case& c : cases) {
        GameObject* go = Object(c.name, c.position);
        c.shape(*go);
        // The plain collider must be tried first, because the body added in the second pass stays
        // on the object. Both passes expect the same distance.
        for (bool onBody : {false, true}) {
            if (onBody) {
                Body(go, true);
            }
            const std::vector<RaycastHit> hits =
                Physics::SphereCastAll({0.f, 0.f, 0.f}, 1.f, {0.f, 0.f, 1.f}, 20.f);
            if (c.expected < 0.f) {
                EXPECT_TRUE(hits.empty()) << c.name;
            } else {
                ASSERT_EQ(hits.size(), 1u) << c.name;
                EXPECT_NEAR(hits[0].distance, c.expected, 1e-3f) << c.name << (onBody ? " on a body" : "");
                // A sweep that overlaps at the start has not moved, so its contact point is not
                // checked.
                if (c.expected > 0.f) {
                    // The point lies on the collider, one radius from where the sphere's centre stopped.
                    EXPECT_NEAR(math::Distance(hits[0].point, {0.f, 0.f, c.expected}), 1.f, 1e-3f) << c.name;
                }
            }
        }
        // Later rows expect exactly one hit or none, so this object must be out of the way before
        // the next is made.
        go->SetActive(false);
    }
}

// Matches on the start of the name, so "Unwanted" is refused. It serves both as the filter given
// to SphereCastAny and as the check on SphereCastAll's hits.
bool IsWanted(const Collider& c) {
    return c.gameObject().name().starts_with("Wanted");
}

// What SphereCastAny answers must be what SphereCastAll's hits say, however the world changes.
TEST_F(QueryTest, SphereCastAnyAnswersWhetherTheSweepMeetsAWantedCollider) {
    constexpr int kOther = 9;
    Box("Unwanted", {0.f, 0.f, 3.f});  // nearer than anything wanted, on the path
    // The road covers x 0.5 to 2.5 and z 6 to 10, so a sphere of radius 1 on the z axis touches it
    // although a thin ray would pass by.
    GameObject* road = Box("WantedRoad", {1.5f, 0.f, 8.f}, {2.f, 1.f, 4.f});  // 0.5 aside
    road->GetComponent<Collider>()->SetTrigger(true);
    GameObject* ball = Ball("WantedBall", {0.f, 0.f, 30.f});
    const Vector3 origin{0.f, 0.f, 0.f};
    const Vector3 forward{0.f, 0.f, 1.f};
    auto any = [&](float length, std::uint32_t mask = layers::kAll,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        return Physics::SphereCastAny(origin, 1.f, forward, length, mask, triggers, IsWanted);
    };
    // The reference answer: gather every hit first and apply the filter afterwards, where
    // SphereCastAny is handed the filter itself.
    auto all = [&](float length, std::uint32_t mask = layers::kAll,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        const std::vector<RaycastHit> hits =
            Physics::SphereCastAll(origin, 1.f, forward, length, mask, triggers);
        return std::any_of(hits.begin(), hits.end(),
                           [](const RaycastHit& h) { return IsWanted(*h.collider); });
    };
    struct Case {
        const char* what;
        // Runs just before the row's queries and is never undone, so the rows build on each other
        // and cannot be reordered freely. The road's new layer, for example, is set in one row and
        // asked for in the next.
        std::function<void()> change;
        float length;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        bool expected;
    };
    using Q = QueryTriggerInteraction;
    const Case cases[] = {
        {"only the unwanted box within reach", [] {}, 4.f, layers::kAll, Q::Collide, false},
        {"the road beside the path", [] {}, 10.f, layers::kAll, Q::Collide, true},
        {"triggers ignored", [] {}, 10.f, layers::kAll, Q::Ignore, false},
        {"the road's layer left out of the mask", [&] { road->SetLayer(kOther); }, 10.f,
         ~layers::Mask(kOther), Q::Collide, false},
        {"the road's new layer asked for", [] {}, 10.f, layers::Mask(kOther), Q::Collide, true},
        {"the road gone", [&] { road->SetActive(false); }, 10.f, layers::kAll, Q::Collide, false},
        {"a ball further on", [] {}, 40.f, layers::kAll, Q::Collide, true},
        {"the ball on a body, moved aside",
         [&] {
             Body(ball, true);
             // No step follows, so the queries have to pick up the new position themselves.
             ball->transform().SetPosition({3.f, 0.f, 30.f});
         },
         40.f, layers::kAll, Q::Collide, false},
        {"a wanted box plainly behind the start",
         [&] {
             // Its nearest face is at z -2.5, while the sphere reaches back only to -1.
             Box("WantedFarBehind", {0.f, 0.f, -3.f});
         },
         2.f, layers::kAll, Q::Collide, false},
        {"a wanted box behind that the sphere just reaches at the start",
         [&] {
             // The nearest face is at -1.48 + 0.5 = -0.98, so the sphere, reaching back to -1,
             // overlaps it by just 0.02.
             Box("WantedJustBehind", {0.f, 0.f, -1.48f});
         },
         2.f, layers::kAll, Q::Collide, true},
        {"the sweep starts inside a wanted box",
         [&] {
             // The box extends 2 from the origin on each axis, so the sphere of radius 1 starts
             // wholly inside and touches none of its faces.
             Box("WantedHere", {0.f, 0.f, 0.f}, {4.f, 4.f, 4.f});
         },
         2.f, layers::kAll, Q::Collide, true},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(any(c.length, c.mask, c.triggers), c.expected) << c.what;
        EXPECT_EQ(all(c.length, c.mask, c.triggers), c.expected) << c.what << " (every hit)";
    }
}

// Turned boxes of many sizes in and around a sweep's path, on their own and on bodies: the
// quick answers for plain overlaps must agree with every hit Bullet finds.
TEST_F(QueryTest, SphereCastAnyAgreesWithEveryHitForBoxesAroundThePath) {
    // A fixed seed makes runs repeatable, though the standard leaves the distributions' exact
    // output to the library. The bounds on the hit count are loose enough to allow for different
    // boxes.
    std::mt19937 rng(20270104);
    std::uniform_real_distribution<float> coord(-9.f, 9.f);
    std::uniform_real_distribution<float> extent(0.1f, 6.f);
    std::uniform_real_distribution<float> angle(0.f, 360.f);
    const Vector3 origin{0.f, 0.f, 0.f};
    const Vector3 direction = math::Normalized(Vector3{0.3f, 0.f, 1.f});
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // Scaling y by 0.2 keeps the centres within 1.8 of the path's height, so many boxes come
        // near the sweep of radius 2.
        GameObject* box = Box("Wanted", {coord(rng), coord(rng) * 0.2f, coord(rng)},
                              {extent(rng), extent(rng), extent(rng)});
        box->transform().SetRotation(math::Euler({angle(rng), angle(rng), angle(rng)}));
        if (i % 3 == 0) {
            Body(box, true);
        }
        const std::vector<RaycastHit> all = Physics::SphereCastAll(origin, 2.f, direction, 4.f);
        const bool any = Physics::SphereCastAny(origin, 2.f, direction, 4.f, layers::kAll,
                                                QueryTriggerInteraction::Collide, IsWanted);
        // Every box is named "Wanted", so the filter lets all through and the answer must simply
        // match whether the list has entries.
        EXPECT_EQ(any, !all.empty()) << "box " << i;
        hits += any ? 1 : 0;
        box->SetActive(false);
    }
    // Guards against a test that proves nothing: the boxes must include plenty of hits and plenty
    // of misses.
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, 250);
}

TEST_F(QueryTest, OverlapSphereFindsCollidersTouchingOrInside) {
    Box("Inside", {0.5f, 0.f, 0.f}, Vector3(0.2f));
    Box("Crossing", {2.4f, 0.f, 0.f});  // from 1.9 to 2.9
    Box("Outside", {3.f, 0.f, 0.f});    // from 2.5
    GameObject* layered = Ball("Layered", {0.f, 0.f, -1.f});
    layered->SetLayer(7);
    Body(layered, true);
    // The list is not sorted by distance: "Layered" overlaps the sphere's centre region more
    // closely than "Crossing" but comes after it.
    EXPECT_EQ(Names(Physics::OverlapSphere({0.f, 0.f, 0.f}, 2.f)), (Lines{"Inside", "Crossing", "Layered"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0.f, 0.f, 0.f}, 2.f, layers::Mask(7))), (Lines{"Layered"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({10.f, 0.f, 0.f}, 2.f)), Lines{});
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject* target = Box("Target", {0.f, 0.f, 5.f});
    Steps(1);
    // Moved after the step, so 49.5 can only come from the new transform; the stepped pose would
    // give 4.5.
    target->transform().SetPosition({0.f, 0.f, 50.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, &hit));
    EXPECT_NEAR(hit.distance, 49.5f, 1e-3f);
    // Ten times the depth puts the near face at 50 - 5 = 45.
    target->transform().SetLocalScale({1.f, 1.f, 10.f});
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, &hit));
    EXPECT_NEAR(hit.distance, 45.f, 1e-3f) << "scale reshapes the collider";

    // Without the sync, queries see the last step's poses (newcomers are there at once).
    physics.SetAutoSyncTransforms(false);
    target->transform().SetPosition({0.f, 0.f, 20.f});
    Box("Newcomer", {0.f, 0.f, 30.f});
    // The target is still found at its old face, z 45, behind the newcomer's at 29.5. After the
    // step its face is at 20 - 5 = 15 and the order turns round.
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f})), (Lines{"Newcomer", "Target"}));
    Steps(1);
    EXPECT_EQ(Names(Physics::RaycastAll({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f})), (Lines{"Target", "Newcomer"}));
}

TEST_F(QueryTest, HitsOnABodyNameTheChildColliderAndTheBody) {
    GameObject* car = Object("Car", {0.f, 0.f, 10.f});
    Rigidbody* rb = Body(car, true);
    GameObject* bumper = Box("Bumper", {2.f, 0.f, 10.f});
    // Parenting keeps the bumper's world position, which is why the ray at x 2 and the overlap
    // near z 9 still find it.
    bumper->transform().SetParent(&car->transform());
    car->AddComponent<SphereCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, &hit));
    EXPECT_EQ(hit.collider, bumper->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, rb);
    // The collider is the child's, but the transform and rigidbody are those of the body that
    // carries it.
    EXPECT_EQ(hit.transform, &car->transform());
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, &hit));
    EXPECT_EQ(hit.collider, car->GetComponent<SphereCollider>());
    EXPECT_EQ(Names(Physics::OverlapSphere({2.f, 0.f, 9.f}, 0.6f)), (Lines{"Bumper"}));
}

TEST_F(QueryTest, WithoutAWorldQueriesFindNothing) {
    Box("Box", {0.f, 0.f, 5.f});
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}));
    app.scene().DestroyAll();
    PhysicsWorld* saved = PhysicsWorld::Current();
    {
        // Its end leaves no current world at all instead of bringing back the earlier one; queries
        // must then report nothing rather than fail.
        PhysicsWorld other;  // becomes current, then goes
    }
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}));
    EXPECT_TRUE(Physics::OverlapSphere({0.f, 0.f, 5.f}, 1.f).empty());
    (void)saved;
}

}  // namespace
}  // namespace physics_test
