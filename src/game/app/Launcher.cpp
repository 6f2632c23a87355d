/*
 * Takes the game from its command line to an exit code. Main parses the arguments into
 * LaunchOptions and sets the log level, then Run picks a content check, a replay or a plain run. A
 * replay rebuilds the options of the recorded run and goes through the same RunGame as a plain
 * run, so both share one start order: data folder, seed, screen, clock, modules, saved data, first
 * scene. In RunGame that order matters, because later steps read what earlier ones set. Refused
 * input gives exit code 2.
 */
#include "game/app/Launcher.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/FrameClockBackend.h"
#include "engine/app/FrameStats.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/WindowedBackend.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/InputModule.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/gallery/Gallery.h"
#include "game/app/CommandLineValues.h"
#include "game/app/GameSetup.h"
#include "game/app/Scenes.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/DateTime.h"
#include "game/core/GlobalData.h"
#include "game/data/tables/ContentCheck.h"
#include "game/data/tables/TableTemplates.h"
#include "game/play/PlayManager.h"
#include "game/replay/RecordedRun.h"
#include "game/replay/RunRecorder.h"
#include "game/replay/RunReplay.h"
#include "game/services/AdsStandIn.h"

namespace game {
namespace {

// A flag whose value is read by `read` (which throws CLI::ValidationError with the reason).
template <class Read>
CLI::Option* ValueFlag(CLI::App& app, const std::string& name, const char* type, Read read,
                       const std::string& description) {
    // The callback owns copies of name and read, because it runs while the command line is parsed,
    // after this function has returned. Whatever read itself refers to must still exist then.
    return app
        .add_option_function<std::string>(
            name, [name, read](const std::string& text) { read(name, text); }, description)
        ->type_name(type);
}

// A flag naming a file, folder or scene: its value may not be empty ("--record \"\"" is refused,
// as "--record=" is, rather than quietly doing nothing).
CLI::Option* TextFlag(CLI::App& app, const std::string& name, const char* type, std::string& target,
                      std::string_view what, const std::string& description) {
    return ValueFlag(
        app, name, type,
        [&target, what](const std::string& flag, const std::string& text) {
            // RequireText throws on an empty value, so target keeps its earlier content. The
            // callback holds what as a view, so it must be a literal or other text that outlives
            // the parse.
            RequireText(flag, text, what);
            target = text;
        },
        description);
}

// Declares the flags and ties them to o by reference, so o must outlive the parse. The range
// checks run inside the callbacks, and their ValidationError reaches ParseCommandLine as a parse
// error.
void Configure(CLI::App& app, LaunchOptions& o) {
    app.add_flag("--headless", o.headless, "Run without window or sound on a fixed 60 Hz clock");
    auto* frames = ValueFlag(
        app, "--frames", "N",
        [&o](const std::string& flag, const std::string& text) {
            o.frames = ReadWholeNumber(flag, text, 0, INT64_MAX);
        },
        "Stop after N frames");
    auto* seconds = ValueFlag(
        app, "--seconds", "S",
        [&o](const std::string& flag, const std::string& text) {
            o.seconds = ReadFiniteNumber(flag, text, 0.0);
        },
        "Stop after S seconds");
    // CLI11 makes an exclusion work both ways, so either order of the two flags is refused.
    frames->excludes(seconds);
    ValueFlag(
        app, "--seed", "N",
        [&o](const std::string& flag, const std::string& text) {
            // The upper limit of UINT32_MAX is what makes the narrowing cast lossless.
            o.seed = static_cast<std::uint32_t>(ReadWholeNumber(flag, text, 0, UINT32_MAX));
        },
        "Seed of the random source (repeatable runs)");
    TextFlag(app, "--data-dir", "DIR", o.dataDir, "folder name", "Folder of the saved data");
    app.add_flag("--trace", o.trace, "Print one line per notable event on stdout");
    app.add_flag("--verbose", o.verbose, "Print every log line on stderr, not only warnings and errors");
    TextFlag(app, "--screenshot", "FILE", o.screenshot, "file name",
             "Write the last frame to FILE as PNG (needs a window)");
    app.add_option_function<std::string>(
        "--window",
        [&o](const std::string& text) {
            if (!ParseWindowSize(text, o.windowWidth, o.windowHeight)) {
                throw CLI::ValidationError("--window", "expects WxH, for example 540x960");
            }
        },
        "Window size in pixels, WxH");
    app.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 or Alt+Enter toggles)");
    ValueFlag(
        app, "--render-scale", "S",
        [&o](const std::string& flag, const std::string& text) {
            if (text == "auto") {
                // Zero stands for auto. RunGame takes a value above 0 as a fixed scale, 0 as a
                // frame time budget, and a negative one as a budget for large windows only.
                o.renderScale = 0.f;
                return;
            }
            const double s = ReadFiniteNumber(flag, text, engine::RenderScale::kMinScale);
            if (s > 1.0) {
                throw CLI::ValidationError(flag, "expects a scale from 0.25 to 1, or auto");
            }
            o.renderScale = static_cast<float>(s);
        },
        "Draw the 3D view at S (0.25 to 1) of the window's size, or 'auto' for 60 fps (the default in "
        "windows "
        "of 1.5 million pixels and more); the UI stays full size");
    std::string scenes;
    for (std::string_view name : ShowcaseScenes()) {
        scenes += (scenes.empty() ? "" : ", ") + std::string(name);
    }
    TextFlag(app, "--scene", "NAME", o.scene, "scene name", "Start in another scene: " + scenes);
    app.add_flag("--check-content", o.checkContent, "Check the data tables and list every problem");
    // These names must match kModes in StartPlayOf. A name accepted here but absent there would
    // start no play and give no message.
    auto* mode = app.add_option("--mode", o.mode, "Start a play of this mode")
                     ->check(CLI::IsMember({"survival", "dash", "rescue", "boss", "main"}));
    ValueFlag(
        app, "--level", "N",
        [&o](const std::string& flag, const std::string& text) {
            o.level = static_cast<int>(ReadWholeNumber(flag, text, 1, 100));
        },
        "With --mode: stage level of that play (default: the saved level)")
        ->needs(mode);
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "Let the built-in driver play");
    app.add_flag("--autoplay-continue", o.autoplayContinue,
                 "With --autoplay: the driver takes the continue offer")
        ->needs(autoplay);
    app.add_flag("--autoplay-lobby", o.autoplayLobby, "With --autoplay: the driver goes home after each play")
        ->needs(autoplay);
    ValueFlag(
        app, "--plays", "N",
        [&o](const std::string& flag, const std::string& text) {
            o.plays = static_cast<int>(ReadWholeNumber(flag, text, 0, INT32_MAX));
        },
        "With --autoplay: finished plays before the run ends (0: never)")
        ->needs(autoplay);
    app.add_option(
           "--ads", o.ads,
           "How the stand-in ads answer a rewarded video: finish (default), skip, fail, notloaded, none")
        ->check(CLI::IsMember({"finish", "skip", "fail", "notloaded", "none"}));
    auto* record = TextFlag(app, "--record", "FILE", o.record, "file name",
                            "Write the run to FILE, to be played back with --replay");
    auto* input =
        TextFlag(app, "--input", "FILE", o.input, "file name", "Play the taps and keys of the script FILE");
    auto* replay = TextFlag(app, "--replay", "FILE", o.replay, "file name",
                            "Play the recorded run FILE back (with --headless or in a window) and check "
                            "that its trace comes out the same");
    // A replay takes everything that shaped the run from its file.
    for (CLI::Option* shaping : {record, input, frames, seconds, mode, autoplay, app.get_option("--seed"),
                                 app.get_option("--data-dir"), app.get_option("--scene")}) {
        // Flags that need --mode or --autoplay, such as --level and --plays, are shut out along
        // with them.
        replay->excludes(shaping);
    }
    app.set_version_flag("--version", std::string("horde-runner ") + engine::AppInfo::Version());
}

