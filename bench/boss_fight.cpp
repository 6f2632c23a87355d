// Cost of one whole frame of a boss-mode play with the boss kept at skill range of the player's
// vehicle, so it uses a skill about every 4 s (shots, bombs, summons, bursts, the shield): the
// real play scene, headless, with every module of the game. The vehicle is kept unhurt so the
// play goes on, and no zombies come but those a boss summons. After a warm-up long enough for
// the boss's pools to fill, reports the heap allocations per frame, the share of frames that
// allocate at all, the skills used and the most projectiles in flight at once. Arg 0 is the
// same play with no boss.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/ui/UIModule.h"
#include "game/actors/enemy/Enemy.h"
#include "game/actors/enemy/EnemyBoss.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/projectile/ProjectileManager.h"
#include "game/content/BossTemplates.h"
#include "game/app/GameSetup.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/play/PlayManager.h"

#include "AllocationCount.h"
#include "HeadlessPlay.h"

namespace {

using GD = game::GlobalDefines;

constexpr int kWarmUpFrames = 60 * 20;

struct Seen {
    int skills = 0;
    int mostShotsInFlight = 0;
};

class BossPlay {
  public:
    // Level 1 opens the tutorial.
    explicit BossPlay(int bossId) : bossId_(bossId), play_(GD::PLAY_MODE::BOSS, 2) {
        game::PlayManager* pm = game::PlayManager::Instance();
        game::EnemyManager* manager = game::EnemyManager::Instance();
        if (!pm || !manager || !play_.started()) {
            return;
        }
        pm->_isInvincibilityMode = true;
        manager->maxEnemyCount = 0;
        // Boss 2's summons are of the kind that shakes off stuns, so they stay in play.
        manager->_enemyIDs = {static_cast<int>(game::Enemy::ENEMYNORMAL::OLIVER)};
        manager->_bossIDS = {bossId};
        pm->SetBossMode(bossId != 0);
        found_.reserve(256);
        for (int i = 0; i < kWarmUpFrames; ++i) {
            Step();
        }
        ok_ = bossId == 0 || engine::FindWithTag("ENEMYBOSS") != nullptr;
        seen_ = Seen{};
    }
    BossPlay(const BossPlay&) = delete;
    BossPlay& operator=(const BossPlay&) = delete;

    bool ok() const { return ok_; }
    const Seen& seen() const { return seen_; }
    // One frame, the boss first put 7 units beside the vehicle (within its skill range), the
    // vehicle kept unhurt.
    void Step() {
        game::PlayManager* pm = game::PlayManager::Instance();
        game::Player* player = pm ? pm->player.get() : nullptr;
        if (pm) {
            pm->_isInvincibilityMode = true;
        }
        engine::GameObject* boss = engine::FindWithTag("ENEMYBOSS");
        if (boss && player) {
            boss->transform().SetPosition(player->transform().position() + player->transform().right() * 7.f);
        }
        play_.Step();
        auto* actor = boss ? boss->GetComponent<game::EnemyBoss>() : nullptr;
        const bool ready = actor && actor->CurrentState() == game::Enemy::STATE::READY_SKILL;
        seen_.skills += ready && !wasReady_ ? 1 : 0;
        wasReady_ = ready;
        engine::Scene::Current().FindGameObjectsWithTag("Projectile", found_);
        seen_.mostShotsInFlight = std::max(seen_.mostShotsInFlight, static_cast<int>(found_.size()));
    }

  private:
    int bossId_;
    bench::HeadlessPlay play_;
    Seen seen_;
    bool wasReady_ = false;
    std::vector<engine::GameObject*> found_;
    bool ok_ = false;
};

void BM_BossFightFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    BossPlay play(static_cast<int>(state.range(0)));
    if (!play.ok()) {
        state.SkipWithError("the play did not start");
        return;
    }
    CountAllocationsPerFrame(state, [&] { play.Step(); });
    state.counters["skills"] = play.seen().skills;
    state.counters["most shots in flight"] = play.seen().mostShotsInFlight;
}

// 1200 frames: twenty seconds of fight, five or so skills.
BENCHMARK(BM_BossFightFrame)
    ->Arg(0)
    ->Arg(11)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

// What one pooled shot costs on its own, in the same warm play with no boss: taken from its pool,
// started, flown for a frame, finished, and a frame more (Arg 1). Arg 0 is the two frames alone,
// Arg 2 the same object only activated and deactivated, so the shot's own share is 1 minus 2.
void BM_PooledShot(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    BossPlay play(0);
    game::ProjectileManager* projectiles = game::ProjectileManager::Instance();
    const std::string name(game::content::kStraightShot);
    projectiles->StartRoutine(projectiles->LoadProjectile(0, name, 4));
    play.Step();
    if (!play.ok() || !projectiles->Pool(name)) {
        state.SkipWithError("the play did not start");
        return;
    }
    const bool shoot = state.range(0) != 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        game::Projectile* p = shoot ? projectiles->GetInactiveProjectile(name) : nullptr;
        if (p && state.range(0) == 2) {
            p->gameObject().SetActive(true);  // the object's activation alone
        } else if (p) {
            p->StartOperation(GD::OBJECT_TYPE::Enemy, engine::Vector3{0.f, 0.f, -300.f},
                              engine::Quaternion{1.f, 0.f, 0.f, 0.f}, GD::ProjectileDelivery{1.f, 0.f, 0.f});
        }
        play.Step();
        if (p && state.range(0) >= 2) {
            p->gameObject().SetActive(false);
        } else if (p) {
            p->FinishOperation();
        }
        play.Step();
    }
    state.counters["allocs/iteration"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PooledShot)->Arg(0)->Arg(1)->Arg(2)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
