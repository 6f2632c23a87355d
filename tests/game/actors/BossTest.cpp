// Bosses on their own, from their templates, with real contacts in the physics world: the
// skill timer, each boss's two skills, the hurt rules and the death that counts once.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/actors/enemy/EnemyBoss.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/content/BossTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/content/ZombieTemplates.h"
#include "game/data/tables/TableManager.h"
#include "game/data/tables/TableTemplates.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;
using State = Enemy::STATE;

namespace {

// Gives each test a fresh application, physics world, enemy manager and trace. The physics world
// is made from app, so app must be declared before it. Tests mostly start a boss's skill routine
// directly, step frames with Run and then count trace lines.
class BossTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::AddTo(app);
    GameObject* player = nullptr;
    EnemyManager* manager = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        RegisterTableTemplates();
        content::RegisterEffectTemplates();
        content::RegisterZombieTemplates();
        content::RegisterBossTemplates();
        content::RegisterProjectileTemplates();
        // A fatal failure here makes gtest skip the test body, so no test runs without its tables.
        ASSERT_NE(TableManager::CreateTableSet(), nullptr);
        engine::Trace::SetEnabled(true);
        // The listener takes a plain function and a context pointer, so the fixture passes itself.
        // TearDown has to remove it again, because gtest destroys the fixture after each test.
        engine::Trace::SetListener(
            [](const std::string& line, void* self) { static_cast<BossTest*>(self)->trace.push_back(line); },
            this);
        player = GameObject::Create("Player");
        player->SetTag("Player");
        // Starts the player far beyond the 10 units at which a boss uses its skills.
        player->transform().SetPosition({0.f, 0.f, 200.f});
        player->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        auto* capsule = player->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.8f);
        capsule->SetCenter({0.f, 1.1f, 0.f});
        manager = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    }
    void TearDown() override {
        engine::Trace::SetListener(nullptr, nullptr);
        engine::Trace::SetEnabled(false);
    }

    // A boss put into play as the enemy manager does; it walks after 1 s.
    EnemyBoss* Spawn(int id, const Vector3& at = Vector3{0.f}) {
        // The template number is the id less 10, in two digits: id 14 loads "Enemy/BossZom04".
        GameObject* go =
            engine::Resources::Instantiate(fmt::format("Enemy/BossZom{:02}", id - 10), &manager->transform());
        EXPECT_NE(go, nullptr);
        go->transform().SetPosition(at);
        auto* boss = go->GetComponent<EnemyBoss>();
        // The loading routine is started before Init, and each spawn takes the manager's next
        // identity number, so two bosses in one test never share one.
        manager->StartRoutine(boss->LoadStuffs());
        boss->Init(boss->id, manager->identitynum++);
        return boss;
    }

    // Steps frames; `keepAway` holds the player 30 units ahead of the boss (out of skill range).
    void Run(double seconds, EnemyBoss* keepAway = nullptr) {
        // Time is counted at 60 frames a second. Adding one half before the cut to an integer
        // rounds to the nearest frame, so 0.3 s is 18 frames even if the product falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            // The player is moved again before each step, so a boss that walks towards it never
            // closes the gap. This reads the boss's transform, so keepAway must still exist for
            // the whole run.
            if (keepAway) {
                player->transform().SetPosition(keepAway->transform().position() + Vector3{0.f, 0.f, 30.f});
            }
            app.Step();
        }
    }
    // Counts the lines that contain the fragment, each once, since the test began or the trace was
    // last cleared. Later checks in a test therefore expect running totals.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : trace) {
            n += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Searches from the newest line back and returns an empty string when none matches.
    std::string Last(const std::string& fragment) const {
        for (auto it = trace.rbegin(); it != trace.rend(); ++it) {
            if (it->find(fragment) != std::string::npos) {
                return *it;
            }
        }
        return {};
    }
};

