/*
 * Plays a recorded run back and checks it: input events go out frame by frame while the trace
 * lines that come in are compared with the recorded ones in order. Two cursors, one into the
 * events and one into the trace, only move forward, so frames must be asked for in rising order.
 * The first difference is kept as text and asks the application to quit. Verdict, called after the
 * run, turns that state into a message and an exit code.
 */
#include "game/replay/RunReplay.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace game {

// Events of earlier frames still waiting are delivered too: with events at frames 3, 3 and 5, a
// call for frame 4 appends both 3s and leaves the 5. `out` is added to, not cleared.
void RunReplay::EventsOf(std::int64_t frame, engine::InputEvents& out) {
    const auto& events = recording_.events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame) {
        out.push_back(events[nextEvent_].event);
        ++nextEvent_;
    }
}

void RunReplay::OnTraceLine(const std::string& line) {
    if (diverged()) {
        return;
    }
    // Added before the comparison, so the digest also covers lines past the end of a cut-short
    // recording; Verdict compares it only for complete ones.
    digest_.Add(line);
    const auto& expected = recording_.trace;
    if (nextLine_ >= expected.size()) {
        // A recording cut short (no end line) holds only the trace up to where it stopped.
        if (recording_.complete) {
            Diverge(fmt::format("the recording's trace has ended, the replay went on with \"{}\"", line));
        }
        return;
    }
    if (line != expected[nextLine_]) {
        Diverge(fmt::format("trace line {} differs:\n  recorded: {}\n  replayed: {}", nextLine_ + 1,
                            expected[nextLine_], line));
        return;
    }
    ++nextLine_;
}

void RunReplay::Diverge(std::string what) {
    // The prefix keeps this text non-empty, which is what diverged() tests.
    divergence_ = fmt::format("replay diverged at frame {}: {}", engine::Time::frameCount(), what);
    if (engine::Application* app = engine::Application::Current()) {
        app->Quit();
    }
}

int RunReplay::Verdict(std::int64_t framesRun, std::ostream& err) const {
    std::string problem = divergence_;
    // Holds for cut-short recordings too. With 10 recorded lines and 8 matched, nextLine_ is 8 and
    // the ninth line is quoted.
    if (problem.empty() && nextLine_ < recording_.trace.size()) {
        problem =
            fmt::format("replay diverged at frame {}: the replay ended, the recording goes on with \"{}\"",
                        framesRun, recording_.trace[nextLine_]);
    }
    if (problem.empty() && recording_.complete && framesRun != recording_.frames) {
        problem =
            fmt::format("replay diverged: it ran {} frames, the recording {}", framesRun, recording_.frames);
    }
    if (problem.empty() && recording_.complete && digest_.value() != recording_.digest) {
        problem = fmt::format("replay diverged: trace digest {:016x}, the recording says {:016x}",
                              digest_.value(), recording_.digest);
    }
    if (!problem.empty()) {
        err << "horde-runner: " << problem << "\n"
            << "horde-runner: when the game changed on purpose, record the run again (the regression plays "
               "in "
               "tests/replays: scripts/record-replays.sh)\n";
        return 1;
    }
    if (!recording_.complete) {
        err << fmt::format(
            "horde-runner: the recording was cut short at frame {}; what it holds replayed the same\n",
            recording_.frames);
    }
    return 0;
}

}  // namespace game
