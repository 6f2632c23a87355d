// Cost of one whole frame of a main-mode play with N zombies chasing the player's vehicle
// (the cap raised for the benchmark only): the real play scene, headless, with every module of
// the game. The zombies are of the kind that shakes off stuns, so the horde keeps its size
// while it crowds the car; the player is kept invincible so the play goes on. Reports the heap
// allocations per frame, the contact pairs and how many zombies are in play.
//
// "crush": zombies bump into each other and the car, are stunned and recover, as in play.
// "chase": a horde of a kind that does not growl, on a layer that touches nothing, so every
// frame is the steady chase alone (turn, sweep ahead, move, animate) with no contact events and
// no sounds; its allocations per frame are those of the play without zombies (N = 0: the UI's
// event pass and the saved score). Its times are not a play's: nothing keeps the ghosts apart,
// so they pile up on the car.
//
// "crush" and "chase" run the play as it is: pick-up items on the field, the fever gauge
// filling. "crush_plain" takes the items and the fever gauge out of the play before the
// warm-up, "crush_fever" keeps fever mode running for the whole measurement (the car rams the
// horde): the difference is what the items and fever cost a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/ui/UIModule.h"
#include "game/actors/enemy/Enemy.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/item/DropItemManager.h"
#include "game/app/GameSetup.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/play/FeverGuage.h"
#include "game/play/PlayManager.h"

#include "AllocationCount.h"
#include "HeadlessPlay.h"

namespace {

using GD = game::GlobalDefines;

// Long enough for the pools, the sound channels and every zombie's clips to be made: what is left
// is the steady frame.
constexpr int kWarmUpFrames = 600;
constexpr int kGhostLayer = 9;

enum class Extras { AsPlayed, Plain, Fever };

class HordePlay {
  public:
    HordePlay(int zombies, bool contacts, Extras extras = Extras::AsPlayed) : play_(GD::PLAY_MODE::MAIN, 2) {
        game::PlayManager* pm = game::PlayManager::Instance();
        manager_ = game::EnemyManager::Instance();
        if (!pm || !manager_ || !play_.started()) {
            return;
        }
        pm->_isInvincibilityMode = true;
        manager_->maxEnemyCount = zombies;
        using Kind = game::Enemy::ENEMYNORMAL;
        manager_->_enemyIDs = {static_cast<int>(contacts ? Kind::OLIVER : Kind::HUN)};
        for (int tries = 0; static_cast<int>(manager_->_listEnemy.size()) < zombies && tries < zombies * 20;
             ++tries) {
            manager_->InstantiateEnemy();
        }
        if (!contacts) {
            for (int layer = 0; layer < engine::layers::kCount; ++layer) {
                engine::Physics::IgnoreLayerCollision(kGhostLayer, layer);
            }
            for (const auto& zombie : manager_->_listEnemy) {
                zombie->SetLayer(kGhostLayer);
            }
        }
        if (extras == Extras::Plain) {
            for (engine::GameObject* item : engine::FindGameObjectsWithTag("ITEM")) {
                engine::Destroy(item);
            }
            if (game::DropItemManager* items = game::DropItemManager::InstanceOrNull()) {
                engine::Destroy(&items->gameObject());
            }
            if (game::FeverGuage* gauge = game::FeverGuage::Instance()) {
                engine::Destroy(&gauge->gameObject());
            }
        }
        for (int i = 0; i < kWarmUpFrames; ++i) {
            play_.Step();
        }
        if (extras == Extras::Fever) {
            if (game::FeverGuage* gauge = game::FeverGuage::Instance()) {
                gauge->fevertimeDuration = 1e6f;
            }
            pm->FeverModeState(true);
            play_.Step();
        }
        ok_ = true;
    }
    HordePlay(const HordePlay&) = delete;
    HordePlay& operator=(const HordePlay&) = delete;

    bool ok() const { return ok_; }
    void Step() { play_.Step(); }
    int InPlay() const { return static_cast<int>(engine::FindGameObjectsWithTag("ENEMY").size()); }
    std::size_t ContactPairs() const {
        engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
        return world ? world->contactPairCount() : 0;
    }

  private:
    bench::HeadlessPlay play_;
    game::EnemyManager* manager_ = nullptr;
    bool ok_ = false;
};

void BM_ZombieHordeFrame(benchmark::State& state, bool contacts, Extras extras = Extras::AsPlayed) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    HordePlay play(static_cast<int>(state.range(0)), contacts, extras);
    if (!play.ok()) {
        state.SkipWithError("the play did not start");
        return;
    }
    const long long before = g_allocations.load();
    for (auto _ : state) {
        play.Step();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / frames;
    state.counters["zombies"] = play.InPlay();
    state.counters["pairs"] = static_cast<double>(play.ContactPairs());
}

// 600 frames: ten seconds of play, the horde catching up with the car and crowding it.
BENCHMARK_CAPTURE(BM_ZombieHordeFrame, crush, true)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZombieHordeFrame, crush_plain, true, Extras::Plain)
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZombieHordeFrame, crush_fever, true, Extras::Fever)
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZombieHordeFrame, chase, false)
    ->Arg(100)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
