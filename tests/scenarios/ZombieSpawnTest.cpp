// The enemy manager in a real play: the cap, reuse of zombies that leave play, dash groups,
// catches that score and the end of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/play/ScoreController.h"
#include "scenarios/GameHarness.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;
using GD = GlobalDefines;

namespace {

int ActiveZombies() {
    return static_cast<int>(engine::FindGameObjectsWithTag("ENEMY").size());
}

// The scene's player, or a stand-in that holds still at the origin when the scene has none.
engine::Transform& PlayerOrStandIn() {
    if (GameObject* player = engine::FindWithTag("Player")) {
        return player->transform();
    }
    GameObject* go = GameObject::Create("PlayerStandIn");
    go->SetTag("Player");
    go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(1.f);
    capsule->SetCenter({0.f, 1.1f, 0.f});
    return go->transform();
}

// A harness that goes straight into a play of `mode` at `level` and waits for the count-down.
// Without `horde` the level's opening horde is left out, so that only the spawn ticks bring
// zombies.
struct Play {
    explicit Play(GD::PLAY_MODE mode, int level, bool horde = false) {
        PlayManager::SetLaunchPlay(mode, level);
        game = std::make_unique<test::GameHarness>();
        EXPECT_TRUE(game->RunUntil([] { return PlayManager::Instance() != nullptr; }, 10.0));
        player = &PlayerOrStandIn();
        EXPECT_TRUE(game->RunUntil(
            [] {
                EnemyManager* m = EnemyManager::InstanceOrNull();
                return m && m->HasCurrentState() && m->CurrentState() == EnemyManager::STATE::CREATE;
            },
            10.0));
        manager = EnemyManager::Instance();
        if (!horde) {
            manager->startEnemyCount = 0;
        }
        EXPECT_TRUE(game->RunUntil([] { return GlobalData::isNowReadyToPlay; }, 10.0));
    }
    std::unique_ptr<test::GameHarness> game;
    engine::Transform* player = nullptr;
    EnemyManager* manager = nullptr;
};

TEST(ZombieSpawn, TheCapHoldsAndAZombieThatLeavesComesBackFarFromThePlayer) {
    Play play(GD::PLAY_MODE::MAIN, 2);
    ASSERT_NE(play.manager, nullptr);
    EnemyManager& m = *play.manager;
    m.maxEnemyCount = 10;
    m._enemyIDs = {9};  // the kind that is never caught, so the count stays put
    ASSERT_TRUE(play.game->RunUntil([] { return ActiveZombies() == 10; }, 15.0));
    play.game->RunSeconds(3.0);
    EXPECT_EQ(ActiveZombies(), 10);
    EXPECT_EQ(m._listEnemy.size(), 10u) << "at the cap a tick creates nothing";

    // One leaves play: the next tick puts the same object back, at least minDis away.
    engine::Ref<GameObject> leaver = m._listEnemy[3];
    leaver->GetComponent<EnemyNormal>()->FinishOperation();
    ASSERT_FALSE(leaver->activeSelf());
    Vector3 back{0.f};
    ASSERT_TRUE(play.game->RunUntil([&] { return leaver->activeSelf(); }, 1.5));
    back = leaver->transform().position();
    EXPECT_GE(engine::math::Distance(back, play.player->position()), m.minDis);
    EXPECT_EQ(m._listEnemy.size(), 10u) << "reused, not made anew";
    EXPECT_EQ(leaver->GetComponent<EnemyNormal>()->CurrentState(), Enemy::STATE::MOVE);

    // Every draw too close: the reuse attempt puts the zombie away again and nothing is made.
    leaver->GetComponent<EnemyNormal>()->FinishOperation();
    m.minDis = 1000.f;
    play.game->RunSeconds(3.0);
    EXPECT_FALSE(leaver->activeSelf());
    EXPECT_EQ(m._listEnemy.size(), 10u);
    EXPECT_FALSE(m.createMoreEnemy);
}

TEST(ZombieSpawn, DashGroupsComeNearThePlayerInTheMainModeAndCatchesScore) {
    Play play(GD::PLAY_MODE::MAIN, 3);  // dash zombies 16, groups of 2 to 3, charges of 1.5 to 2.5 s
    ASSERT_NE(play.manager, nullptr);
    const double ready = engine::Time::time();
    double firstGroup = -1.0;
    int groups = 0;
    engine::Ref<GameObject> lead;
    play.game->RunUntil(
        [&] {
            // The vehicle must outlive the 45 s, whatever the draws of the play before it.
            PlayManager::Instance()->_isInvincibilityMode = true;
            GameObject* now = play.manager->dashGameObject.get();
            if (now && now != lead.get()) {
                lead = now;
                ++groups;
                if (firstGroup < 0.0) {
                    firstGroup = engine::Time::time();
                }
                EXPECT_LE(engine::math::Distance(now->transform().position(), play.player->position()),
                          play.manager->rangedis + 1e-3f);
                EXPECT_GE(play.manager->dashCount, 2);
                EXPECT_LE(play.manager->dashCount, 3);
                EXPECT_EQ(static_cast<int>(play.manager->_listDashEnemy.size()), play.manager->dashCount);
                EXPECT_EQ(now->tag(), "ENEMY_DASH");
            }
            return false;
        },
        45.0);
    EXPECT_GE(groups, 3) << "a new group follows when the last one is gone";
    EXPECT_GE(firstGroup - ready, 3.0 - 1e-6) << "the first group waits 3 s";
    const std::regex size(R"(dash group of (\d+))");
    for (const auto& line : play.game->trace()) {
        std::smatch m;
        if (std::regex_search(line, m, size)) {
            const int n = std::stoi(m[1]);
            EXPECT_TRUE(n == 2 || n == 3) << line;
        }
    }
    EXPECT_GE(play.game->Count("zombie caught"), 1) << "zombies crash into each other round the player";
    EXPECT_GE(ScoreController::Instance()->Score(), 10 * play.game->Count("zombie caught"));
    EXPECT_LE(ActiveZombies(), play.manager->maxEnemyCount);
}

TEST(ZombieSpawn, TheOpeningHordeStandsAheadAtGoAndCountsTowardTheCap) {
    Play play(GD::PLAY_MODE::SURVIVAL, 2, true);
    ASSERT_NE(play.manager, nullptr);
    const EnemyManager& m = *play.manager;
    ASSERT_GT(m.startEnemyCount, m.maxEnemyCount) << "level 2 opens with more zombies than its cap";
    const Vector3 at = play.player->position();
    const Vector3 ahead = play.player->forward();
    ASSERT_TRUE(play.game->RunUntil([] { return ActiveZombies() > 0; }, 0.5));
    EXPECT_EQ(ActiveZombies(), m.startEnemyCount) << "all at once";
    EXPECT_EQ(play.game->Count("zombie horde of " + std::to_string(m.startEnemyCount)), 1);
    for (GameObject* z : engine::FindGameObjectsWithTag("ENEMY")) {
        const Vector3 to = z->transform().position() - at;
        const float d = engine::math::Magnitude(Vector3{to.x, 0.f, to.z});
        EXPECT_GE(d, EnemyManager::kHordeNear - 0.5f);  // the car has moved a frame or two
        EXPECT_LE(d, EnemyManager::kHordeFar + 0.5f);
        const float cosine = engine::math::Dot(Vector3{to.x, 0.f, to.z} / d, ahead);
        EXPECT_GE(cosine, std::cos(EnemyManager::kHordeHalfAngle * engine::math::kDeg2Rad) - 0.05f);
    }
    // No tick adds to the crowd while it stands above the cap (two spare for zombies that leave
    // in the tick's own frame), and the horde comes once.
    int framesAboveCap = 0;
    for (int f = 0; f < 180; ++f) {
        const int before = ActiveZombies();
        const int made = play.game->Count("zombie spawned") + play.game->Count("zombie reused");
        play.game->app().Step();
        if (before >= m.maxEnemyCount + 2) {
            ++framesAboveCap;
            EXPECT_EQ(play.game->Count("zombie spawned") + play.game->Count("zombie reused"), made) << f;
        }
    }
    EXPECT_GT(framesAboveCap, 60) << "the crowd lasts beyond the first tick";
    EXPECT_EQ(play.game->Count("zombie horde"), 1);
}

TEST(ZombieSpawn, AtTheEndOfTheGameZombiesStopAndNoneAreMade) {
    Play play(GD::PLAY_MODE::MAIN, 2);
    ASSERT_NE(play.manager, nullptr);
    ASSERT_TRUE(play.game->RunUntil([] { return ActiveZombies() >= 2; }, 10.0));
    PlayManager::Instance()->GameOver();
    play.game->RunSeconds(0.1);
    EXPECT_EQ(play.manager->CurrentState(), EnemyManager::STATE::NONE);
    std::vector<GameObject*> zombies = engine::FindGameObjectsWithTag("ENEMY");
    std::vector<Vector3> at;
    for (GameObject* z : zombies) {
        EXPECT_EQ(z->GetComponent<EnemyNormal>()->CurrentState(), Enemy::STATE::NONE);
        at.push_back(z->transform().position());
    }
    const std::size_t made = play.manager->_listEnemy.size();
    play.game->RunSeconds(0.8);
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        EXPECT_LT(engine::math::Distance(zombies[i]->transform().position(), at[i]), 0.5f);
    }
    EXPECT_EQ(play.manager->_listEnemy.size(), made);
}

}  // namespace
