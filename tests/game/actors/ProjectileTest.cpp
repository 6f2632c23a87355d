// The bosses' projectiles, launchers and pools on their own, with real contacts in the physics
// world: each kind's path and end, piercing and sides, the launcher's bursts and pool reuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/actors/projectile/GameObjectPool.h"
#include "game/actors/projectile/ProjectileArc.h"
#include "game/actors/projectile/ProjectileFollowPlayer.h"
#include "game/actors/projectile/ProjectileManager.h"
#include "game/actors/projectile/ProjectileNormal.h"
#include "game/actors/projectile/ProjectilePool.h"
#include "game/actors/projectile/ProjectileReflection.h"
#include "game/actors/projectile/Shooter.h"
#include "game/content/BossTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/ui/play/UIPlayManager.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;
using GD = GlobalDefines;

namespace {

// No turn at all: a shot started with it flies along +z, and the distance checks on z rely on
// that.
const engine::Quaternion kNorth{1.f, 0.f, 0.f, 0.f};

// Provides projectiles and a player without tables, bosses or an enemy manager. Tests take a
// projectile from its pool, start it with Fire or by hand, step frames, then look at the trace or
// at whether its object is still active.
class ProjectileTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::AddTo(app);
    GameObject* player = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        content::RegisterEffectTemplates();
        content::RegisterProjectileTemplates();
        engine::Trace::SetEnabled(true);
        engine::Trace::SetListener(
            [](const std::string& line, void* self) {
                static_cast<ProjectileTest*>(self)->trace.push_back(line);
            },
            this);
        // The player waits 1000 units up the +z axis, out of the way until a test moves it.
        player = Body("Player", {0.f, 0.f, 1000.f});
    }
    void TearDown() override {
        engine::Trace::SetListener(nullptr, nullptr);
        engine::Trace::SetEnabled(false);
    }

    // An upright body of the tag, moved only by the test.
    GameObject* Body(const char* tag, const Vector3& at) {
        // The box is 2 units on a side and centred 1 unit up, so it reaches from the ground to y =
        // 2 and meets shots that fly at y = 0.1. Gravity is off and the body is frozen, so a
        // contact cannot push it away.
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetConstraints(engine::RigidbodyConstraints::FreezePosition |
                           engine::RigidbodyConstraints::FreezeRotation);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({2.f, 2.f, 2.f});
        box->SetCenter({0.f, 1.f, 0.f});
        return go;
    }

    // Runs the loading routine and one frame. Loading a name again leaves its pool as it is, so a
    // test may call this, or Fire, as often as it likes.
    ProjectileManager* Load(std::string_view name, int count) {
        ProjectileManager* m = ProjectileManager::Instance();
        m->StartRoutine(m->LoadProjectile(0, std::string(name), count));
        app.Step();
        return m;
    }
    // Takes a free projectile and starts it for the enemy side, heading along +z. The distance is
    // its range, where 0 means no limit.
    Projectile* Fire(std::string_view name, float distance, const Vector3& at = Vector3{0.f}) {
        Projectile* p = Load(name, 1)->GetInactiveProjectile(name);
        EXPECT_NE(p, nullptr);
        p->StartOperation(GD::OBJECT_TYPE::Enemy, at, kNorth, GD::ProjectileDelivery{1.f, 0.f, distance});
        return p;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            app.Step();
        }
    }
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : trace) {
            n += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // A finished projectile is switched off and goes back to its pool rather than being destroyed,
    // so the pointer can still be asked after its flight.
    static bool Flying(const Projectile* p) { return p->gameObject().activeSelf(); }
};

TEST_F(ProjectileTest, AStraightShotEndsAtItsRangeAndWithoutOneFliesOn) {
    Projectile* ranged = Fire(content::kStraightShot, 10.f);
    const float speed = ranged->speed;
    // Run times are worked out from the shot's own speed: 9 / speed seconds cover 9 units and the
    // next run brings it to 11, so the two checks lie on either side of the range of 10.
    Run(9.f / speed);
    EXPECT_TRUE(Flying(ranged));
    Run(2.f / speed);
    EXPECT_FALSE(Flying(ranged)) << "finished 10 units from its start";
    EXPECT_LT(ranged->transform().position().z, 11.f);

    // The first shot has finished, so this one may reuse the same object; nothing below reads the
    // first again.
    Projectile* endless = Fire(content::kStraightShot, 0.f, {5.f, 0.f, 0.f});
    Run(5.0);
    EXPECT_TRUE(Flying(endless)) << "no range: it flies on";
    EXPECT_NEAR(endless->transform().position().z, 5.f * speed, 1.f);
    EXPECT_FLOAT_EQ(endless->startPosition().y, 0.1f) << "a shot starts at ground height";
}

