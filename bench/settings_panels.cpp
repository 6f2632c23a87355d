// What the settings and the tutorial cost: drawing a tutorial picture or a settings icon by code
// (done once per run, the first time it is shown), and opening and closing the pause menu in a
// running play as the game does it (one copy, reused) against loading a fresh copy each time.
#include <benchmark/benchmark.h>

#include "HeadlessPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/SpriteStore.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/UISettingPause.h"
#include "game/ui/play/UIPlayManager.h"

namespace {

using GD = game::GlobalDefines;

void DrawSprite(benchmark::State& state, const char* path) {
    bench::HeadlessPlay play(GD::PLAY_MODE::SURVIVAL, 2);  // registers the sprites as a run does
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        engine::ui::SpriteStore::ClearCache();
        benchmark::DoNotOptimize(engine::ui::SpriteStore::LoadSprite(path));
    }
}

void BM_DrawTutorialPicture(benchmark::State& state) {
    DrawSprite(state, "UI/TutorialImage/TutorialImg_NormalMode");
}
BENCHMARK(BM_DrawTutorialPicture)->Unit(benchmark::kMillisecond);

void BM_DrawSettingIcon(benchmark::State& state) {
    DrawSprite(state, "UI/OptionSprites/New_Icon_SFXOff");
}
BENCHMARK(BM_DrawSettingIcon)->Unit(benchmark::kMicrosecond);

// The pause menu opened and resumed (a frame after each), with the copy the play UI keeps or,
// with `reload`, with a fresh copy loaded at every opening and destroyed at every close.
void PauseMenu(benchmark::State& state, bool reload) {
    bench::HeadlessPlay play(GD::PLAY_MODE::SURVIVAL, 2);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    game::UIPlayManager* ui = game::UIPlayManager::Instance();
    for (auto _ : state) {
        ui->OpenSettingUIPause();
        for (int i = 0; i < 10 && !ui->IsPauseMenuShown(); ++i) {
            play.Step();  // a load may wait for its sounds
        }
        play.Step();
        if (!ui->IsPauseMenuShown()) {
            state.SkipWithError("the pause menu did not open");
            break;
        }
        ui->settingPause->ContinuePlay();
        // Game time stays still between the rounds, or the play would end in a few hundred.
        game::PlayManager::Instance()->Pause(true);
        if (reload) {
            engine::Destroy(&ui->settingPause->gameObject());
        }
        play.Step();
    }
}

void BM_PauseMenuReused(benchmark::State& state) {
    PauseMenu(state, false);
}
BENCHMARK(BM_PauseMenuReused)->Unit(benchmark::kMicrosecond);

void BM_PauseMenuReloaded(benchmark::State& state) {
    PauseMenu(state, true);
}
BENCHMARK(BM_PauseMenuReloaded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
