// Zombies on their own, with real contacts in the physics world: stuns and catches, the kind
// that recovers, the boss shield, the electric shock, the thrown player and the dash charge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/PlayerManager.h"
#include "game/content/EffectTemplates.h"
#include "game/content/ZombieTemplates.h"
#include "game/data/tables/TableManager.h"
#include "game/data/tables/TableMissionTimeAttack.h"
#include "game/data/tables/TableTemplates.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;
using State = Enemy::STATE;

namespace {

// Stands in for a boss: counts its hurts.
class BossStandIn : public Enemy {
  public:
    int hurts = 0;
    void ChangeToTakeDamageState() override { ++hurts; }
};

// GoogleTest builds a new fixture object for each test, so zombies, contacts and trace lines don't
// carry over from one test to the next. The tests set the scene with `MakeBody` and `Spawn`,
// advance it with `app.Step()`, and read the result from zombie state or from the collected trace.
// Sixty steps make one second, which is how the frame counts below are chosen.
class ZombieTest : public ::testing::Test {
  protected:
    engine::Application app;
    // `app` has to be declared first: members are initialised in declaration order and this
    // initialiser already uses it.
    engine::PhysicsWorld& physics = engine::PhysicsWorld::AddTo(app);
    GameObject* player = nullptr;
    EnemyManager* manager = nullptr;
    // Filled by the listener set in `SetUp`; `Caught()` and the score checks read it.
    std::vector<std::string> trace;

    void SetUp() override {
        RegisterTableTemplates();
        content::RegisterEffectTemplates();
        content::RegisterZombieTemplates();
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // tables.
        ASSERT_NE(TableManager::CreateTableSet(), nullptr);
        engine::Trace::SetEnabled(true);
        // The lambda captures nothing and gets the fixture back through the `this` passed as the
        // last argument.
        engine::Trace::SetListener([](const std::string& line,
                                      void* self) { static_cast<ZombieTest*>(self)->trace.push_back(line); },
                                   this);
        // The player stands 200 ahead by default, far from where most tests spawn their zombies.
        // Tests that need the player close move it.
        player = MakeBody("Player", {0.f, 0.f, 200.f}, 0.6f);
        manager = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    }
    // The listener holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed, or a later trace line would be written into a dead object.
    void TearDown() override {
        engine::Trace::SetListener(nullptr, nullptr);
        engine::Trace::SetEnabled(false);
    }

    // A kinematic upright capsule tagged `tag`.
    GameObject* MakeBody(const char* tag, const Vector3& at, float radius) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        // A kinematic body is not pushed by contacts, so it stays where the test puts it.
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetCenter({0.f, 1.1f, 0.f});
        return go;
    }

    // A zombie put into play as the enemy manager does, facing `yaw`.
    EnemyNormal* Spawn(int id, const Vector3& at, float yaw) {
        // The dash zombie has its own template; the others get a two-digit number, so id 3 becomes
        // "MonZom03".
        const std::string name = id == EnemyNormal::kDashID ? "DashZom01" : fmt::format("MonZom{:02}", id);
        GameObject* go = engine::Resources::Instantiate("Enemy/" + name, &manager->transform());
        EXPECT_NE(go, nullptr) << name;
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles({0.f, yaw, 0.f});
        auto* z = go->GetComponent<EnemyNormal>();
        // The steps follow a fixed order: effects are loaded, then the zombie gets its id and a
        // manager-wide number that differs for each spawn, and only then does `StartOperation` set
        // it moving.
        manager->StartRoutine(z->LoadStuffs());
        z->Init(z->id, manager->identitynum++);
        z->StartOperation(false);
        return z;
    }