// The name becomes part of the generated test's name, so gtest needs it to be unique and made of
// letters, digits or underscores.
struct PierceCase {
    const char* name;
    float piercingRate;
    int hits;
    bool flying;
};

class PiercingShots : public ProjectileTest, public ::testing::WithParamInterface<PierceCase> {};

TEST_P(PiercingShots, HitTheOtherSideAndStopUnlessTheyPierce) {
    // In order along the path come the shot's own side at 3 units, then players at 6 and 14. A
    // shot that does not pierce ends at 6 with one hit; one that does goes on to the second.
    Body("Player", {0.f, 0.f, 6.f});
    Body("Player", {0.f, 0.f, 14.f});
    Body("ENEMY", {0.f, 0.f, 3.f});  // its own side: passed through, never hit
    Projectile* shot = Load(content::kStraightShot, 1)->GetInactiveProjectile(content::kStraightShot);
    // Fire would start the shot straight away, so it is taken from the pool by hand to set the
    // rate before launch.
    shot->piercingRate = GetParam().piercingRate;
    shot->StartOperation(GD::OBJECT_TYPE::Enemy, Vector3{0.f}, kNorth,
                         GD::ProjectileDelivery{1.f, 0.f, 30.f});
    // Long enough to pass the second player at 14 units, yet short of the 30 units at which the
    // range would end a piercing shot.
    Run(0.9);
    EXPECT_EQ(Count("projectile hit player"), GetParam().hits);
    EXPECT_EQ(Flying(shot), GetParam().flying);
}