// The backend owns the window, and window is a plain pointer to the same object, null in a
// headless run. Moving the unique_ptr or wrapping it in a frame clock leaves the object in place,
// so the pointer stays good as long as the final owner lives.
struct Screen {
    std::unique_ptr<engine::Backend> backend;
    engine::WindowedBackend* window = nullptr;
};

// The back end the options ask for; none (after saying why) when no window can be opened.
std::optional<Screen> OpenScreen(const LaunchOptions& options) {
    Screen screen;
    if (options.headless) {
        // Ctrl+C or a SIGTERM ends a headless run as its frame limit would (a window hears them
        // as the platform's quit).
        engine::QuitSignals::Install();
        screen.backend = std::make_unique<engine::HeadlessBackend>();
        return screen;
    }
    engine::WindowOptions w;
    // ParseWindowSize accepts no side below 1, so a width above 0 means that a size was given.
    if (options.windowWidth > 0) {
        w.width = options.windowWidth;
        w.height = options.windowHeight;
        w.sizeGiven = true;
    }
    w.fullscreen = options.fullscreen;
    std::string error;
    auto window = engine::WindowedBackend::Create(w, &error);
    if (!window) {
        std::cerr
            << "horde-runner: " << error
            << "\n(run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a display)\n";
        return std::nullopt;
    }
    // The pointer has to be taken before the move on the next line empties window.
    screen.window = window.get();
    screen.backend = std::move(window);
    return screen;
}

}  // namespace

