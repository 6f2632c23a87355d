// Cost of creating the whole table set from the shipped data files: reading the sixteen
// files, typing every row and building every index. The play scene does this on each load.
#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/tables/TableManager.h"
#include "game/data/tables/TableTemplates.h"

namespace {

void BM_CreateTableSet(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Application app;
    game::RegisterTableTemplates();
    for (auto _ : state) {
        engine::GameObject* set = game::TableManager::CreateTableSet();
        benchmark::DoNotOptimize(set);
        state.PauseTiming();
        engine::Scene::Current().Destroy(set);
        app.Step();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CreateTableSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
