/*
 * Turns the text of recorded runs and input scripts into data, and single events and lines into
 * the text such files hold. The reader goes line by line through three stages: the magic line,
 * header pairs up to `begin`, and a body of recorded lines or script steps. Events are written and
 * parsed through the same name tables, so both directions agree. Recorded frame numbers may not
 * decrease, and the delta lookup relies on that order. A recording without its end line is cut
 * back to its last frame count. Parsed steps can then be queued on a script.
 */
#include "engine/input/InputRecording.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

// The position of each name is the numeric value of its key, since KeyName indexes this table and
// ParseName casts the index back. A new key has to go in at the same place as in the enum. The
// array size rejects one name too many, but not a wrong order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "None", "A",         "B",          "C",        "D",         "E",       "F",        "G",     "H",
    "I",    "J",         "K",          "L",        "M",         "N",       "O",        "P",     "Q",
    "R",    "S",         "T",          "U",        "V",         "W",       "X",        "Y",     "Z",
    "0",    "1",         "2",          "3",        "4",         "5",       "6",        "7",     "8",
    "9",    "Space",     "Return",     "Escape",   "Backspace", "Tab",     "Left",     "Right", "Up",
    "Down", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "F1",    "F2",
    "F3",   "F4",        "F5",         "F6",       "F7",        "F8",      "F9",       "F10",   "F11",
    "F12",  "Back",
};

// Ordered by enum value like the key names. EventText indexes it directly, so an event's button
// must be a real one and not Count.
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)> kButtonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DPadUp",
    "DPadDown",
    "DPadLeft",
    "DPadRight",
};

constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};

using T = InputEvent::Type;

struct TypeName {
    T type;
    std::string_view name;
};
// Searched by value in both directions, so the order of the rows is free. A type without a row
// would be written with an empty name and could not be read back. Changing a word makes recordings
// that hold it unreadable.
constexpr TypeName kTypeNames[] = {
    {T::FingerDown, "touch-down"},
    {T::FingerMove, "touch-move"},
    {T::FingerUp, "touch-up"},
    {T::FingerCancel, "touch-cancel"},
    {T::MouseMove, "mouse-move"},
    {T::MouseDown, "mouse-down"},
    {T::MouseUp, "mouse-up"},
    {T::MouseWheel, "mouse-wheel"},
    {T::KeyDown, "key-down"},
    {T::KeyUp, "key-up"},
    {T::GamepadConnected, "pad-connected"},
    {T::GamepadDisconnected, "pad-disconnected"},
    {T::GamepadButtonDown, "pad-down"},
    {T::GamepadButtonUp, "pad-up"},
    {T::GamepadAxisMotion, "pad-axis"},
    {T::FocusLost, "focus-lost"},
};