INSTANTIATE_TEST_SUITE_P(Rates, PiercingShots,
                         ::testing::Values(PierceCase{"Never", 0.f, 1, false},
                                           PierceCase{"Always", 100.f, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileTest, AHomingShotClosesInAndIsGoneFiveSecondsAfterLaunch) {
    player->transform().SetPosition({60.f, 0.f, 60.f});
    Projectile* homing = Fire(content::kHomingShot, 0.f, {-60.f, 0.f, 0.f});
    const float before =
        engine::math::Distance(homing->transform().position(), player->transform().position());
    Run(0.2);
    // The shot starts about 134 units away (120 across, 60 ahead), so after 0.2 s it must be
    // nearer than about 107.
    EXPECT_LT(engine::math::Distance(homing->transform().position(), player->transform().position()),
              before * 0.8f);
    player->SetActive(false);  // no car to follow: it never hits
    // The checks fall 4.9 s and 5.1 s after launch, on either side of the lifetime.
    Run(4.7);
    EXPECT_TRUE(Flying(homing));
    Run(0.2);
    EXPECT_FALSE(Flying(homing)) << "its lifetime is 5 s";
}

// The homing shot against a car at 20 units a second: a threat to a car that drives at it or
// passes close by, one a car escapes by driving straight away.
TEST_F(ProjectileTest, AHomingShotCatchesACarThatComesNearAndNotOneThatDrivesAway) {
    struct Case {
        const char* name;
        Vector3 start;     // where the car is at the launch, from the shot's start
        Vector3 velocity;  // units a second
        bool hit;
    };
    const Case cases[] = {
        {"driving at it", {0.f, 0.f, 12.f}, {0.f, 0.f, -20.f}, true},
        {"passing 6 units to the side", {-20.f, 0.f, 6.f}, {20.f, 0.f, 0.f}, true},
        {"passing 8 units to the side", {-20.f, 0.f, 8.f}, {20.f, 0.f, 0.f}, true},
        {"driving away from 3 units", {0.f, 0.f, 3.f}, {0.f, 0.f, 20.f}, false},
        {"driving away from 8 units", {0.f, 0.f, 8.f}, {0.f, 0.f, 20.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Out on the arena, as a boss meets the car (the shot's path bends round the world's
        // origin, which matters only close to it).
        const Vector3 launch{80.f, 0.f, -120.f};
        // The car is placed before the launch, so the shot already has its target in position when
        // it starts.
        player->transform().SetPosition(launch + c.start);
        Projectile* homing = Fire(content::kHomingShot, 0.f, launch);
        // Five seconds is the shot's whole lifetime; the loop ends sooner once it has hit.
        for (int i = 0; i < 60 * 5 && Flying(homing); ++i) {
            // Moves the car by one frame's share of its speed: 20 units a second is a third of a
            // unit per frame.
            player->transform().SetPosition(player->transform().position() + c.velocity / 60.f);
            app.Step();
        }
        EXPECT_EQ(Count("projectile hit player"), c.hit ? 1 : 0);
        // Ends a shot that may still be in the air, so it does not chase the car placed for the
        // next case.
        homing->FinishOperation();
    }
}

TEST_F(ProjectileTest, ABouncingShotKeepsItsOwnRangeWhateverTheLauncherGives) {
    Projectile* bounce = Fire(content::kBouncingShot, 5.f);
    // Reads the range from the projectile itself, so the times below follow the template if it is
    // tuned.
    const float range = static_cast<ProjectileReflection*>(bounce)->ownRange;
    ASSERT_GT(range, 0.f) << "the template gives it a range, so it cannot pile up";
    Run(10.f / bounce->speed);
    EXPECT_TRUE(Flying(bounce)) << "the launcher's 5 units do not reach it";
    // Together with the first 10 units this makes range + 2, just past the shot's own limit.
    Run((range - 8.f) / bounce->speed);
    EXPECT_FALSE(Flying(bounce));
}

TEST_F(ProjectileTest, AnArcShotWaitsWhereItWasStartedUntilItIsFinished) {
    auto* arc = static_cast<ProjectileArc*>(Fire(content::kArcShot, 10.f, {3.f, 0.f, 4.f}));
    Run(2.0);
    EXPECT_EQ(arc->CurrentState(), ProjectileArc::STATE::READY) << "nothing launches its flight";
    // The expected height is 0.1 because starting a shot lifts it from the given y = 0 to its
    // starting height.
    EXPECT_LT(engine::math::Distance(arc->transform().position(), {3.f, 0.1f, 4.f}), 1e-4f);
    ASSERT_TRUE(arc->lineRenderer);
    // Shows the line by hand first, so that finding it hidden afterwards proves that finishing did
    // it.
    arc->lineRenderer->SetActive(true);
    arc->FinishOperation();
    EXPECT_FALSE(Flying(arc));
    EXPECT_FALSE(arc->lineRenderer->activeSelf()) << "finishing hides its arc";
    EXPECT_EQ(arc->CurrentState(), ProjectileArc::STATE::STOP);
}

TEST_F(ProjectileTest, APoolHandsOutFreeProjectilesAndGrowsWhenAllAreFlying) {
    ProjectileManager* m = Load(content::kStraightShot, 2);
    ProjectilePool* pool = m->Pool(content::kStraightShot);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->size(), 2u);
    Projectile* a = m->GetInactiveProjectile(content::kStraightShot);
    // Asking for a projectile does not reserve it. The same one comes back until it is started, so
    // a caller has to start each before asking for the next.
    EXPECT_EQ(m->GetInactiveProjectile(content::kStraightShot), a) << "free until started";
    a->StartOperation(GD::OBJECT_TYPE::Enemy, Vector3{0.f}, kNorth, {});
    Projectile* b = m->GetInactiveProjectile(content::kStraightShot);
    ASSERT_NE(b, a);
    b->StartOperation(GD::OBJECT_TYPE::Enemy, Vector3{0.f}, kNorth, {});
    Projectile* c = m->GetInactiveProjectile(content::kStraightShot);
    // With both of the first two started, the request adds a third. No frame is stepped after the
    // load, so neither shot can end by itself and free a place.
    EXPECT_EQ(pool->size(), 3u) << "all in flight: a new one";
    EXPECT_NE(c, a);
    a->FinishOperation();
    EXPECT_EQ(m->GetInactiveProjectile(content::kStraightShot), a) << "a finished one is used again";
    // Asks for 5 under a name whose pool already holds 3: the pool is neither refilled nor
    // enlarged.
    m->StartRoutine(m->LoadProjectile(0, std::string(content::kStraightShot), 5));
    EXPECT_EQ(pool->size(), 3u) << "a second load of the name changes nothing";
}

TEST_F(ProjectileTest, MissingTemplatesAndComponentsAreLoggedAndNothingIsFired) {
    // Registers a template that adds no components, to reach the case where the object loads but
    // has no projectile on it.
    engine::Resources::Register("Projectiles/TestNoComponent", [](GameObject&) {});
    engine::LogCapture log;
    ProjectileManager* m = Load("Nope", 2);
    EXPECT_TRUE(log.Count("load asset fail : Nope"));
    EXPECT_EQ(m->GetInactiveProjectile("Nope"), nullptr);
    EXPECT_TRUE(log.Count("Not loaded projectiles. projectiles name: Nope"));

    Load("TestNoComponent", 1);
    EXPECT_TRUE(log.Count("Can't find projectile component. name: TestNoComponent"));
    GameObject* go = GameObject::Create("Launcher");
    auto* shooter = go->AddComponent<Shooter>();
    shooter->projectileName = "TestNoComponent";
    // Two angles ask for two projectiles, and the launcher has to get through both requests
    // without one.
    shooter->shotAngles = {-10.f, 10.f};
    shooter->Launch(true);
    Run(0.1);
    EXPECT_EQ(Count("projectile fired"), 0) << "each angle without a projectile is left out";
    // The registration was made through a static call, not in the fixture, so it is taken back by
    // hand to keep it from later tests.
    engine::Resources::Unregister("Projectiles/TestNoComponent");
}

TEST_F(ProjectileTest, ALauncherFiresItsBurstAimingAllTheWayAndThenRests) {
    Load(content::kStraightShot, 3);
    GameObject* go = GameObject::Create("Launcher");
    auto* shooter = go->AddComponent<Shooter>();
    shooter->projectileName = std::string(content::kStraightShot);
    shooter->shotCount = 3;
    // The three shots leave at about 0, 0.5 and 1.0 s, so the single step and the 1.1 s below
    // cover the whole burst.
    shooter->shotCycle = 0.5f;
    shooter->rotationSpeed = 20.f;
    player->transform().SetPosition({30.f, 0.f, 0.f});
    shooter->LookTarget(&player->transform(), true);
    EXPECT_EQ(shooter->CurrentState(), Shooter::STATE::IDLE);
    shooter->Launch(false);
    Run(0.2);
    EXPECT_EQ(Count("projectile fired"), 0) << "no delay set: Launch(false) does nothing";

    shooter->Launch(true);
    app.Step();
    EXPECT_EQ(Count("projectile fired"), 1) << "the first shot leaves at once";
    // The target jumps from the east to the south after the first shot; the launcher can face
    // south at the end only if it goes on turning during the burst.
    player->transform().SetPosition({0.f, 0.f, -30.f});  // the launcher keeps aiming while it fires
    Run(1.1);
    EXPECT_EQ(Count("projectile fired"), 3);
    EXPECT_EQ(shooter->CurrentState(), Shooter::STATE::IDLE);
    // Unit vectors give at most 1, so the extra 0.01 only allows for rounding. The lower bound of
    // 0.9 does the real work: it keeps the aim within about 26 degrees.
    EXPECT_LT(engine::math::Dot(go->transform().forward(), {0.f, 0.f, -1.f}), 1.01f);
    EXPECT_GT(engine::math::Dot(go->transform().forward(), {0.f, 0.f, -1.f}), 0.9f);

    shooter->Stop();
    // Stores the facing before the target moves, so any turn after Stop shows up as a dot product
    // below 1.
    const engine::Quaternion held = go->transform().rotation();
    player->transform().SetPosition({30.f, 0.f, 0.f});
    shooter->Launch(false);
    Run(0.5);
    EXPECT_EQ(Count("projectile fired"), 3) << "a stopped launcher neither fires";
    EXPECT_NEAR(engine::math::Dot(go->transform().forward(), held * engine::math::kForward), 1.f, 1e-5f)
        << "nor aims";
}

TEST_F(ProjectileTest, TheUIPoolsHandOutIdlePiecesAndNameTheMissingOnes) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* ui = canvas->AddComponent<UIPlayManager>();
    ui->StartRoutine(ui->LoadUIObject(0, "UIPlay", std::string(content::kBombMarker)));
    // Asked for with no frame stepped, so the load has to be complete by the time StartRoutine
    // returns.
    GameObject* first = ui->GetInactiveUI(content::kBombMarker);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(ui->GetInactiveUI(content::kBombMarker), first);
    // The pieces follow the same rule as projectiles: one counts as taken once its object is
    // active, so switching it on makes the next request return another.
    first->SetActive(true);
    GameObject* second = ui->GetInactiveUI(content::kBombMarker);
    EXPECT_NE(second, first);
    engine::LogCapture log;
    // Two separate failures: asking for a name that was never loaded returns null and logs it,
    // while loading one that has no template logs the failed asset.
    EXPECT_EQ(ui->GetInactiveUI("Never"), nullptr);
    EXPECT_TRUE(log.Count("Not loaded ui. ui name: Never"));
    ui->StartRoutine(ui->LoadUIObject(0, "UIPlay", "Missing"));
    EXPECT_TRUE(log.Count("load asset fail : Missing"));
}

}  // namespace
