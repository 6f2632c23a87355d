// A timed, rendered play with a crowd on screen: survival at level 100, with a fixed seed, the
// built-in driver at the wheel and the player invincible, so the play runs on for the whole
// measurement. The level's own zombie cap keeps 10 to 14 zombies in play, so the benchmark
// raises it (for itself only) and fills the horde at the start: the zombies close in on the car
// and stay round it. Through the real window back end and renderer (offscreen unless a video
// driver is chosen), each frame waited out on the GPU: at 540 × 960, and at a phone's
// 1080 × 1920 in full, with the 3D passes at half size and with the scale chosen by the 60 fps
// budget (Args: window height, render scale in percent or 0 for the budget, crowd size or 0 for
// the level's cap).
// Prints the median, 99th percentile and worst frame, the median GPU time of each pass (from
// the driver's timer queries, where it has them), the main thread's CPU time a frame and the
// C++ heap allocations a frame (the GL driver's own are not counted).
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FrameStats.h"
#include "engine/app/WindowedBackend.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIModule.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerManager.h"
#include "game/app/GameSetup.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/play/PlayManager.h"

#include "AllocationCount.h"
#include "BenchWindow.h"

namespace {

using GD = game::GlobalDefines;

constexpr int kLevel = 100;
constexpr double kMinWarmUpSeconds = 8.0;  // the emitters fill up
constexpr int kCrowd = 120;
constexpr float kCrowdCarSpeed = 4.f;
constexpr double kMaxWarmUpSeconds = 20.0;  // zombies catch each other, so the horde may hover below it

// Zombies whose feet are inside the main camera's view.
int ZombiesOnScreen(const game::EnemyManager& enemies) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return 0;
    }
    int seen = 0;
    for (const auto& zombie : enemies._listEnemy) {
        if (!zombie || !zombie->activeInHierarchy()) {
            continue;
        }
        const engine::Vector3 v = camera->WorldToViewportPoint(zombie->transform().position());
        seen += v.z > 0.f && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f ? 1 : 0;
    }
    return seen;
}