template <class E, std::size_t N>
bool ParseName(const std::array<std::string_view, N>& names, std::string_view name, E& out) {
    // Matching is exact, including case, and `out` keeps its old value when no name fits.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// Splits off the next space-separated word.
std::string_view NextWord(std::string_view& rest) {
    std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    std::size_t end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    // Drops just the one space after the word, so further spaces stay in `rest`. A trace line "t
    // x" gives the word "t" and the rest "  x", which preserves its indentation.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

bool ParseInt(std::string_view text, std::int64_t& out) {
    if (text.empty()) {
        return false;
    }
    // The whole text must be used up: "12x" stops at the x and fails, and a number beyond 64 bits
    // fails through `ec`. A minus sign is accepted, but a plus sign is not.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size();
}

// A whole word that reads as a number, finite or not ("nan", "inf" and "1e99" included).
bool ParseAnyFloat(std::string_view text, float& out) {
    if (text.empty() || text.size() > 64) {
        return false;
    }
    // strtof needs a terminated string, while the view may end in the middle of a line, so the
    // word is copied first.
    std::string s(text);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// A finite number: positions, times and axis values are never nan or infinite.
bool ParseFloat(std::string_view text, float& out) {
    return ParseAnyFloat(text, out) && std::isfinite(out);
}

bool ParseUint64Hex(std::string_view text, std::uint64_t& out) {
    if (text.empty()) {
        return false;
    }
    // Takes bare hex digits. With a "0x" prefix, parsing would stop at the x and the end check
    // would fail.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return ec == std::errc{} && p == text.data() + text.size();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    return s;
}

// One step of the simple form; false when the line is not one.
bool ParseStep(std::string_view line, InputScriptStep& step, std::string& why) {
    // `rest` shrinks as words are taken, while `line` stays whole for the error text. `why` must
    // come in empty, because the key and wait branches test it to see whether frameCount has
    // already given a reason.
    std::string_view rest = line;
    std::string_view word = NextWord(rest);
    if (word == "at") {
        if (!ParseInt(NextWord(rest), step.atFrame) || step.atFrame < 0) {
            why = "'at' needs a frame number";
            return false;
        }
        word = NextWord(rest);
    }
    rest = Trim(rest);
    // A missing count yields the fallback without any check, so `wait` can pass -1 to make its
    // count mandatory. A bad count yields -1 and sets `why`. The upper limit also keeps the cast
    // to int lossless.
    auto frameCount = [&](std::string_view text, int fallback) -> int {
        std::int64_t n = fallback;
        if (!text.empty() && (!ParseInt(text, n) || n < 0 || n > 1'000'000)) {
            why = fmt::format("'{}' is not a number of frames", text);
            return -1;
        }
        return static_cast<int>(n);
    };
    if (word == "tap") {
        // The point is tried on a copy, so that `rest` is still whole if the words turn out to be
        // a name. "tap 100 200" gives a point, while "tap 100 200 3" and "tap Level 2" go on to
        // the object branch.
        std::string_view probe = rest;
        float x = 0.f;
        float y = 0.f;
        std::string_view a = NextWord(probe);
        std::string_view b = NextWord(probe);
        // Infinite and nan words count as numbers here, so "tap nan 5" is reported as a bad point
        // instead of becoming a search for an object called "nan 5".
        if (ParseAnyFloat(a, x) && ParseAnyFloat(b, y) && Trim(probe).empty()) {
            if (!std::isfinite(x) || !std::isfinite(y)) {
                why = fmt::format("'{} {}' is not a point on the screen (two finite numbers)", a, b);
                return false;
            }
            step.kind = InputScriptStep::Kind::TapAt;
            step.point = Vector2(x, y);
            return true;
        }
        if (rest.empty()) {
            why = "'tap' needs a point or an object name";
            return false;
        }
        step.kind = InputScriptStep::Kind::TapObject;
        // Takes the whole remainder, so a name or path may contain spaces. `wait-for` takes a
        // single word instead, since a frame count may follow it.
        step.object = std::string(rest);
        return true;
    }
    if (word == "key" || word == "hold") {
        std::string_view name = NextWord(rest);
        if (word == "hold") {
            static constexpr std::pair<std::string_view, Key> kDirections[] = {
                {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}};
            step.key = Key::None;
            for (auto [dir, key] : kDirections) {
                if (dir == name) {
                    step.key = key;
                }
            }
            if (step.key == Key::None) {
                why = fmt::format("'{}' is not a direction (left, right, up, down)", name);
                return false;
            }
        } else if (!ParseKeyName(name, step.key) || step.key == Key::None) {
            // "None" is in the name table and parses like any other key, so it is turned away
            // separately.
            why = fmt::format("'{}' is not a key name", name);
            return false;
        }
        std::string_view count = NextWord(rest);
        if (word == "hold" && count.empty()) {
            why = "'hold' needs a number of frames";
            return false;
        }
        step.kind = InputScriptStep::Kind::Key;
        step.frames = frameCount(count, 1);
        // "key A 0" parses but is too short, leaving `why` empty for the message below. "key A x"
        // comes back as -1 with frameCount's own message, which is kept.
        if (step.frames < 1) {
            if (why.empty()) {
                why = "a key is held for at least one frame";
            }
            return false;
        }
        return true;
    }
    if (word == "wait") {
        step.kind = InputScriptStep::Kind::Wait;
        step.frames = frameCount(NextWord(rest), -1);
        if (step.frames < 0) {
            if (why.empty()) {
                why = "'wait' needs a number of frames";
            }
            return false;
        }
        return true;
    }
    if (word == "wait-for") {
        step.kind = InputScriptStep::Kind::WaitForObject;
        std::string_view name = NextWord(rest);
        if (name.empty()) {
            why = "'wait-for' needs an object name";
            return false;
        }
        step.object = std::string(name);
        step.frames = frameCount(NextWord(rest), 600);
        // A negative value can only come from frameCount here, as the fallback is 600, so `why` is
        // already set.
        return step.frames >= 0;
    }
    why = fmt::format("unknown line '{}'", line);
    return false;
}

// The first word of a step of the simple form (after an optional "at N").
bool IsStepWord(std::string_view word) {
    // Keep this list in step with the branches of ParseStep. The reader uses it to reject a step
    // placed before `begin`, which would otherwise be stored as a header pair and never run.
    for (std::string_view step : {"at", "tap", "key", "hold", "wait", "wait-for"}) {
        if (word == step) {
            return true;
        }
    }
    return false;
}

bool IsRecordedLine(std::string_view line) {
    // The one-letter kinds include their space, so that the step "tap" is not taken for a "t"
    // line.
    for (std::string_view kind : {"t ", "e ", "d ", "n ", "end"}) {
        if (line.substr(0, kind.size()) == kind) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::string* InputRecording::Find(std::string_view name) const {
    // The first match wins when a name repeats. The returned pointer refers into `header`, so it
    // is good only while the header stays unchanged.
    for (const auto& [k, v] : header) {
        if (k == name) {
            return &v;
        }
    }
    return nullptr;
}

std::vector<std::string> InputRecording::FindAll(std::string_view name) const {
    std::vector<std::string> out;
    // Keeps the order of the file, for names that are given more than once.
    for (const auto& [k, v] : header) {
        if (k == name) {
            out.push_back(v);
        }
    }
    return out;
}

float InputRecording::DeltaOf(std::int64_t frame) const {
    float d = 0.f;
    // The list is in frame order, so the search can stop at the first later entry. With (1, 0.016)
    // and (50, 0.033), frame 49 gives 0.016, frame 50 gives 0.033 and frame 0 gives 0. If a frame
    // has two entries, the later one counts.
    for (const auto& [first, delta] : deltas) {
        if (first > frame) {
            break;
        }
        d = delta;
    }
    return d;
}

std::string_view KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    // A value outside the table reads as "None" rather than indexing past its end.
    return i < kKeyNames.size() ? kKeyNames[i] : std::string_view{"None"};
}

bool ParseKeyName(std::string_view name, Key& out) {
    return ParseName(kKeyNames, name, out);
}

std::string EventText(const InputEvent& e) {
    std::string_view type;
    for (const auto& t : kTypeNames) {
        if (t.type == e.type) {
            type = t.name;
        }
    }
    // The order of the fields here must match the order in which ParseEventText takes them. Finger
    // 2 going down at (12.5, 300) becomes "touch-down 2 12.5 300". The wheel has no id, so its
    // line starts with the position.
    switch (e.type) {
        case T::FingerDown:
        case T::FingerMove:
        case T::FingerUp:
        case T::FingerCancel:
        case T::MouseMove:
        case T::MouseDown:
        case T::MouseUp:
            return fmt::format("{} {} {} {}", type, e.id, e.position.x, e.position.y);
        case T::MouseWheel:
            return fmt::format("{} {} {} {} {}", type, e.position.x, e.position.y, e.wheel.x, e.wheel.y);
        case T::KeyDown:
        case T::KeyUp:
            return fmt::format("{} {}", type, KeyName(e.key));
        case T::GamepadConnected:
        case T::GamepadDisconnected:
            return fmt::format("{} {}", type, e.id);
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            return fmt::format("{} {} {}", type, e.id, kButtonNames[static_cast<std::size_t>(e.button)]);
        case T::GamepadAxisMotion:
            return fmt::format("{} {} {} {}", type, e.id, kAxisNames[static_cast<std::size_t>(e.axis)],
                               e.value);
        case T::FocusLost:
            return std::string(type);
    }
    return std::string(type);
}

bool ParseEventText(std::string_view text, InputEvent& out) {
    std::string_view rest = text;
    std::string_view type = NextWord(rest);
    bool known = false;
    for (const auto& t : kTypeNames) {
        if (t.name == type) {
            // Reset to defaults, so fields that the line does not carry hold no leftovers from the
            // caller. With an unknown type word `out` is left untouched; after a later failure it
            // may be partly filled.
            out = InputEvent{};
            out.type = t.type;
            known = true;
        }
    }
    if (!known) {
        return false;
    }
    // Each call of these helpers takes the next word from `rest`, so the order inside the &&
    // chains below is the order of the words on the line.
    auto id = [&] { return ParseInt(NextWord(rest), out.id); };
    auto f = [&](float& v) { return ParseFloat(NextWord(rest), v); };
    bool ok = true;
    switch (out.type) {
        case T::FingerDown:
        case T::FingerMove:
        case T::FingerUp:
        case T::FingerCancel:
        case T::MouseMove:
        case T::MouseDown:
        case T::MouseUp:
            ok = id() && f(out.position.x) && f(out.position.y);
            break;
        case T::MouseWheel:
            ok = f(out.position.x) && f(out.position.y) && f(out.wheel.x) && f(out.wheel.y);
            break;
        case T::KeyDown:
        case T::KeyUp:
            ok = ParseKeyName(NextWord(rest), out.key);
            break;
        case T::GamepadConnected:
        case T::GamepadDisconnected:
            ok = id();
            break;
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            ok = id() && ParseName(kButtonNames, NextWord(rest), out.button);
            break;
        case T::GamepadAxisMotion:
            ok = id() && ParseName(kAxisNames, NextWord(rest), out.axis) && f(out.value);
            break;
        case T::FocusLost:
            break;
    }
    // Extra words after the last field make the event invalid.
    return ok && Trim(rest).empty();
}

std::string EscapeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The backslash itself is doubled, so that a backslash followed by an n in the original
        // text is not read back as a line break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[++i];
            // An escaped character other than n or r stands for itself, which also undoes the
            // doubled backslash. A lone backslash at the very end is kept by the other branch.
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += text[i];
        }
    }
    return out;
}

void TraceDigest::Add(std::string_view line) {
    // The byte is unsigned so that characters above 127 are not sign-extended into the upper bits
    // of the hash. The multiplication wraps at 64 bits, as the hash expects.
    auto mix = [this](unsigned char c) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    };
    for (char c : line) {
        mix(static_cast<unsigned char>(c));
    }
    // Marks where a line ends: without it, the lines "ab" and "c" would give the same digest as
    // "a" and "bc".
    mix('\n');
}