// --mode and --level: the run's first play is of that mode (and level), straight from the lobby.
static void StartPlayOf(const std::string& mode, int level) {
    using GD = GlobalDefines;
    static const std::pair<const char*, GD::PLAY_MODE> kModes[] = {
        {"survival", GD::PLAY_MODE::SURVIVAL}, {"dash", GD::PLAY_MODE::DASH},
        {"rescue", GD::PLAY_MODE::RESCUE},     {"boss", GD::PLAY_MODE::BOSS},
        {"main", GD::PLAY_MODE::MAIN},
    };
    for (auto [name, value] : kModes) {
        // Both the global play mode and the play manager's launch play are set, so the two agree
        // on the mode.
        if (mode == name) {
            GlobalData::playMode = value;
            PlayManager::SetLaunchPlay(value, level);
        }
    }
}

std::span<const std::string_view> ShowcaseScenes() {
    // The array is static, so the returned span stays valid after the call. Configure lists these
    // names in the help of --scene.
    static constexpr std::string_view kScenes[] = {"gallery",
                                                   "gallery-ui",
                                                   "gallery-load",
                                                   "vehicles",
                                                   "horde",
                                                   "bosses",
                                                   "rescue",
                                                   "items",
                                                   "preview-lobby",
                                                   "preview-video",
                                                   "preview-video-fail",
                                                   "preview-achievements",
                                                   "preview-leaderboard"};
    return kScenes;
}

// Reads a size such as "540x960" and answers false for anything else, leaving width and height as
// they were.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    // A character is needed on both sides of the x: "x960" fails on x == 0, and "540x" fails
    // because 3 + 1 reaches the length of 4.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) {
        return false;
    }
    auto number = [](const std::string& part, int& out) {
        // Digits only and five at most, so std::stoi cannot throw. This also refuses a second
        // separator: in "540x960x2" the part after the first x is "960x2". A number like 99999
        // gets through here and fails the range check below.
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        out = std::stoi(part);
        return out >= 1 && out <= 16384;
    };
    int w = 0;
    int h = 0;
    // Both halves are read into locals first, so a bad height does not leave the caller with a new
    // width.
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

// Returns the options, or none together with the exit code to end with: 0 after help or version, 2
// after an error. The messages are already printed by then.
ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    LaunchOptions options;
    CLI::App app{"Horde Runner: drive, dodge the horde, rescue the survivors.", "horde-runner"};
    Configure(app, options);
    // CLI11 takes the arguments of a vector from its back, so they are handed over in reverse.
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
        // One line that says what is wrong; --help has the rest.
        std::cerr << "horde-runner: " << e.what() << " (--help lists the flags)\n";
        return {std::nullopt, 2};
    }
    // Taken from the arguments in their original order. A recording stores them, and RunReplayFile
    // parses them again.
    options.shapingArgs = ShapingArguments(args);
    return {options, 0};
}

