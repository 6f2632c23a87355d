// Where the frames of a whole run come from in the browser: one frame per animation frame of the
// page. The loop is entered as an endless one: the call throws back to the page, and the callers'
// frames (the run's objects, which `done` uses) stay where they are on the stack. The exception
// handling on the way out hands their stack space back, so this records how deep the stack went
// and the page (web/storage.js, after main) keeps the stack below that for the rest of the run.
// When the run ends the loop stops and the page hears the exit status (Module.onGameEnded).
#include <emscripten.h>
#include <emscripten/stack.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct BrowserRun {
    Application* app = nullptr;
    RunLimits limits;
    std::function<int(std::int64_t)> done;
    std::int64_t frames = 0;
    double startTime = 0.0;
    bool over = false;
};

// clang-format off
EM_JS(void, horde_keep_stack_below, (unsigned pointer), {
    Module.hordeStackPin = pointer;
});
EM_JS(void, horde_run_ended, (int status), {
    if (Module.onGameEnded) {
        Module.onGameEnded(status);
    }
});
// clang-format on

}  // namespace

int Application::RunThen(const RunLimits& limits, const std::function<int(std::int64_t)>& done) {
    static BrowserRun run;
    run = BrowserRun{this, limits, done, 0, Time::unscaledTime(), false};
    horde_keep_stack_below(static_cast<unsigned>(emscripten_stack_get_current()));
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto& r = *static_cast<BrowserRun*>(arg);
            if (r.over) {
                return;
            }
            if (!r.app->LimitReached(r.limits, r.frames, r.startTime)) {
                r.app->Step();
                ++r.frames;
                return;
            }
            r.over = true;
            emscripten_cancel_main_loop();
            horde_run_ended(r.done(r.frames));
        },
        &run, 0, 1);
    return 0;  // not reached: the loop above was entered as an endless one
}

}  // namespace engine