TEST_F(BossTest, AFarPlayerNeverTriggersASkillANearOneAtOnceThenAtMostOneEveryCycle) {
    EnemyBoss* boss = Spawn(14);
    // Eight seconds is well over the skill cycle, so the timer is full while the player stays out
    // of range. That stored time is what lets the first skill start at once below.
    Run(8.0, boss);
    EXPECT_EQ(Count("boss skill"), 0) << "the player beyond 10 units";
    EXPECT_EQ(boss->CurrentState(), State::MOVE);
    EXPECT_GE(boss->_updateSkillTime, boss->skillCycle);

    std::vector<int> windUps;
    bool wasReady = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // Run would hold the player at 30 units, so this loop steps the frames itself and keeps
        // the player at 5, inside skill range.
        player->transform().SetPosition(boss->transform().position() + Vector3{0.f, 0.f, 5.f});
        app.Step();
        const bool ready = boss->CurrentState() == State::READY_SKILL;
        // A wind-up lasts many frames; only the change into READY_SKILL is recorded, so each skill
        // gives one entry.
        if (ready && !wasReady) {
            windUps.push_back(frame);
        }
        wasReady = ready;
    }
    ASSERT_GE(windUps.size(), 3u);
    EXPECT_LE(windUps.front(), 1) << "3 s have passed: the first skill comes at once";
    for (std::size_t i = 1; i < windUps.size(); ++i) {
        // In frames the gap may run from 180 + 30 - 1 = 209 to 180 + 30 + 120 + 2 = 332, with a
        // frame or two of slack for the step in which a state changes.
        const int gap = windUps[i] - windUps[i - 1];
        // 0.5 s of wind-up, the skill itself (up to 2 s for the burst), then 3 s of cycle.
        EXPECT_GE(gap, 60 * 3 + 30 - 1);
        EXPECT_LE(gap, 60 * 3 + 30 + 120 + 2);
    }
    // A wind-up still going on when the loop ends has not used its skill yet, so it is taken off
    // the expected count.
    EXPECT_EQ(Count("boss skill"), static_cast<int>(windUps.size()) - (wasReady ? 1 : 0));
}

TEST_F(BossTest, BossOneFiresItsFanOfThreeShotsThreeTimes) {
    EnemyBoss* boss = Spawn(11);
    Run(1.5, boss);
    // Starting the routine by hand bypasses the skill timer and the range check, which is why the
    // skill works with the player 30 units away.
    boss->StartRoutine(boss->UseSkill(2));
    Run(0.7, boss);
    EXPECT_EQ(Count("projectile fired normal"), 0) << "the shot waits for the skill clip";
    Run(1.5, boss);
    EXPECT_EQ(Count("projectile fired normal"), 9) << "any draw of boss 1 is its shot";
}

TEST_F(BossTest, BossTwoBoostsForThreeSecondsOrSummonsFourZombiesUnderAShield) {
    // The summon draws its zombies from these ids; the next test leaves the list unfilled to reach
    // the failure path.
    manager->_enemyIDs = {1};
    EnemyBoss* boss = Spawn(12);
    Run(1.5, boss);
    boss->StartRoutine(boss->UseSkill(0));
    Run(0.1, boss);
    EXPECT_TRUE(manager->Boss2Booster());
    boss->StartRoutine(boss->UseSkill(1));
    Run(0.1, boss);
    EXPECT_EQ(Count("boss summoned zombie"), 0) << "no summoning while the booster runs";
    // By now 3.2 s have passed since the booster began, a little over its 3 s.
    Run(3.0, boss);
    EXPECT_FALSE(manager->Boss2Booster());

    const Vector3 at = boss->transform().position();
    boss->StartRoutine(boss->UseSkill(1));
    // No frame is stepped after the routine starts, so the summon and the shield must come before
    // its first wait. It also means the boss still stands at the position saved above.
    EXPECT_EQ(Count("boss summoned zombie"), 4);
    EXPECT_TRUE(manager->Boss5Shield()) << "the summon raises the shield";
    int placed = 0;
    for (const auto& ref : manager->_listEnemy) {
        GameObject* z = ref.get();
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->transform().parent(), &manager->transform());
        placed += std::abs(engine::math::Distance(z->transform().position(), at) - 15.f) < 0.5f ? 1 : 0;
    }
    EXPECT_EQ(placed, 4) << "15 units north, south, east and west";

    // Zombies that have left play come back at the next summon instead of new ones.
    for (const auto& ref : manager->_listEnemy) {
        ref->GetComponent<EnemyNormal>()->FinishOperation();
    }
    Run(5.5, boss);
    boss->StartRoutine(boss->UseSkill(1));
    // The count is a running total, four from each summon, while the list stays at four entries:
    // the finished zombies were started again and none was added.
    EXPECT_EQ(Count("boss summoned zombie"), 8);
    EXPECT_EQ(manager->_listEnemy.size(), 4u);
    for (const auto& ref : manager->_listEnemy) {
        EXPECT_TRUE(ref->activeSelf());
        EXPECT_EQ(ref->GetComponent<EnemyNormal>()->CurrentState(), State::MOVE);
    }
}

