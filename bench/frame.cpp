// Cost of one frame with N objects, each with a state-machine component whose state has an
// Update handler and a routine that waits for the next frame.
#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/StateMachines.h"

namespace {

class Walker : public game::StateMachines {
    HORDE_STATES(Walker, WALK)

  public:
    float distance = 0.f;
    int ticks = 0;
    void OnAwake() override { CurrentState(STATE::WALK); }
    void WALK_Update() { distance += 0.1f; }
    engine::Routine WALK_EnterState() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

void BM_Frame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Application app;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("walker")->AddComponent<Walker>();
    }
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
