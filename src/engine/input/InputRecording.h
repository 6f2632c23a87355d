#pragma once
// A recorded run as a small text file, so a run can be played back exactly. Version 1:
//
//   horde-runner-recording 1
//   <name> <value>        header: what shaped the run (seed, launch arguments, clock, saved data)
//   begin
//   d <frame> <seconds>   the frame's delta time, and that of the frames after it until the next d
//   e <frame> <event>     an input event the frame consumed (touch, mouse, key, pad, focus-lost)
//   t <line>              a trace line the run printed, as printed
//   n <frame>             frames run so far (written at each flush, so a file cut short still says)
//   end <frames> <digest> the run's frame count and the digest of its trace lines
//
// The simple form, for hand-written input scripts, puts steps after `begin` instead:
//
//   [at <frame>] tap <x> <y>              a finger down and up at a screen point (pixels, y up)
//   [at <frame>] tap <name or path>       the same at the centre of a UI object, found by name
//   [at <frame>] key <key> [frames]       a key held for a number of frames (default 1)
//   [at <frame>] hold <left|right|up|down> <frames>   an arrow key held for that many frames
//   [at <frame>] wait <frames>
//   [at <frame>] wait-for <name> [frames] until the UI object is active and, for a button, usable
//                                         (at most 600 frames by default)
//
// Steps run one after another; `at N` holds a step back until frame N. Blank lines and lines
// starting with '#' are ignored. Numbers are written so that they read back exactly.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace engine {

class ScriptedInput;

struct InputScriptStep {
    enum class Kind { TapAt, TapObject, Key, Wait, WaitForObject };
    Kind kind = Kind::Wait;
    std::int64_t atFrame = -1;  // -1: right after the previous step
    Vector2 point{0.f};
    std::string object;
    Key key = Key::None;
    int frames = 1;
};

struct InputRecording {
    static constexpr std::string_view kMagic = "horde-runner-recording";
    static constexpr int kVersion = 1;

    struct FrameEvent {
        std::int64_t frame = 0;
        InputEvent event;
    };

    std::vector<std::pair<std::string, std::string>> header;
    std::vector<std::pair<std::int64_t, float>> deltas;  // (first frame, delta), in frame order
    std::vector<FrameEvent> events;                      // in frame order
    std::vector<std::string> trace;
    std::vector<InputScriptStep> steps;
    bool complete = false;     // the end line was read
    std::int64_t frames = 0;   // the end line's count, or the last frame the file mentions
    std::uint64_t digest = 0;  // the end line's digest

    // The header value of `name`, or nullptr.
    const std::string* Find(std::string_view name) const;
    std::vector<std::string> FindAll(std::string_view name) const;
    // The delta of a frame (the last d at or before it; 0 before the first).
    float DeltaOf(std::int64_t frame) const;
};

// Reads a recording or an input script. On a fault: false, and `error` names the line.
bool ReadInputRecording(std::string_view text, InputRecording& out, std::string& error);

// Queues the simple form's steps on a script.
void QueueSteps(const std::vector<InputScriptStep>& steps, ScriptedInput& script);

// One event as the text after "e <frame> ", and back.
std::string EventText(const InputEvent& event);
bool ParseEventText(std::string_view text, InputEvent& out);

// A header value or trace line as one line ('\' and line breaks escaped), and back.
std::string EscapeLine(std::string_view text);
std::string UnescapeLine(std::string_view text);

// FNV-1a over the trace lines, each followed by a line break.
class TraceDigest {
  public:
    void Add(std::string_view line);
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::string_view KeyName(Key key);
bool ParseKeyName(std::string_view name, Key& out);

}  // namespace engine
