/*
 * Turns a run's starting conditions into a recording's header and back again. On recording,
 * ShapingArguments filters the command line and RecordingHeader adds the set-up, the store and the
 * data files as key and value pairs. On replay, ReadRunFile parses the file, ReadSetup checks and
 * unpacks the set-up, and MakeReplayDataDir rebuilds the store and files in a new temporary
 * folder. Store and file entries share one layout that writer and readers must keep: a name, one
 * space, then the content.
 */
#include "game/replay/RecordedRun.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

namespace game {
namespace {

struct Dropped {
    std::string_view flag;
    bool takesValue;
};
// Options that concern one run's own input, output or display, or that the header records in an
// entry of its own, such as the seed. An option missing from this list is recorded as an argument.
constexpr std::array<Dropped, 14> kDropped = {{
    {"--record", true},
    {"--replay", true},
    {"--input", true},
    {"--data-dir", true},
    {"--screenshot", true},
    {"--frames", true},
    {"--seconds", true},
    {"--window", true},
    {"--render-scale", true},
    {"--seed", true},
    {"--trace", false},
    {"--verbose", false},
    {"--headless", false},
    {"--fullscreen", false},
}};

// The store is kept key by key; the lock, the analytics log (only ever appended to) and files
// moved aside are not the run's business.
constexpr std::uintmax_t kMaxKeptFile = 1 << 20;
// Applied when recording and again when replaying. The store's name is matched anywhere in the
// file name, so longer names built on it are left out too. Slashes and leading dots are refused,
// so a recorded name such as ../x cannot lead out of the replay's folder.
bool KeptFile(const std::string& name) {
    return name.find(engine::PreferenceStore::kFileName) == std::string::npos && name != "preferences.lock" &&
           name != "analytics.jsonl" && name.find(".unreadable") == std::string::npos &&
           name.find('/') == std::string::npos && !name.empty() && name[0] != '.';
}

// The name of a recorded data file (the first word of a "file" header value), when a replay
// may write it; else false with the reason.
bool RecordedFileName(const std::string& entry, std::string& name, std::string& error) {
    name = entry.substr(0, entry.find(' '));
    if (!KeptFile(name)) {
        error = fmt::format("the recording names a data file \"{}\" a replay does not write", name);
        return false;
    }
    return true;
}

// Accepts only text that is a number from end to end: 12 passes, while 12x, an empty text and a
// value too large for N fail. out may already be changed on failure, as with 12x.
template <class N>
bool ReadNumber(const std::string* text, N& out) {
    if (!text) {
        return false;
    }
    auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
    return ec == std::errc{} && p == text->data() + text->size();
}

}  // namespace

// From --seed 7 --level 3 this keeps --level 3; --seed=7 is dropped as a single argument.
std::vector<std::string> ShapingArguments(const std::vector<std::string>& args) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const std::string_view name = std::string_view(a).substr(0, a.find('='));
        bool drop = false;
        for (const Dropped& d : kDropped) {
            if (name == d.flag) {
                drop = true;
                if (d.takesValue && a.find('=') == std::string::npos) {
                    // The flag loop goes on with a and name, which still refer to the option
                    // itself. If the value is missing at the end, i just passes the size and the
                    // outer loop ends.
                    ++i;  // its value
                }
            }
        }
        if (!drop) {
            kept.push_back(a);
        }
    }
    return kept;
}

// Takes the store and files as they are at the call, so it must run before the game changes them
// for a replay to start from the same data.
RunRecorder::Header RecordingHeader(const RecordedSetup& s) {
    RunRecorder::Header h;
    h.emplace_back("seed", std::to_string(s.seed));
    for (const std::string& a : s.args) {
        h.emplace_back("arg", a);
    }
    h.emplace_back("screen", fmt::format("{} {}", s.screenWidth, s.screenHeight));
    h.emplace_back("headless", s.headless ? "1" : "0");
    h.emplace_back("clock", fmt::format("{} {}", s.clockStart, s.utcOffset));
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    for (const std::string& key : store.Keys()) {
        h.emplace_back("store", key + " " + store.GetString(key));
    }
    // The other documents the game reads from the data folder (the games service's).
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::DataDir(), ec)) {
        const std::string name = entry.path().filename().string();
        // symlink_status does not follow links, so a link is left out even when it leads to a
        // regular file. If the size cannot be read, file_size returns the largest value and the
        // limit rejects the file.
        if (entry.symlink_status(ec).type() == std::filesystem::file_type::regular && KeptFile(name) &&
            entry.file_size(ec) <= kMaxKeptFile) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            h.emplace_back("file", name + " " + bytes.str());
        }
    }
    return h;
}

