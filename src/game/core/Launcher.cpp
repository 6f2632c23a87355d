/*
 * Turns the command line into LaunchOptions and runs the engine with them. Main parses first and
 * starts Run only if options came back; otherwise the outcome's exit code ends the program. Run
 * applies the process-wide settings (trace, data folder, random seed) before it creates the
 * application, then registers the scenes, loads the first one and loops until the application
 * stops. A one-line summary on stdout closes a completed run.
 */
#include "game/core/Launcher.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Paths.h"
#include "game/scenes/Scenes.h"

namespace game {
namespace {

// The options are bound by reference, so `o` must outlive the parse that fills it.
void Configure(CLI::App& app, LaunchOptions& o) {
    app.add_flag("--headless", o.headless, "Run without window or sound on a fixed 60 Hz clock");
    // The check turns away negative values, so the default -1 can only mean that no limit was
    // given; 0 is accepted.
    auto* frames = app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    auto* seconds = app.add_option("--seconds", o.seconds, "Stop after S seconds")->check(CLI::NonNegativeNumber);
    frames->excludes(seconds);
    app.add_option("--seed", o.seed, "Seed of the random source (repeatable runs)");
    app.add_option("--data-dir", o.dataDir, "Folder of the saved data");
    app.add_flag("--trace", o.trace, "Print one line per notable event on stdout");
    app.set_version_flag("--version", std::string("horde-runner ") + engine::AppInfo::Version());
}

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    LaunchOptions options;
    CLI::App app{"Horde Runner: drive, dodge the horde, rescue the survivors.", "horde-runner"};
    Configure(app, options);
    // CLI11 takes a vector of arguments in reverse order, as it consumes them from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "horde-runner: " << e.what() << "\n\n" << app.help();
        return {std::nullopt, 2};
    }
    return {options, 0};
}

int Run(const LaunchOptions& options) {
    engine::Trace::SetEnabled(options.trace);
    if (!options.dataDir.empty()) {
        engine::Paths::SetDataDirOverride(options.dataDir);
    }
    // Without --seed the clock picks one; the summary prints the seed used, so such a run can be
    // repeated by passing it back.
    std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    engine::Random::InitState(seed);

    if (!options.headless) {
        engine::Log::Warning("No window back end in this build yet; running headless");
    }
    engine::Application app(std::make_unique<engine::HeadlessBackend>());
    // Headless runs are silent; a windowed run falls back to silence when no device opens.
    app.AddModule<engine::AudioModule>(options.headless ? engine::AudioOutput::Silent
                                                        : engine::AudioOutput::Device);
    // The first scene is looked up by name, so the scenes must be registered before it is loaded.
    RegisterScenes();
    if (!app.LoadFirstScene("Initialize")) {
        engine::Log::Error("Can't load the first scene");
        return 1;
    }
    engine::Trace::Line("scene loaded {}", engine::SceneManager::ActiveSceneName());
    // The steady clock keeps the measured wall time right even if the system time is changed
    // during the run.
    auto start = std::chrono::steady_clock::now();
    std::int64_t frames = app.Run({options.frames, options.seconds});
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << fmt::format("horde-runner: {} frames, {:.2f} s game time, {:.3f} s wall, scene {}, seed {}", frames,
                             engine::Time::time(), wall, engine::SceneManager::ActiveSceneName(), seed)
              << std::endl;
    return 0;
}

int Main(int argc, char** argv) {
    // Skips the program name in argv[0], so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseOutcome outcome = ParseCommandLine(args);
    if (!outcome.options) {
        return outcome.exitCode;
    }
    return Run(*outcome.options);
}

}  // namespace game
