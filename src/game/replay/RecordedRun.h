#pragma once
// What a recorded run keeps besides its frames, and how a replay gets it back: the header of a
// recording (seed, the arguments that shaped the run, the screen, the clock, the saved data) and
// a fresh data folder holding the recorded saved data, so a replay never touches the player's.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/InputRecording.h"
#include "game/replay/RunRecorder.h"

namespace game {

struct RecordedSetup {
    std::uint32_t seed = 0;
    std::vector<std::string> args;  // the launch arguments that shape the run
    int screenWidth = 0;
    int screenHeight = 0;
    bool headless = true;
    std::int64_t clockStart = 0;  // seconds since 1970 when the run started
    std::int64_t utcOffset = 0;   // local time minus universal time, in seconds
};

// The arguments of a command line that shape a run: all but where it reads and writes files
// (--record, --replay, --input, --data-dir, --screenshot), how it is shown (--trace, --headless,
// --window, --fullscreen), how long it runs (--frames, --seconds) and --seed, kept on its own.
std::vector<std::string> ShapingArguments(const std::vector<std::string>& args);

// The header: the setup, then every key of the current preference store with its value and the
// other documents of the data folder the game reads.
RunRecorder::Header RecordingHeader(const RecordedSetup& setup);

// Reads a recording (for --replay) or an input script (for --input); false with "FILE: line N:
// why", also when the file is of the other kind.
enum class RunFile { Recording, InputScript };
bool ReadRunFile(const std::filesystem::path& file, RunFile kind, engine::InputRecording& out,
                 std::string& error);

// The setup a recording names; false with the reason when a value is missing or wrong.
bool ReadSetup(const engine::InputRecording& recording, RecordedSetup& out, std::string& error);

// A new folder under the temporary directory with the recorded saved data in its store; empty
// (with the reason) when it cannot be made.
std::filesystem::path MakeReplayDataDir(const engine::InputRecording& recording, std::string& error);

}  // namespace game