bool ReadInputRecording(std::string_view text, InputRecording& out, std::string& error) {
    out = InputRecording{};
    int lineNo = 0;
    bool inBody = false;
    bool sawMagic = false;
    std::int64_t lastFrame = 0;
    // Reads `lineNo` at the time of the call, so it names the line being handled.
    auto fail = [&](const std::string& why) {
        error = fmt::format("line {}: {}", lineNo, why);
        return false;
    };
    // What the last frame-count line vouches for, should the file have been cut short.
    std::size_t traceAtCount = 0;
    std::size_t eventsAtCount = 0;
    std::size_t deltasAtCount = 0;
    std::int64_t frameAtCount = 0;
    std::int64_t lastAt = -1;  // the frame of the last "at N" step, and its line
    int lastAtLine = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        // What is left of a torn number could still parse, such as "e 12" from "e 120", so the
        // line is dropped unread. Steps do not match this test, so a handwritten script may end
        // without a line break.
        if (nl == std::string_view::npos && inBody && IsRecordedLine(text)) {
            break;  // a last recorded line without its line break was torn by a crash
        }
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        std::string_view line = raw;
        // Accepts files with Windows line breaks. A carriage return that belongs to a value or
        // trace line was escaped by EscapeLine, so it is not lost here.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Comes before the other checks, so blank lines and comments may also stand ahead of the
        // magic line and after the end line.
        if (Trim(line).empty() || Trim(line).front() == '#') {
            continue;
        }
        if (!sawMagic) {
            std::string_view rest = line;
            if (NextWord(rest) != InputRecording::kMagic) {
                return fail(fmt::format("not a recording (the first line must be \"{} {}\")",
                                        InputRecording::kMagic, InputRecording::kVersion));
            }
            std::int64_t version = 0;
            if (!ParseInt(Trim(rest), version)) {
                return fail("the first line names no format version");
            }
            if (version != InputRecording::kVersion) {
                return fail(fmt::format("format version {}; this program reads version {}", version,
                                        InputRecording::kVersion));
            }
            sawMagic = true;
            continue;
        }
        if (out.complete) {
            return fail("lines after the end line");
        }
        std::string_view rest = line;
        std::string_view word = NextWord(rest);
        if (!inBody) {
            if (word == "begin") {
                inBody = true;
            } else if (IsStepWord(word) || IsRecordedLine(line)) {
                return fail(fmt::format("'{}' comes before the 'begin' line that ends the header", line));
            } else {
                // Other words are accepted as header names without a check, and repeated names are
                // all kept for FindAll.
                out.header.emplace_back(std::string(word), UnescapeLine(rest));
            }
            continue;
        }
        auto frameOf = [&](std::int64_t& frame) {
            // The `d`, `e`, `n` and `end` lines share `lastFrame`. Equal numbers are fine, as one
            // frame can have several events, but going back is an error. As it starts at 0,
            // negative frames are refused too.
            if (!ParseInt(NextWord(rest), frame) || frame < lastFrame) {
                return false;
            }
            lastFrame = frame;
            return true;
        };
        std::int64_t frame = 0;
        if (word == "t") {
            out.trace.push_back(UnescapeLine(rest));
        } else if (word == "d") {
            float delta = 0.f;
            // A delta may be 0 but must stay below 10 seconds.
            if (!frameOf(frame) || !ParseFloat(Trim(rest), delta) || !(delta >= 0.f && delta < 10.f)) {
                return fail("a delta line needs a frame (in order) and a time in seconds");
            }
            out.deltas.emplace_back(frame, delta);
        } else if (word == "e") {
            InputRecording::FrameEvent fe;
            if (!frameOf(fe.frame)) {
                return fail("an event line needs a frame number (in order)");
            }
            if (!ParseEventText(rest, fe.event)) {
                return fail(fmt::format("not an input event: '{}'", rest));
            }
            out.events.push_back(fe);
        } else if (word == "n") {
            if (!frameOf(frame)) {
                return fail("a frame count line needs a frame number (in order)");
            }
            // Remembers how much had been read at this count. Lines after it belong to a stretch
            // that no count has confirmed yet.
            traceAtCount = out.trace.size();
            eventsAtCount = out.events.size();
            deltasAtCount = out.deltas.size();
            frameAtCount = frame;
        } else if (word == "end") {
            if (!frameOf(frame) || !ParseUint64Hex(NextWord(rest), out.digest)) {
                return fail("the end line needs the frame count and the trace digest");
            }
            out.frames = frame;
            out.complete = true;
        } else {
            // Any other first word is tried as a step, so an unknown word gets its error message
            // from ParseStep.
            InputScriptStep step;
            std::string why;
            if (!ParseStep(line, step, why)) {
                return fail(why);
            }
            // Steps without `at` carry -1 and skip this check. The same frame may be named twice
            // in a row.
            if (step.atFrame >= 0 && step.atFrame < lastAt) {
                // Steps run in order: an earlier frame would silently mean "at once".
                return fail(fmt::format("'at {}' comes after 'at {}' (line {}); steps run in order",
                                        step.atFrame, lastAt, lastAtLine));
            }
            if (step.atFrame >= 0) {
                lastAt = step.atFrame;
                lastAtLine = lineNo;
            }
            out.steps.push_back(std::move(step));
        }
    }
    if (!sawMagic) {
        error = "an empty file";
        return false;
    }
    if (!inBody) {
        return fail("the file ends in its header: no 'begin' line");
    }
    // If 40 events had been read at "n 120" and 3 more followed before the break, the list goes
    // back to 40 and `frames` becomes 120. A script of steps has no count lines, so nothing is
    // trimmed and it still reads successfully with `complete` false.
    if (!out.complete && frameAtCount > 0) {
        // Cut short: keep what the last frame count vouches for (the rest may be half written).
        out.trace.resize(traceAtCount);
        out.events.resize(eventsAtCount);
        out.deltas.resize(deltasAtCount);
        out.frames = frameAtCount;
    }
    return true;
}

void QueueSteps(const std::vector<InputScriptStep>& steps, ScriptedInput& script) {
    for (const InputScriptStep& s : steps) {
        // The wait for the frame is queued ahead of the action, as it has to hold that action
        // back.
        if (s.atFrame >= 0) {
            script.WaitUntilFrame(s.atFrame);
        }
        switch (s.kind) {
            case InputScriptStep::Kind::TapAt:
                script.Tap(s.point);
                break;
            case InputScriptStep::Kind::TapObject:
                script.TapObject(s.object);
                break;
            case InputScriptStep::Kind::Key:
                script.PressKey(s.key, s.frames);
                break;
            case InputScriptStep::Kind::Wait:
                script.Wait(s.frames);
                break;
            case InputScriptStep::Kind::WaitForObject:
                script.WaitForObject(s.object, s.frames);
                break;
        }
    }
}

}  // namespace engine
