#pragma once
// The command line and the run of the whole program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game {

struct LaunchOptions {
    bool headless = false;
    std::int64_t frames = -1;
    double seconds = -1.0;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    bool trace = false;
    bool verbose = false;    // stderr shows every log line, not only warnings and errors
    std::string screenshot;  // PNG of the last frame
    int windowWidth = 0;     // 0: the default size, fitted to the screen
    int windowHeight = 0;
    bool fullscreen = false;
    // The 3D passes' share of the window's size; 0: chosen by a 60 fps budget (see RenderScale);
    // kRenderScaleForLargeWindows: the budget in large windows only, full size in the others.
    static constexpr float kRenderScaleForLargeWindows = -1.f;
    float renderScale = kRenderScaleForLargeWindows;
    std::string scene;  // the first scene instead of "Initialize"
    bool checkContent = false;
    std::string mode;  // survival, dash, rescue, boss, main: the first play's mode
    int level = 0;     // the first play's stage level (0: the saved level)
    bool autoplay = false;
    bool autoplayContinue = false;
    bool autoplayLobby = false;
    int plays = 1;
    std::string ads = "finish";  // how the local ads back end answers (finish, skip, fail, notloaded, none)
    std::string record;          // --record FILE: write the run down
    std::string replay;          // --replay FILE: play a recorded run back and check its trace
    std::string input;           // --input FILE: a script of taps and keys
    std::vector<std::string> shapingArgs;  // the arguments a recording keeps
};

// The scenes --scene names in --help (and the README), besides "Initialize" and "Play".
std::span<const std::string_view> ShowcaseScenes();

// Reads "WxH" (for example "540x960"); false when it is not two sizes from 1 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height);

struct ParseOutcome {
    std::optional<LaunchOptions> options;  // empty: exit with `exitCode`
    int exitCode = 0;
};

// Parses the arguments; --help and --version print and ask to exit 0; a wrong flag prints
// the problem and the usage and asks to exit 2.
ParseOutcome ParseCommandLine(const std::vector<std::string>& args);

// The level of the log lines stderr shows: everything with --verbose, else HORDE_LOG's level
// ("debug", "info", "warning", "error"), else warnings and errors. `problem` tells why an
// unknown HORDE_LOG was passed over.
engine::LogLevel ConsoleLogLevel(bool verbose, const char* horde_log, std::string& problem);

// Runs the program; returns its exit code.
int Run(const LaunchOptions& options);

int Main(int argc, char** argv);

}  // namespace game
