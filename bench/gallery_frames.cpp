// A timed run of the gallery's load scene (500 extra primitives, 2,000 live particles) at
// 540 × 960 through the real window back end and renderer (offscreen unless a video driver
// is chosen). Each iteration is one whole frame, waited out on the GPU; the median and
// 99th-percentile frame times are reported as counters and printed at exit, with the C++
// heap allocations per frame (the GL driver's own are not counted).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/FrameStats.h"
#include "engine/app/WindowedBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/gallery/Gallery.h"

#include "AllocationCount.h"
#include "BenchWindow.h"

namespace {

void BM_GalleryLoadFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    std::string error;
    auto window = bench::OpenBenchWindow(error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::WindowedBackend& w = *window;
    engine::Application app(std::move(window));
    auto& renderer = app.AddModule<engine::Renderer>(w);
    renderer.SetFinishEachFrame(true);
    engine::gallery::RegisterScenes();
    app.LoadFirstScene("gallery-load");
    engine::Time::SetTargetFrameRate(-1);
    // Let the emitters fill up to their steady count before measuring.
    while (engine::Time::time() < 3.0) {
        app.Step();
    }
    engine::FrameStats measured(app.backend(), 0);
    const long long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        double start = app.backend().Now();
        app.Step();
        measured.Record((app.backend().Now() - start) * 1000.0);
    }
    const double allocationsPerFrame = static_cast<double>(g_allocations.load() - allocationsBefore) /
                                       static_cast<double>(state.iterations());
    int particles = 0;
    for (const engine::ParticleSystem* ps : engine::ParticleSystem::All()) {
        particles += ps->particleCount();
    }
    const engine::RenderStats& rs = renderer.stats();
    state.counters["median_ms"] = measured.median();
    state.counters["p99_ms"] = measured.p99();
    state.counters["objects"] = rs.objects;
    state.counters["particles"] = particles;
    state.counters["draw_calls"] = rs.drawCalls;
    state.counters["triangles"] = rs.triangles;
    state.counters["allocs_per_frame"] = allocationsPerFrame;
    std::printf(
        "gallery-load 540x960: %d objects, %d particles (%d billboards), %d draw calls, %d triangles, %.1f "
        "allocations a frame; %s\n",
        rs.objects, particles, rs.particles, rs.drawCalls, rs.triangles, allocationsPerFrame,
        measured.Summary().c_str());
}

BENCHMARK(BM_GalleryLoadFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // keep a chosen driver (x11 under Xvfb)
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