    // Counts catches since the trace was last cleared, so a test that checks several zombies in
    // turn has to clear `trace` between them.
    int Caught() const {
        int n = 0;
        for (const auto& line : trace) {
            n += line.find("zombie caught") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Works for an ordinary zombie after its catch, because the object is switched off but still
    // exists. A dash zombie is destroyed instead, so its tests watch an `engine::Ref`.
    static bool Active(EnemyNormal* z) { return z->gameObject().activeSelf(); }
};

TEST_F(ZombieTest, TwoZombiesMeetingHeadOnAreStunnedOneAfterTheOtherAndCaughtASecondLater) {
    EnemyNormal* a = Spawn(1, {-1.5f, 0.f, 0.f}, 90.f);
    EnemyNormal* b = Spawn(1, {1.5f, 0.f, 0.f}, -90.f);
    int stunA = -1;
    int stunB = -1;
    int caughtA = -1;
    int caughtB = -1;
    // 150 frames are 2.5 s, enough for the pair to close the gap of 3 and for the one-second stun
    // to run out.
    for (int frame = 0; frame < 150; ++frame) {
        app.Step();
        const bool aStun = a->CurrentState() == State::STUN;
        const bool bStun = b->CurrentState() == State::STUN;
        if (aStun && stunA < 0) {
            stunA = frame;
            // When `a` is first seen stunned, `b` must either have been stunned on an earlier
            // frame or still be moving. If both changed in the same step, `stunB` would still be
            // -1 and `b` would be in STUN, so this fails.
            EXPECT_TRUE(stunB >= 0 || b->CurrentState() == State::MOVE)
                << "the pair is stunned one at a time";
        }
        if (bStun && stunB < 0) {
            stunB = frame;
            EXPECT_TRUE(stunA >= 0 || a->CurrentState() == State::MOVE)
                << "the pair is stunned one at a time";
        }
        // Records only the first inactive frame after the stun. If the zombie is never caught the
        // value stays -1 and the one-second check below fails.
        if (stunA >= 0 && caughtA < 0 && !Active(a)) {
            caughtA = frame;
        }
        if (stunB >= 0 && caughtB < 0 && !Active(b)) {
            caughtB = frame;
        }
    }
    ASSERT_GE(stunA, 0);
    ASSERT_GE(stunB, 0);
    EXPECT_NE(stunA, stunB) << "the second is stunned on a later step";
    EXPECT_LE(std::abs(stunA - stunB), 3);
    EXPECT_NEAR(caughtA - stunA, 60, 1) << "caught 1 s after the stun";
    EXPECT_NEAR(caughtB - stunB, 60, 1);
    EXPECT_EQ(Caught(), 2);
    // The score is read from the table, so the test keeps working when the table's balance values
    // change.
    const int score = TableEnemy::Instance()->GetDataByID(1)->caughtScore;
    EXPECT_EQ(
        std::count_if(trace.begin(), trace.end(),
                      [&](const std::string& l) { return l.find(fmt::format("score={}", score)) != l.npos; }),
        2);
    for (EnemyNormal* z : {a, b}) {
        // The zombies are inactive by now, yet their state can still be read: leaving play resets
        // it to NONE instead of leaving it at STUN.
        EXPECT_TRUE(z->IsDie());
        EXPECT_EQ(z->CurrentState(), State::NONE);
        EXPECT_FALSE(z->StunEffect()->isPlaying()) << "leaving play stops the buff effects";
    }
}

TEST_F(ZombieTest, KindNineShrugsOffTheStunAndKeepsChasing) {
    EnemyNormal* tough = Spawn(9, {-1.5f, 0.f, 0.f}, 90.f);
    EnemyNormal* plain = Spawn(1, {1.5f, 0.f, 0.f}, -90.f);
    bool wasStunned = false;
    for (int frame = 0; frame < 150; ++frame) {
        app.Step();
        // Remembered across frames because the stun is over again by the end of the loop, when the
        // state is back to MOVE.
        wasStunned = wasStunned || tough->CurrentState() == State::STUN;
    }
    EXPECT_TRUE(wasStunned);
    EXPECT_FALSE(Active(plain)) << "the other kind is caught";
    EXPECT_TRUE(Active(tough));
    EXPECT_EQ(tough->CurrentState(), State::MOVE);
    const float before =
        engine::math::Distance(tough->transform().position(), player->transform().position());
    // Half a second of chasing has to bring it more than 5 closer, so it must really run at over
    // 10 units a second and not merely report MOVE.
    for (int frame = 0; frame < 30; ++frame) {
        app.Step();
    }
    EXPECT_LT(engine::math::Distance(tough->transform().position(), player->transform().position()),
              before - 5.f);
    EXPECT_EQ(Caught(), 1);
}

TEST_F(ZombieTest, TouchingABossCatchesTheZombieAndHurtsTheBossUnlessTheShieldIsUp) {
    GameObject* bossObject = MakeBody("ENEMYBOSS", {0.f, 0.f, 6.f}, 1.2f);
    auto* boss = bossObject->AddComponent<BossStandIn>();
    // The shield goes up before the zombie is spawned, so the first touch already meets it.
    manager->StartRoutine(manager->StartBoss5Shield(true));
    EnemyNormal* z = Spawn(1, {0.f, 0.f, 0.f}, 0.f);
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
    }
    EXPECT_TRUE(Active(z)) << "the shield keeps the zombie from being caught";
    EXPECT_EQ(boss->hurts, 0);
    // Up to 300 more frames bring the total to 360, or 6 s, which is past the end of the 5 s
    // shield. The loop stops as soon as the zombie is caught.
    for (int frame = 0; frame < 300 && Active(z); ++frame) {
        app.Step();
    }
    EXPECT_FALSE(manager->Boss5Shield()) << "the shield lasts 5 s";
    EXPECT_FALSE(Active(z));
    // Exactly one hurt: contact that lasts over several steps must not count again.
    EXPECT_EQ(boss->hurts, 1);
    EXPECT_EQ(Caught(), 1);
}

TEST_F(ZombieTest, DuringTheElectricShockAZombieTouchingThePlayerStunsItself) {
    auto* items = GameObject::Create("DropItemManager")->AddComponent<DropItemManager>();
    player->transform().SetPosition({0.f, 0.f, 4.f});
    EnemyNormal* before = Spawn(1, {0.f, 0.f, 0.f}, 0.f);
    for (int frame = 0; frame < 40; ++frame) {
        app.Step();
    }
    EXPECT_EQ(before->CurrentState(), State::MOVE) << "without the shock a touch does nothing to the zombie";
    // Takes the first zombie out of play so that it can't meet the second one and add a catch of
    // its own.
    before->FinishOperation();
    // Both fields are set before the next zombie is spawned, so the shock is on when it first
    // touches the player. That zombie starts at z = 8 and walks back towards the player at z = 4.
    items->electronicDuration = 60.f;
    items->isElectronicTime = true;
    EnemyNormal* during = Spawn(1, {0.f, 0.f, 8.f}, 180.f);
    for (int frame = 0; frame < 90 && Active(during); ++frame) {
        app.Step();
    }
    EXPECT_FALSE(Active(during));
    EXPECT_EQ(Caught(), 1);
}

TEST_F(ZombieTest, OliverScoresNinetyNineMoreForEachCaughtZombie) {
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    const int score = TableEnemy::Instance()->GetDataByID(3)->caughtScore;
    // Id 9 is the player with the bonus; id 1 is the control that must give the plain table score.
    for (int id : {1, 9}) {
        players->_playerID = id;
        // Each pass must start from zero, or the second would count two catches.
        trace.clear();
        // The passes use x = 50 and x = 450, so the zombies are far from each other and from the
        // player.
        EnemyNormal* z = Spawn(3, {50.f * id, 0.f, 0.f}, 0.f);
        // Stuns the zombie directly, without a contact. The 70 frames that follow cover the 60 of
        // the stun.
        z->ChangeToTakeDamageState();
        for (int frame = 0; frame < 70; ++frame) {
            app.Step();
        }
        ASSERT_EQ(Caught(), 1);
        const int expected = id == 9 ? score + 99 : score;
        // The catch has to be the last line traced. The assertion above has already shown that
        // `trace` is not empty, so `back()` is valid.
        EXPECT_NE(trace.back().find(fmt::format("score={}", expected)), std::string::npos) << trace.back();
    }
}

TEST_F(ZombieTest, WhileThePlayerIsThrownChasingAndChargingZombiesStandStill) {
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    EnemyNormal* walker = Spawn(1, {0.f, 0.f, 0.f}, 0.f);
    EnemyNormal* biker = Spawn(EnemyNormal::kDashID, {30.f, 0.f, 0.f}, 0.f);
    // The charge is fixed at 10 s so that it can't end during the test: about half a second of it
    // has passed when the player is thrown.
    biker->SetDashDuration(10.f, 10.f);
    // `Spawn` does not enter the biker in the manager's dash group, so the test does it by hand.
    manager->_listDashEnemy = {biker};
    manager->dashGameObject = &biker->gameObject();
    for (int frame = 0; frame < 150; ++frame) {  // past the biker's two seconds of aiming
        app.Step();
    }
    // The flag turns true when aiming ends, so this confirms the biker is charging. Otherwise its
    // standing still below would prove nothing.
    ASSERT_TRUE(biker->facetoplayer);
    players->SetIsFlying(true);
    const Vector3 walkerAt = walker->transform().position();
    const Vector3 bikerAt = biker->transform().position();
    for (int frame = 0; frame < 30; ++frame) {
        app.Step();
    }
    EXPECT_LT(engine::math::Distance(walker->transform().position(), walkerAt), 1e-3f);
    EXPECT_LT(engine::math::Distance(biker->transform().position(), bikerAt), 1e-3f);
    players->SetIsFlying(false);
    // Two steps leave room for the zombies to notice that the flight is over and then move. The
    // biker has to cover at least five times the walker's distance because it charges.
    app.Step();
    app.Step();
    EXPECT_GT(engine::math::Distance(walker->transform().position(), walkerAt), 0.1f);
    EXPECT_GT(engine::math::Distance(biker->transform().position(), bikerAt), 0.5f);
}

TEST_F(ZombieTest, ADashChargeEndsBetweenItsShortestAndLongestLength) {
    struct Case {
        float min, max;
    };
    // The cases are no length at all, a real range, and a range whose ends are equal.
    for (const Case c : {Case{0.f, 0.f}, Case{1.5f, 2.5f}, Case{0.5f, 0.5f}}) {
        EnemyNormal* biker = Spawn(EnemyNormal::kDashID, {0.f, 0.f, 0.f}, 0.f);
        biker->SetDashDuration(c.min, c.max);
        manager->_listDashEnemy = {biker};
        manager->dashGameObject = &biker->gameObject();
        // Turns false once the object is destroyed, which lets the test notice the end without
        // using the raw `biker` pointer.
        engine::Ref<GameObject> object(&biker->gameObject());
        const Vector3 start = biker->transform().position();
        int chargeFrame = -1;
        int endFrame = -1;
        // 400 frames are about 6.7 s, more than the 2 s of aiming plus the longest charge of 2.5
        // s.
        for (int frame = 0; frame < 400 && endFrame < 0; ++frame) {
            app.Step();
            if (chargeFrame < 0 && biker->facetoplayer) {
                chargeFrame = frame;
                EXPECT_LT(engine::math::Distance(biker->transform().position(), start), 1e-3f)
                    << "aiming turns on the spot";
                EXPECT_NEAR(frame, 120, 2) << "two seconds of aiming";
            }
            // `object` is tested first because `biker` may no longer be used once its object is
            // gone.
            if (!object || biker->IsDie()) {
                endFrame = frame;
            }
        }
        ASSERT_GE(chargeFrame, 0);
        ASSERT_GT(endFrame, chargeFrame);
        // Frames become seconds: a charge from frame 120 to frame 210 took 90 / 60 = 1.5 s. The
        // upper bound allows two extra frames because an end can only be seen on a whole step.
        const float charged = static_cast<float>(endFrame - chargeFrame) / 60.f;
        EXPECT_GE(charged, c.min - 1e-3f) << c.min << ".." << c.max;
        EXPECT_LE(charged, c.max + 2.f / 60.f) << c.min << ".." << c.max;
        if (c.max == 0.f) {
            EXPECT_EQ(endFrame - chargeFrame, 1) << "with no length the first charging frame ends it";
        }
        // One more step, because `IsDie()` can be true before the object has actually been
        // destroyed.
        app.Step();
        EXPECT_FALSE(object) << "a dash zombie is destroyed when its charge ends";
    }
}

TEST_F(ZombieTest, ADashZombieThatHitsThePlayerExplodesAndIsGoneAfterADelay) {
    EnemyNormal* biker = Spawn(EnemyNormal::kDashID, {0.f, 0.f, 0.f}, 0.f);
    engine::Ref<GameObject> object(&biker->gameObject());
    // Called directly, so the explosion is tested without needing a contact with the player.
    biker->DashExplode();
    EXPECT_TRUE(biker->hitPlayer);
    EXPECT_TRUE(biker->dashBomb->isPlaying());
    EXPECT_TRUE(biker->animator->GetBool("isDie"));
    // 47 frames are 0.783 s, just short of the 0.8 s delay; three more make 0.833 s, just past it.
    for (int frame = 0; frame < 47; ++frame) {
        app.Step();
    }
    EXPECT_TRUE(object) << "the explosion shows for 0.8 s";
    for (int frame = 0; frame < 3; ++frame) {
        app.Step();
    }
    EXPECT_FALSE(object);
}

TEST_F(ZombieTest, TheEnemyBaseStartsFinishesAndCountsHitPoints) {
    EnemyNormal* z = Spawn(6, {0.f, 0.f, 0.f}, 0.f);
    EXPECT_TRUE(z->iseffectload);
    EXPECT_EQ(z->Hp(), TableEnemyLevel::Instance()->GetData(6)->hp);
    EXPECT_EQ(z->Power(), 10);
    const int full = z->Hp();
    EXPECT_EQ(z->TakeDamage(10), full - 10);
    // The first hit of 10 already brings this kind to 0 or below, so the second changes nothing
    // and the same value comes back.
    EXPECT_EQ(z->TakeDamage(1), full - 10) << "nothing more is taken at 0 or below";

    GameObject* bare = GameObject::Create("bare");
    auto* plain = bare->AddComponent<BossStandIn>();
    engine::Ref<BossStandIn> keep(plain);
    plain->StartRoutine(plain->LoadStuffs());
    EXPECT_TRUE(plain->iseffectload) << "no effect names: loaded at once";
    // The returned value is not cut off at 0: an enemy without table data starts with 1 hit point,
    // and 1 - 5 = -4.
    EXPECT_EQ(plain->TakeDamage(5), -4);

    z->Die();
    EXPECT_FALSE(z->IsUpdatable());
    // The same object can be put back into play after `Die`, and it starts moving again.
    z->StartOperation(false);
    EXPECT_TRUE(z->IsUpdatable());
    EXPECT_EQ(z->CurrentState(), State::MOVE);
    EXPECT_EQ(z->LastState(), State::MOVE);

    manager->dashCount = 2;
    // Clears the request first, so that a true value below can only come from `FinishOperation`.
    manager->ReadyToLoadDash(false);
    plain->FinishOperation();
    EXPECT_TRUE(manager->HavetoLoadDash()) << "any enemy leaving play asks for a new dash group";
}

TEST_F(ZombieTest, ARowWithEnemyRangeZeroKeepsNewZombiesThirtyAwayFromTheFirstDraw) {
    player->transform().SetPosition(Vector3{0.f});
    TableMissionTimeAttack::Data row;
    row.enemyIDs = {1, 2};
    // A range of 0 does not mean that zombies may appear on top of the player; the manager uses 30
    // instead, as `minDis` shows below.
    row.enemyRange = 0.f;
    row.maxEnemyCount = 7;
    manager->LoadTimeAttackData(row);
    EXPECT_EQ(manager->CurrentState(), EnemyManager::STATE::CREATE);
    EXPECT_EQ(manager->maxEnemyCount, 7);
    int made = 0;
    for (int i = 0; i < 60; ++i) {
        // The call may return null, so successes are counted and later compared with the manager's
        // list.
        if (GameObject* go = manager->InstantiateEnemy()) {
            ++made;
            EXPECT_GE(engine::math::Distance(go->transform().position(), Vector3{0.f}), 30.f);
            const int id = go->GetComponent<EnemyNormal>()->id;
            EXPECT_TRUE(id == 1 || id == 2) << id;
        }
    }
    EXPECT_FLOAT_EQ(manager->minDis, 30.f);
    EXPECT_GT(made, 0);
    EXPECT_EQ(manager->_listEnemy.size(), static_cast<std::size_t>(made));

    row.enemyIDs.clear();
    // The row still asks for 7 zombies, but with no ids to choose from the limit must become 0.
    manager->LoadTimeAttackData(row);
    EXPECT_EQ(manager->maxEnemyCount, 0) << "a row without zombie ids spawns none";
    EXPECT_EQ(manager->InstantiateEnemy(), nullptr);
}

TEST_F(ZombieTest, AStretchOfRoadAheadSpeedsAChasingZombieUpUnlessTheBoosterRuns) {
    GameObject* road = GameObject::Create("Road");
    road->SetTag("ENEMY_PHYSICS");
    road->SetLayer(GlobalDefines::LAYER_ENEMY_PHYSICS);
    road->transform().SetPosition({0.f, 0.f, 30.f});
    auto* box = road->AddComponent<engine::BoxCollider>();
    // Centred at z = 30 with a depth of 16, the road covers z from 22 to 38 and x from -8 to 8.
    // The zombie at z = 20 stands 2 in front of it, so the road is ahead and not underfoot, while
    // the one at x = 60 has none ahead.
    box->SetSize({16.f, 1.f, 16.f});
    box->SetTrigger(true);
    EnemyNormal* onRoad = Spawn(1, {0.f, 0.f, 20.f}, 0.f);
    EnemyNormal* offRoad = Spawn(1, {60.f, 0.f, 20.f}, 0.f);
    app.Step();
    const float table = TableEnemy::Instance()->GetDataByID(1)->moveSpeed;
    EXPECT_TRUE(onRoad->movefaster);
    EXPECT_FLOAT_EQ(onRoad->moveSpeed, table + 1.f);
    EXPECT_FALSE(offRoad->movefaster);
    EXPECT_FLOAT_EQ(offRoad->moveSpeed, table);
    manager->StartRoutine(manager->StartBoss2Booster(true));
    // The speed is worked out again during the step, so the same zombie loses its bonus at once.
    app.Step();
    EXPECT_FALSE(onRoad->movefaster) << "no bonus while boss 2's booster runs";
    EXPECT_FLOAT_EQ(onRoad->moveSpeed, table);
}

}  // namespace

