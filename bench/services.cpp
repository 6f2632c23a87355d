// What the local services cost the frame that calls them: one analytics event appended to the
// JSON lines file, and one report to the local games service (its document rewritten through a
// temporary file, fsync and rename). Both run on the main thread at rare moments (a play's start
// and end, a video), never per frame. The data folder is under /tmp (or HORDE_BENCH_DIR).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "game/services/LocalAnalyticsAdapter.h"
#include "game/services/LocalGamesService.h"

namespace {

std::filesystem::path BenchDir(const char* name) {
    const char* base = std::getenv("HORDE_BENCH_DIR");
    std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") /
                                (std::string("horde-bench-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_AnalyticsEventAppended(benchmark::State& state) {
    const auto dir = BenchDir("analytics");
    engine::Paths::SetDataDirOverride(dir);
    engine::Application app;
    auto* adapter =
        engine::Scene::Current().CreateGameObject("Analytics")->AddComponent<game::LocalAnalyticsAdapter>();
    adapter->Initialize();
    for (auto _ : state) {
        adapter->LogCustomEvent("GamePlay", "PlayAnyStart", "Survival", "5", 0);
    }
    engine::Paths::ClearDataDirOverride();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsEventAppended)->Unit(benchmark::kMicrosecond);

void BM_GamesServiceScoreReported(benchmark::State& state) {
    const auto dir = BenchDir("games-service");
    game::LocalGamesService service(dir / game::LocalGamesService::kFileName);
    std::int64_t score = 0;
    for (auto _ : state) {
        service.ReportLeaderboardScore("leaderboard_score", ++score);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GamesServiceScoreReported)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
