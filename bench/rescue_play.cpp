// Cost of one whole frame of a rescue play while a human waits: the real play scene, headless,
// with every module of the game, the vehicle unhurt and no zombies. Arg 0: no human on the
// field; Arg 1: the human held 40 units ahead (its pointer shown and turned every frame);
// Arg 2: held 10 units ahead (pointer hidden). Reports heap allocations per frame and the share
// of frames that allocate at all.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/actors/rescue/FindMe.h"
#include "game/play/PlayManager.h"

#include "AllocationCount.h"
#include "HeadlessPlay.h"

namespace {

using GD = game::GlobalDefines;

constexpr int kWarmUpFrames = 60 * 5;

class RescuePlay {
  public:
    // Level 1 opens the tutorial.
    explicit RescuePlay(float ahead) : ahead_(ahead), play_(GD::PLAY_MODE::RESCUE, 2) {
        game::EnemyManager* enemies = game::EnemyManager::Instance();
        game::EscapeManager* escape = game::EscapeManager::Instance();
        if (!enemies || !escape || !play_.started()) {
            return;
        }
        enemies->maxEnemyCount = 0;
        for (int i = 0; i < 60 && engine::FindWithTag("FINDME") == nullptr; ++i) {
            play_.Step();
        }
        if (ahead_ <= 0.f) {
            escape->humanNeeds = 0;
            if (engine::GameObject* human = engine::FindWithTag("FINDME")) {
                engine::Destroy(human);
            }
        }
        for (int i = 0; i < kWarmUpFrames; ++i) {
            Step();
        }
        ok_ = (ahead_ <= 0.f) == (engine::FindWithTag("FINDME") == nullptr);
    }
    RescuePlay(const RescuePlay&) = delete;
    RescuePlay& operator=(const RescuePlay&) = delete;

    bool ok() const { return ok_; }
    void Step() {
        game::PlayManager* pm = game::PlayManager::Instance();
        game::Player* player = pm ? pm->player.get() : nullptr;
        if (pm) {
            pm->_isInvincibilityMode = true;
        }
        engine::GameObject* human = engine::FindWithTag("FINDME");
        if (human && player) {
            human->transform().SetPosition(player->transform().position() +
                                           engine::Vector3{0.f, 0.f, ahead_});
        }
        play_.Step();
    }

  private:
    float ahead_;
    bench::HeadlessPlay play_;
    bool ok_ = false;
};

void BM_RescuePlayFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const float ahead[] = {0.f, 40.f, 10.f};
    RescuePlay play(ahead[state.range(0)]);
    if (!play.ok()) {
        state.SkipWithError("the play did not start");
        return;
    }
    CountAllocationsPerFrame(state, [&] { play.Step(); });
}

BENCHMARK(BM_RescuePlayFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