bool ReadRunFile(const std::filesystem::path& file, RunFile kind, engine::InputRecording& out,
                 std::string& error) {
    // A regular file only: a folder is no script, and a FIFO or a device would never end.
    std::string text;
    if (!engine::ReadWholeFile(file, text, error)) {
        return false;
    }
    std::string why;
    if (!engine::ReadInputRecording(text, out, why)) {
        error = fmt::format("{}: {}", file.string(), why);
        return false;
    }
    // Steps mark a script and events a recording; a file with neither passes as either kind.
    if (kind == RunFile::Recording && !out.steps.empty()) {
        error = fmt::format("{}: an input script, not a recording (play it with --input)", file.string());
        return false;
    }
    if (kind == RunFile::InputScript && !out.events.empty()) {
        error = fmt::format("{}: a recording, not an input script (play it with --replay)", file.string());
        return false;
    }
    return true;
}

// Seed, screen size and clock are required, while a missing headless entry counts as headless. A
// failure can leave s partly filled, so use it only after true.
bool ReadSetup(const engine::InputRecording& r, RecordedSetup& s, std::string& error) {
    if (!ReadNumber(r.Find("seed"), s.seed)) {
        error = "no seed";
        return false;
    }
    s.args = r.FindAll("arg");
    if (const std::string* screen = r.Find("screen")) {
        if (std::sscanf(screen->c_str(), "%d %d", &s.screenWidth, &s.screenHeight) != 2 ||
            s.screenWidth < 1 || s.screenHeight < 1 || s.screenWidth > 16384 || s.screenHeight > 16384) {
            error = fmt::format("the screen size \"{}\" is not two sizes", *screen);
            return false;
        }
    } else {
        error = "no screen size";
        return false;
    }
    const std::string* headless = r.Find("headless");
    s.headless = !headless || *headless != "0";
    const std::string* clock = r.Find("clock");
    long long start = 0;
    long long offset = 0;
    if (!clock || std::sscanf(clock->c_str(), "%lld %lld", &start, &offset) != 2) {
        error = "no clock";
        return false;
    }
    s.clockStart = start;
    s.utcOffset = offset;
    std::string name;
    // Refuses a bad file name before anything is written; WriteRecordedData repeats the check for
    // its own entries.
    for (const std::string& entry : r.FindAll("file")) {
        if (!RecordedFileName(entry, name, error)) {
            return false;
        }
    }
    return true;
}

namespace {

// Fills a replay's data folder with the recorded store and data files; false with the reason.
bool WriteRecordedData(const engine::InputRecording& r, const std::filesystem::path& dir,
                       std::string& error) {
    {
        // The block ends the store's life before the data files are written. KeptFile refuses the
        // store's name, so a file entry cannot overwrite it.
        engine::PreferenceStore store(dir / engine::PreferenceStore::kFileName);
        for (const std::string& entry : r.FindAll("store")) {
            const std::size_t space = entry.find(' ');
            // Splits at the first space, so the value may hold spaces itself; an entry without one
            // is a key with an empty value.
            store.SetString(entry.substr(0, space),
                            space == std::string::npos ? "" : entry.substr(space + 1));
        }
        if (!store.Flush()) {
            error = "cannot write the recorded saved data";
            return false;
        }
    }
    for (const std::string& entry : r.FindAll("file")) {
        const std::size_t space = entry.find(' ');
        std::string name;
        if (!RecordedFileName(entry, name, error)) {
            return false;
        }
        std::ofstream out(dir / name, std::ios::binary);
        out << (space == std::string::npos ? std::string() : entry.substr(space + 1));
        if (!out) {
            error = fmt::format("cannot write the recorded data file {}", name);
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns an empty path and sets error when the folder cannot be made or filled. On success the
// folder stays, and removing it is up to the caller.
std::filesystem::path MakeReplayDataDir(const engine::InputRecording& r, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "horde-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = fmt::format("cannot make a data folder for the replay: {}", std::strerror(errno));
        return {};
    }
    // mkdtemp has replaced the X characters in pattern with the real name, so the path can be
    // taken only now.
    const std::filesystem::path dir = pattern;
    if (!WriteRecordedData(r, dir, error)) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);  // nothing of a refused replay stays behind
        return {};
    }
    return dir;
}

}  // namespace game