namespace {

// The play start rewrites the drop-area limits around the start position; the zombies' spawn
// square stays the full one around wherever the player is now.
TEST_F(ZombieTest, SpawnPointsCoverTheWholeSquareAroundThePlayerWhateverTheItemArea) {
    // These limits are global to the process, so they are saved and put back for the tests that
    // run afterwards.
    const float saved[4] = {GlobalDefines::DROP_ITEM_MIN_POS_X, GlobalDefines::DROP_ITEM_MAX_POS_X,
                            GlobalDefines::DROP_ITEM_MIN_POS_Z, GlobalDefines::DROP_ITEM_MAX_POS_Z};
    // An area only 128 wide on each axis. If spawn points were taken from it, the spread on x and
    // z could not reach the nearly 200 demanded below.
    GlobalDefines::DROP_ITEM_MIN_POS_X = -64.f;
    GlobalDefines::DROP_ITEM_MAX_POS_X = 64.f;
    GlobalDefines::DROP_ITEM_MIN_POS_Z = -72.f;
    GlobalDefines::DROP_ITEM_MAX_POS_Z = 56.f;
    const Vector3 at{40.f, 0.f, 300.f};
    player->transform().SetPosition(at);
    // Starting values beyond any real offset, so the first draw replaces both.
    Vector3 lo{1e9f}, hi{-1e9f};
    for (int i = 0; i < 2000; ++i) {
        // Subtracting the player's position gives an offset, which must lie within 100 on each
        // side wherever the player is.
        const Vector3 p = manager->FindPosition() - at;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    GlobalDefines::DROP_ITEM_MIN_POS_X = saved[0];
    GlobalDefines::DROP_ITEM_MAX_POS_X = saved[1];
    GlobalDefines::DROP_ITEM_MIN_POS_Z = saved[2];
    GlobalDefines::DROP_ITEM_MAX_POS_Z = saved[3];
    EXPECT_GE(lo.x, -100.f);
    EXPECT_LE(hi.x, 100.f);
    EXPECT_GE(lo.z, -100.f);
    EXPECT_LE(hi.z, 100.f);
    // Each edge needs a draw in its outer 5 units. With even draws over 200 units that is 1 in 40,
    // or about 50 of the 2000, so a miss by chance is very unlikely.
    EXPECT_LT(lo.x, -95.f);
    EXPECT_GT(hi.x, 95.f);
    EXPECT_LT(lo.z, -95.f);
    EXPECT_GT(hi.z, 95.f);
}

}  // namespace
