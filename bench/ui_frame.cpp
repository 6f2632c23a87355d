// Cost of the UI in one frame: fitting the canvases, the event system over the touches and the
// draw list of the gallery's UI page (about 150 objects: texts in four scripts, fills, icons,
// buttons, a scroll list and the joystick), with and without a finger dragging the joystick.
#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/render/gallery/UiPage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace {

struct UiPage {
    engine::Application app;
    engine::InputModule& input = app.AddModule<engine::InputModule>();
    engine::ui::UIModule& ui = app.AddModule<engine::ui::UIModule>();
    UiPage() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::gallery::BuildUiPage(app.scene());
        app.Step();
        ui.BuildDrawLists();  // glyphs rasterised once, outside the timing
    }
};

void BM_UiFrameIdle(benchmark::State& state) {
    UiPage page;
    for (auto _ : state) {
        page.app.Step();
        page.ui.BuildDrawLists();
    }
    state.counters["vertices"] = static_cast<double>(page.ui.screenDrawList().vertices.size());
    state.counters["commands"] = static_cast<double>(page.ui.screenDrawList().commands.size());
}
BENCHMARK(BM_UiFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_UiFrameDraggingJoystick(benchmark::State& state) {
    UiPage page;
    engine::Vector2 centre(0.f);
    engine::ScriptedInput::FindObjectCenter(engine::gallery::kUiPageJoystick, centre);
    page.input.script().Drag(centre, centre + engine::Vector2(40.f, 0.f), 2, false);
    page.app.Step();
    page.app.Step();
    float phase = 0.f;
    for (auto _ : state) {
        phase += 0.1f;
        page.input.script().MoveTo(centre + engine::Vector2(std::cos(phase), std::sin(phase)) * 60.f);
        page.app.Step();
        page.ui.BuildDrawLists();
    }
}
BENCHMARK(BM_UiFrameDraggingJoystick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