namespace {

// Every trace line also goes to the recorder or the replay's check.
void TraceToRecorder(const std::string& line, void* recorder) {
    // The untyped pointer must be the very RunRecorder that RunGame handed to SetListener.
    static_cast<RunRecorder*>(recorder)->AddTraceLine(line);
}
void TraceToReplay(const std::string& line, void* replay) {
    static_cast<RunReplay*>(replay)->OnTraceLine(line);
}

// Waits for the last save to reach the disk. When it did not, says so on stderr (the player was
// told on screen while it happened) and answers false.
bool ProgressSaved() {
    // With no store open there is nothing to flush, which counts as saved.
    engine::PreferenceStore* store = engine::PreferenceStore::CurrentIfOpen();
    if (!store || store->Flush()) {
        return true;
    }
    std::cerr << "horde-runner: the progress of this run could not be saved (" << store->SaveProblem()
              << "); the saved data keeps its last good state\n";
    return false;
}

// Plays one run to its end and returns the exit code. replay and recorded go together: a plain run
// passes null for both, and a replay must pass both, since recorded is read without a check. The
// replay object must outlive this call.
int RunGame(const LaunchOptions& options, RunReplay* replay, const RecordedSetup* recorded) {
    const bool recording = !options.record.empty();
    // Recording and replaying need the trace lines even without --trace, so tracing is switched on
    // for them, while the echo follows the flag alone.
    engine::Trace::SetEnabled(options.trace || recording || replay);
    engine::Trace::SetEcho(options.trace);
    // Comes before the first use of DataDir, so that the lock below is taken on the chosen folder.
    if (!options.dataDir.empty()) {
        engine::Paths::SetDataDirOverride(options.dataDir);
    }
    // One copy of the game per data folder, for the whole run: two would each write their own
    // progress over the other's. A folder that cannot be locked because it cannot be written is
    // no reason to stop: the saves fail too, and that is shown to the player.
    engine::DataFolderLock::Outcome folder = engine::DataFolderLock::Take(engine::Paths::DataDir());
    // Three outcomes are told apart: a folder in use ends the run, a folder that can't be locked
    // gives a warning, and a lock taken is held by the local folder until this function returns.
    if (folder.inUse) {
        std::cerr << "horde-runner: the data folder " << engine::Paths::DataDir().string()
                  << " is in use: " << folder.problem
                  << "; close it first, or start with another --data-dir\n";
        return 2;
    }
    if (!folder.lock) {
        engine::Log::Warning("Launcher: can't lock the data folder ({0}); going on without the lock",
                             folder.problem);
    }
    // Without --seed the clock supplies one. The closing summary prints the seed, so such a run
    // can be repeated with --seed.
    std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    engine::Random::InitState(seed);
    engine::InputRecording script;
    // The script is read before the window opens, so a bad file ends the run early. Its steps wait
    // in script until the input module exists.
    if (!options.input.empty()) {
        std::string error;
        if (!ReadRunFile(options.input, RunFile::InputScript, script, error)) {
            std::cerr << "horde-runner: --input " << error << "\n";
            return 2;
        }
    }

    if (options.headless && !options.screenshot.empty()) {
        std::cerr << "horde-runner: --screenshot needs a window; --headless has no GL to draw with\n";
        return 2;
    }
    std::optional<Screen> screen = OpenScreen(options);
    if (!screen) {
        return 1;
    }
    // Recorded and replayed runs keep their clocks to the frames, and the dates to the run.
    RecordedSetup setup;
    if (replay) {
        setup = *recorded;
        // The frame clock's callback keeps a reference to this recording, which is owned by the
        // replay and therefore outlives the application. Each frame then advances by its recorded
        // delta.
        const engine::InputRecording& r = replay->recording();
        screen->backend = std::make_unique<engine::FrameClockBackend>(
            std::move(screen->backend), [&r](std::int64_t frame) { return r.DeltaOf(frame); },
            setup.screenWidth, setup.screenHeight);
        DateTime::PinClock(setup.clockStart, setup.utcOffset);
    } else if (recording) {
        // The real back end is wrapped first, and the recorded screen size is then read through
        // the wrapper.
        screen->backend = std::make_unique<engine::FrameClockBackend>(std::move(screen->backend));
        setup.seed = seed;
        setup.args = options.shapingArgs;
        setup.screenWidth = screen->backend->screenWidth();
        setup.screenHeight = screen->backend->screenHeight();
        setup.headless = options.headless;
        setup.clockStart = DateTime::SystemUnixSeconds();
        setup.utcOffset = DateTime::SystemUtcOffset();
        // The clock is pinned to the values just stored in setup, so the recorded run and its
        // replay count from the same start.
        DateTime::PinClock(setup.clockStart, setup.utcOffset);
    }
    // The application owns the back end from here on and screen->backend is empty. Later code
    // reaches it through app.backend() or screen->window.
    engine::Application app(std::move(screen->backend));
    engine::FrameStats* stats = nullptr;
    engine::Renderer* renderer = nullptr;
    if (screen->window) {
        // Frame times as they really were, not as the frame clock tells them.
        auto* frameClock = dynamic_cast<engine::FrameClockBackend*>(&app.backend());
        stats = &app.AddModule<engine::FrameStats>(frameClock ? frameClock->inner() : app.backend());
        renderer = &app.AddModule<engine::Renderer>(*screen->window);
        // The last frame is kept only when a screenshot will be saved from it at the end.
        renderer->SetKeepLastFrame(!options.screenshot.empty());
        // One frame at 60 per second, about 16.7 ms.
        constexpr float kBudgetMs = 1000.f / 60.f;
        if (options.renderScale > 0.f) {
            renderer->renderScale().SetFixed(options.renderScale);
        } else if (options.renderScale == 0.f) {
            renderer->renderScale().SetBudget(kBudgetMs);
        } else {
            renderer->renderScale().SetBudgetForLargeWindows(kBudgetMs);
        }
    }
    // Headless runs are silent; a windowed run falls back to silence when no device opens.
    auto& input =
        AddRunModules(app, options.headless ? engine::AudioOutput::Silent : engine::AudioOutput::Device);
    if (screen->window) {
        input.ListenTo(*screen->window);
    }
    if (recording) {
        // The saved data as the run found it, before the game reads (or first writes) it.
        auto& recorder = app.AddModule<RunRecorder>();
        std::string error;
        if (!recorder.Open(options.record, RecordingHeader(setup), error)) {
            std::cerr << "horde-runner: --record " << error << "\n";
            return 2;
        }
        input.SetObserver(&recorder);
        engine::Trace::SetListener(&TraceToRecorder, &recorder);
    }
    if (replay) {
        input.SetSource(replay);
        engine::Trace::SetListener(&TraceToReplay, replay);
    }
    // Without --input no script was read into these steps. With it, they go to the input module
    // before the first scene loads.
    QueueSteps(script.steps, input.script());
    // The saved documents are read (and on a first start written) before the first scene.
    PrepareRun();
    if (std::optional<AdsAnswer> ads = AdsStandIn::Parse(options.ads)) {
        AdsStandIn::SetAnswer(*ads);
    }
    if (!options.mode.empty()) {
        StartPlayOf(options.mode, options.level);
    }
    if (options.autoplay) {
        app.AddModule<AutoPlayer>(
            AutoPlayOptions{options.plays, options.autoplayContinue, options.autoplayLobby});
    }
    engine::gallery::RegisterScenes();
    const std::string first = options.scene.empty() ? "Initialize" : options.scene;
    // Checked only now because the scenes come from two places: PrepareRun registers the game's
    // own and the call above adds the gallery's. An earlier check would refuse valid names.
    if (!engine::SceneManager::IsRegistered(first)) {
        std::cerr << "horde-runner: no scene named \"" << first << "\"\n";
        return 2;
    }
    if (!app.LoadFirstScene(first)) {
        engine::Log::Error("Can't load the first scene");
        return 1;
    }
    // The first scene has loaded before the subscription below exists, so its trace line is
    // written by hand.
    engine::Trace::Line("scene loaded {}", engine::SceneManager::ActiveSceneName());
    engine::SceneManager::sceneLoaded().Subscribe(
        [](const std::string& name) { engine::Trace::Line("scene loaded {}", name); });
    auto start = std::chrono::steady_clock::now();
    // The callback receives the number of frames run, prints the summary and decides the exit
    // code. It captures locals by reference, which works because RunThen is called while they are
    // still alive.
    return app.RunThen({options.frames, options.seconds}, [&](std::int64_t frames) {
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << fmt::format(
                         "horde-runner: {} frames, {:.2f} s game time, {:.3f} s wall, scene {}, seed {}",
                         frames, engine::Time::time(), wall, engine::SceneManager::ActiveSceneName(), seed)
                  << std::endl;
        if (stats) {
            std::cout << "horde-runner: " << stats->Summary() << std::endl;
        }
        // The save is flushed before the returns below, so a run ended by a signal or a failed
        // screenshot has also waited for its progress. The result itself counts last.
        const bool saved = ProgressSaved();
        if (const int signal = engine::QuitSignals::Received()) {
            std::cerr << "horde-runner: " << (signal == SIGINT ? "SIGINT" : "SIGTERM")
                      << " received; the run ended after frame " << frames << "\n";
            // The shell's usual code for a signal: SIGINT is 2 and gives 130, SIGTERM is 15 and
            // gives 143.
            return 128 + signal;
        }
        if (renderer && !options.screenshot.empty() && !renderer->SaveLastFrame(options.screenshot)) {
            return 1;
        }
        const int verdict = replay ? replay->Verdict(frames, std::cerr) : 0;
        // A replay's nonzero verdict wins over a failed save. With a verdict of 0 the save decides
        // between 0 and 1.
        return verdict != 0 ? verdict : saved ? 0 : 1;
    });
}

// --replay: the recorded run's own command line, seed, screen, clock and saved data (in a fresh
// folder), shown as this command line asks.
int RunReplayFile(const LaunchOptions& options) {
    engine::InputRecording recording;
    RecordedSetup setup;
    std::string error;
    if (!ReadRunFile(options.replay, RunFile::Recording, recording, error)) {
        std::cerr << "horde-runner: --replay " << error << "\n";
        return 2;
    }
    if (!ReadSetup(recording, setup, error)) {
        std::cerr << "horde-runner: --replay " << options.replay << ": " << error << "\n";
        return 2;
    }
    // The stored arguments go through the same parser as a typed command line. No options come
    // back if a flag or value is not accepted, and the replay stops there.
    ParseOutcome recorded = ParseCommandLine(setup.args);
    if (!recorded.options) {
        std::cerr << "horde-runner: --replay " << options.replay
                  << ": its command line does not parse here\n";
        return 2;
    }
    // Starts from the recorded options. What only affects the showing is then taken from the
    // current command line, and what shapes the run from the recording.
    LaunchOptions run = *recorded.options;
    run.headless = options.headless;
    run.trace = options.trace;
    run.screenshot = options.screenshot;
    run.renderScale = options.renderScale;  // how it is drawn, not what happens
    // The window takes the recorded size, which fullscreen would override.
    run.fullscreen = false;
    run.windowWidth = setup.screenWidth;
    run.windowHeight = setup.screenHeight;
    run.seed = setup.seed;
    // The recorded frame count ends the replay, and a time limit from the recorded arguments is
    // overwritten.
    run.frames = recording.frames;
    run.seconds = -1.0;
    // Must run before the recording is moved into the replay below, as must the read of its frame
    // count.
    const std::filesystem::path dir = MakeReplayDataDir(recording, error);
    if (dir.empty()) {
        std::cerr << "horde-runner: --replay " << error << "\n";
        return 1;
    }
    run.dataDir = dir.string();
    int code = 0;
    {
        RunReplay replay(std::move(recording));
        code = RunGame(run, &replay, &setup);
        // The trace still points at replay, which is destroyed at the end of this block. A later
        // trace line would otherwise reach a dead object.
        engine::Trace::SetListener(nullptr, nullptr);
    }
    // The store is closed before its folder is deleted, so that it no longer works on files that
    // are going away.
    engine::PreferenceStore::CloseCurrent();
    std::error_code ec;
    // The error_code form does not throw on a failed deletion, and the replay's own exit code is
    // returned regardless.
    std::filesystem::remove_all(dir, ec);
    return code;
}

}  // namespace