TEST_F(BossTest, ASummonWithoutZombieIdsLogsAndSummonsNothing) {
    EnemyBoss* boss = Spawn(12);
    Run(1.5, boss);
    // The capture has to exist before the skill starts, or the message would be missed.
    engine::LogCapture log;
    boss->StartRoutine(boss->UseSkill(1));
    Run(0.2, boss);
    EXPECT_EQ(Count("boss summoned zombie"), 0);
    EXPECT_TRUE(log.Count("no zombie ids"));
    EXPECT_EQ(boss->CurrentState(), State::MOVE) << "the boss goes on";
}

TEST_F(BossTest, BossThreeShootsAHomingShotOrDropsABombWhereThePlayerWasASecondBefore) {
    EnemyBoss* boss = Spawn(13);
    Run(1.5, boss);
    boss->StartRoutine(boss->UseSkill(0));
    Run(0.1, boss);
    EXPECT_EQ(Count("projectile fired homing"), 1);

    boss->StartRoutine(boss->UseSkill(1));
    // The bomb falls about 2 s into the skill, so the player's position after 1 s is the one it
    // should hit.
    Run(1.0, boss);
    const Vector3 aimed = player->transform().position();
    Run(1.1, boss);
    EXPECT_EQ(Count("projectile fired timebomb"), 1);
    const std::string blast = Last("bomb exploded at");
    // Drops whatever the trace puts before the message. Coordinates are compared as text with one
    // decimal, so 34.56 has to read 34.6 on both sides.
    EXPECT_EQ(blast.substr(blast.find("bomb")),
              fmt::format("bomb exploded at ({:.1f}, {:.1f})", aimed.x, aimed.z));
    // Without this distance, a bomb aimed at the player's latest position would pass the check
    // above as well.
    EXPECT_GT(engine::math::Distance(player->transform().position(), aimed), 5.f) << "the player moved on";
}

TEST_F(BossTest, ABombSkillWithoutAProjectileNameLogsAndDropsNothing) {
    EnemyBoss* boss = Spawn(13);
    boss->expProjectileName.clear();
    Run(1.5, boss);
    engine::LogCapture log;
    boss->StartRoutine(boss->UseSkill(1));
    // Runs past the 2.1 s within which the uncut skill fires its bomb in the test above.
    Run(2.5, boss);
    EXPECT_EQ(Count("projectile fired timebomb"), 0);
    EXPECT_TRUE(log.Count("no bomb projectile name"));
}