double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_PlayWithCrowd(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    char pattern[] = "/tmp/horde-play-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern) ? pattern : "/tmp";
    engine::PreferenceStore::CloseCurrent();
    engine::Paths::SetDataDirOverride(dir);
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
    engine::Random::InitState(1234);

    std::string error;
    const int height = static_cast<int>(state.range(0));
    const int width = height * 9 / 16;
    const int scalePercent = static_cast<int>(state.range(1));
    const int crowd = static_cast<int>(state.range(2));
    auto window = bench::OpenBenchWindow(error, width, height);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::WindowedBackend& w = *window;
    engine::Application app(std::move(window));
    app.AddModule<engine::InputModule>();
    app.AddModule<engine::ui::UIModule>();
    engine::PhysicsWorld::AddTo(app);
    app.AddModule<engine::AudioModule>(engine::AudioOutput::Silent);
    app.AddModule<engine::PreferenceStoreModule>();
    auto& renderer = app.AddModule<engine::Renderer>(w);
    renderer.SetFinishEachFrame(true);
    const bool timed = renderer.SetTimePasses(true);
    if (scalePercent > 0) {
        renderer.renderScale().SetFixed(static_cast<float>(scalePercent) / 100.f);
    } else {
        renderer.renderScale().SetBudget(1000.f / 60.f);
    }
    game::GlobalData::LoadAllData();
    game::SetUpGame();
    game::PlayManager::SetLaunchPlay(GD::PLAY_MODE::SURVIVAL, kLevel);
    app.AddModule<game::AutoPlayer>(game::AutoPlayOptions{1000, false, false});
    app.LoadFirstScene("Initialize");
    while (!game::PlayManager::Instance() || !game::PlayManager::Instance()->IsPlayState()) {
        if (engine::Time::time() > 60.0) {
            state.SkipWithError("the play never started");
            return;
        }
        app.Step();
    }
    game::PlayManager::Instance()->_isInvincibilityMode = true;
    if (game::EnemyManager* enemies = game::EnemyManager::InstanceOrNull(); enemies && crowd > 0) {
        enemies->maxEnemyCount = crowd;
        // The car crawls, so the horde catches up with it and stays round it on screen.
        if (game::PlayerManager* players = game::PlayerManager::InstanceOrNull();
            players && players->CurrentPlayer()) {
            players->CurrentPlayer()->_tbplayer.moveSpeed = kCrowdCarSpeed;
        }
        for (int tries = 0; static_cast<int>(enemies->_listEnemy.size()) < crowd && tries < crowd * 20;
             ++tries) {
            enemies->InstantiateEnemy();
        }
    }
    // Frames are timed as fast as they go: no frame-rate cap.
    const double playStart = engine::Time::time();
    auto atCap = [] {
        const game::EnemyManager* enemies = game::EnemyManager::InstanceOrNull();
        return enemies && static_cast<int>(enemies->_listEnemy.size()) >= enemies->maxEnemyCount;
    };
    for (double played = 0.0; played < kMaxWarmUpSeconds && (played < kMinWarmUpSeconds || !atCap());
         played = engine::Time::time() - playStart) {
        engine::Time::SetTargetFrameRate(-1);
        app.Step();
    }

    engine::FrameStats measured(app.backend(), 0);
    const long long allocationsBefore = g_allocations.load();
    std::vector<engine::FrameStats> passes;
    for (int i = 0; i < engine::PassTimes::kCount; ++i) {
        passes.emplace_back(app.backend(), 0);
    }
    long long onScreen = 0;
    double cpu = 0.0;
    const double processCpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        engine::Time::SetTargetFrameRate(-1);
        const double start = app.backend().Now();
        const double cpuStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        app.Step();
        cpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
        measured.Record((app.backend().Now() - start) * 1000.0);
        if (const engine::PassTimes& times = renderer.passTimes(); times.measured) {
            for (int i = 0; i < engine::PassTimes::kCount; ++i) {
                passes[i].Record(times.ms[i]);
            }
        }
        if (const game::EnemyManager* enemies = game::EnemyManager::InstanceOrNull()) {
            onScreen += ZombiesOnScreen(*enemies);
        }
    }
    const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore;
    if (const char* shot = std::getenv("HORDE_BENCH_SCREENSHOT")) {
        renderer.SetKeepLastFrame(true);
        app.Step();
        renderer.SaveLastFrame(shot);
    }
    const auto frames = static_cast<double>(state.iterations());
    const double allocationsPerFrame = static_cast<double>(g_allocations.load() - allocationsBefore) / frames;
    const game::EnemyManager* enemies = game::EnemyManager::InstanceOrNull();
    const int zombies = enemies ? static_cast<int>(enemies->_listEnemy.size()) : 0;
    const int cap = enemies ? enemies->maxEnemyCount : 0;
    state.counters["median_ms"] = measured.median();
    state.counters["p99_ms"] = measured.p99();
    state.counters["worst_ms"] = measured.worst();
    state.counters["cpu_ms"] = cpu / frames * 1000.0;
    state.counters["all_threads_cpu_ms"] = processCpu / frames * 1000.0;
    state.counters["allocs_per_frame"] = allocationsPerFrame;
    state.counters["zombies"] = zombies;
    state.counters["on_screen"] = static_cast<double>(onScreen) / frames;
    state.counters["render_scale"] = renderer.renderScale().scale();
    std::string gpu = timed ? "GPU median" : "no GPU timer queries";
    for (int i = 0; timed && i < engine::PassTimes::kCount; ++i) {
        state.counters[std::string("gpu_") + engine::PassTimes::kNames[i] + "_ms"] = passes[i].median();
        char part[64];
        std::snprintf(part, sizeof part, " %s %.2f", engine::PassTimes::kNames[i], passes[i].median());
        gpu += part;
    }
    std::printf(
        "survival level %d at %dx%d, 3D at %.3f, %d zombies (cap %d), %.1f on screen: %s; %s ms; CPU a "
        "frame: main thread "
        "%.2f ms, all threads %.1f ms; %.1f allocations a frame\n",
        kLevel, width, height, renderer.renderScale().scale(), zombies, cap,
        static_cast<double>(onScreen) / frames, measured.Summary().c_str(), gpu.c_str(),
        cpu / frames * 1000.0, processCpu / frames * 1000.0, allocationsPerFrame);
    engine::PreferenceStore::CloseCurrent();
    engine::Paths::ClearDataDirOverride();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_PlayWithCrowd)
    ->Args({960, 100, kCrowd})
    ->Args({1920, 100, kCrowd})
    ->Args({1920, 50, kCrowd})
    ->Args({1920, 0, kCrowd})
    ->Args({1920, 100, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // keep a chosen driver (x11 under Xvfb)
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