// Picks the level in order of weight: --verbose first, then HORDE_LOG, then warnings. An unset or
// empty variable is passed over silently. A word that ParseLevel does not know fills problem and
// falls back to warnings, so the caller can report it.
engine::LogLevel ConsoleLogLevel(bool verbose, const char* horde_log, std::string& problem) {
    problem.clear();
    if (verbose) {
        return engine::LogLevel::Debug;
    }
    if (horde_log && *horde_log) {
        if (std::optional<engine::LogLevel> level = engine::Log::ParseLevel(horde_log)) {
            return *level;
        }
        problem = fmt::format(
            "HORDE_LOG={} is not one of debug, info, warning, error; showing warnings and errors", horde_log);
    }
    return engine::LogLevel::Warning;
}

int Run(const LaunchOptions& options) {
    // The content check wins over the other flags and returns before a data folder is locked or a
    // window opened.
    if (options.checkContent) {
        return RunContentCheck(std::cout);
    }
    if (!options.replay.empty()) {
        return RunReplayFile(options);
    }
    return RunGame(options, nullptr, nullptr);
}

int Main(int argc, char** argv) {
    // argv[0] is the program's name and is left out, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseOutcome outcome = ParseCommandLine(args);
    if (!outcome.options) {
        return outcome.exitCode;
    }
    std::string problem;
    engine::Log::SetConsoleLevel(
        ConsoleLogLevel(outcome.options->verbose, std::getenv("HORDE_LOG"), problem));
    // Reported only after SetConsoleLevel, so the warning is judged by the level that was just
    // chosen.
    if (!problem.empty()) {
        engine::Log::Warning("{0}", problem);
    }
    return Run(*outcome.options);
}

}  // namespace game