TEST_F(BossTest, BossFourWindsUpOrBurstsForTwoSecondsAtTableSpeedPlusTen) {
    EnemyBoss* boss = Spawn(14);
    Run(1.5, boss);
    // Reads the speed from the boss's own table row, so the test still holds when the table is
    // tuned.
    const float table = TableEnemy::Instance()->GetDataByID(14)->moveSpeed;
    EXPECT_FLOAT_EQ(boss->moveSpeed, table);
    boss->StartRoutine(boss->UseSkill(0));
    Run(1.2, boss);
    EXPECT_FALSE(boss->movefaster) << "skill 0 only winds up";
    boss->StartRoutine(boss->UseSkill(1));
    // At 2.1 s the burst is on; at 4.1 s, after the next run, its 2 s are over and the speed must
    // be back at the table's value exactly.
    Run(2.1, boss);
    EXPECT_TRUE(boss->movefaster);
    EXPECT_FLOAT_EQ(boss->moveSpeed, table + 10.f);
    Run(2.0, boss);
    EXPECT_FALSE(boss->movefaster);
    EXPECT_FLOAT_EQ(boss->moveSpeed, table);
}

TEST_F(BossTest, BossFiveShootsOrRaisesTheShieldForFiveSeconds) {
    EnemyBoss* boss = Spawn(15);
    Run(1.5, boss);
    boss->StartRoutine(boss->UseSkill(0));
    Run(0.1, boss);
    EXPECT_GE(Count("projectile fired"), 2) << "a fan from one of its two launchers";
    boss->StartRoutine(boss->UseSkill(1));
    Run(0.1, boss);
    EXPECT_TRUE(manager->Boss5Shield());
    EXPECT_TRUE(boss->shieldBubble->activeSelf()) << "the bubble shows the shield";
    // The checks fall at 0.1 s and 5.1 s after the start, on either side of the shield's end.
    Run(5.0, boss);
    EXPECT_FALSE(manager->Boss5Shield());
    EXPECT_FALSE(boss->shieldBubble->activeSelf());
}

TEST_F(BossTest, EachHurtCostsOnePointAndTheThirdKillsTheBossOnce) {
    EnemyBoss* boss = Spawn(11);
    Run(1.5, boss);
    ASSERT_EQ(boss->Hp(), 3) << "level 1's row";
    boss->ChangeToTakeDamageState();
    Run(0.3, boss);
    // The reaction takes between 0.3 s and 0.8 s: no point is lost at the first time, one is at
    // the second.
    EXPECT_EQ(boss->Hp(), 3) << "the point goes once the hurt reaction ends";
    Run(0.5, boss);
    EXPECT_EQ(boss->Hp(), 2);
    EXPECT_EQ(Count("boss hurt id=11 hp=2"), 1);
    EXPECT_EQ(boss->CurrentState(), State::MOVE);
    boss->ChangeToTakeDamageState();
    Run(0.8, boss);
    boss->ChangeToTakeDamageState();
    Run(0.8, boss);
    EXPECT_EQ(boss->Hp(), 0);
    EXPECT_EQ(Count("boss died id=11"), 1);
    // Hurts during the death animation change nothing.
    for (int i = 0; i < 3; ++i) {
        boss->ChangeToTakeDamageState();
        // The boss is dying and may be removed, so it is no longer passed to Run, which would read
        // its transform.
        Run(0.4);
    }
    // A raw pointer cannot tell that its object is gone; the Ref turns false when the boss is
    // destroyed. It has to be taken while the boss still exists.
    engine::Ref<EnemyBoss> ref(boss);
    Run(1.5);
    EXPECT_EQ(Count("boss died"), 1);
    EXPECT_EQ(Count("boss hurt"), 3);
    EXPECT_FALSE(ref) << "the dead boss is gone";
}

TEST_F(BossTest, AHurtCutsASkillOff) {
    EnemyBoss* boss = Spawn(15);
    Run(1.5, boss);
    boss->StartRoutine(boss->UseSkill(0));  // a shot, then 1 s
    // The skill was started by hand, so the state is set by hand too, to put the boss in the
    // middle of a skill when the hurt comes.
    boss->CurrentState(State::USE_SKILL);
    boss->ChangeToTakeDamageState();
    EXPECT_EQ(boss->CurrentState(), State::TAKE_DAMAGE);
    Run(0.8, boss);
    EXPECT_EQ(boss->CurrentState(), State::MOVE);
    EXPECT_EQ(boss->Hp(), boss->FullHp() - 1);
}

// A hurt cuts whatever the boss was doing and leaves nothing behind: a hurt during the reaction
// to the last one still costs its point, a cut bomb skill drops no bomb, a cut speed burst still
// ends 2 s after it began.
TEST_F(BossTest, AHurtCutsWhatTheBossDoesAndLeavesNothingBehind) {
    // One row of the table. Times count from the start of the skill, or from the first check of
    // the hit points when there is no skill. The hurts must be in rising order, because the loop
    // runs the gap between one and the next.
    struct Case {
        const char* name;
        int boss;
        int skill;                  // started at 0 s (-1: none)
        std::vector<double> hurts;  // seconds after the start
        double runFor;              // seconds after the start before the check
        int hpLost;
        int bombs;  // time bombs fired
        bool fastAtTheEnd;
    };
    const Case cases[] = {
        {"two hurts 0.3 s apart", 11, -1, {0.0, 0.3}, 1.5, 2, 0, false},
        {"three hurts 0.2 s apart", 11, -1, {0.0, 0.2, 0.4}, 1.5, 3, 0, false},
        {"a hurt after the bomb's marker", 13, 1, {1.5}, 4.0, 1, false},
        {"a hurt during the speed burst", 14, 1, {2.5}, 4.2, 1, false},
        {"the bomb skill uncut", 13, 1, {}, 4.0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so lines from the previous boss would otherwise be counted
        // again.
        trace.clear();
        EnemyBoss* boss = Spawn(c.boss);
        Run(1.5, boss);
        const int full = boss->Hp();
        if (c.skill >= 0) {
            boss->StartRoutine(boss->UseSkill(c.skill));
        }
        double t = 0.0;
        for (double at : c.hurts) {
            // Turns times since the start into gaps: hurts at 0, 0.2 and 0.4 s run for 0, 0.2 and
            // 0.2 s. The last run covers what is left until runFor.
            Run(at - t, boss);
            t = at;
            boss->ChangeToTakeDamageState();
        }
        Run(c.runFor - t, boss);
        EXPECT_EQ(full - boss->Hp(), c.hpLost);
        EXPECT_EQ(Count("boss hurt id="), c.hpLost);
        EXPECT_EQ(Count("projectile fired timebomb"), c.bombs);
        EXPECT_EQ(boss->movefaster, c.fastAtTheEnd);
        // Removes this boss and steps a few frames before the next case spawns its own under the
        // same manager.
        engine::Destroy(&boss->gameObject());
        Run(0.1);
    }
}

TEST_F(BossTest, AZombieRunningIntoTheBossHurtsItExceptUnderTheShield) {
    EnemyBoss* boss = Spawn(11, {0.f, 0.f, 8.f});
    // Disabling the component stops the boss's own behaviour, while its game object stays active
    // for the zombie to run into.
    boss->SetEnabled(false);  // stands still
    Run(0.2);
    GameObject* go = engine::Resources::Instantiate("Enemy/MonZom01", &manager->transform());
    auto* zombie = go->GetComponent<EnemyNormal>();
    // The same steps as in Spawn, then StartOperation, which sets the zombie going.
    manager->StartRoutine(zombie->LoadStuffs());
    zombie->Init(zombie->id, manager->identitynum++);
    zombie->StartOperation(false);
    // Puts the player at z = 30, behind the boss at z = 8, so that the boss is in the way of a
    // zombie coming from the origin.
    player->transform().SetPosition({0.f, 0.f, 30.f});
    // Waits at most 2 s and stops early once the zombie has been switched off.
    for (int i = 0; i < 120 && go->activeSelf(); ++i) {
        app.Step();
    }
    EXPECT_FALSE(go->activeSelf()) << "the zombie is caught";
    // The point is taken at the end of the hurt reaction, so the boss is enabled again and given 1
    // s to finish it: 3 becomes 2.
    boss->SetEnabled(true);
    Run(1.0, boss);
    EXPECT_EQ(boss->Hp(), 2);
}

}  // namespace
