/*
 * Holds string entries in a map loaded from one file, and hands the whole encoded map to a writer
 * when something changed. Load() fills the map, leaves it empty for a missing file, or passes an
 * unreadable one to MoveAside(), which either frees the name or sets writeBlocked_ so that Save()
 * submits nothing. Setters touch only the map and dirty_; Save() encodes, submits and clears
 * dirty_, and Flush() also waits. The static functions share one store, which Current() replaces
 * when the path changes. The map has no lock, so calls on a store must not overlap between
 * threads.
 */
#include "engine/platform/PreferenceStore.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& CurrentStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// The game asks for the store on every save, so the file's path is worked out again only when
// what it follows changes: the data folder's override, $XDG_DATA_HOME or $HOME.
const std::filesystem::path& CurrentFile() {
    // This start value makes the first call see a difference and fill `file`, as long as the
    // override stamp is not UINT64_MAX itself.
    static std::uint64_t stamp = UINT64_MAX;
    static std::string xdg;
    static std::string home;
    static std::filesystem::path file;
    const char* x = std::getenv("XDG_DATA_HOME");
    const char* h = std::getenv("HOME");
    // An unset variable counts as empty, so a null pointer never reaches std::string.
    if (stamp != Paths::DataDirOverrideStamp() || xdg != (x ? x : "") || home != (h ? h : "")) {
        stamp = Paths::DataDirOverrideStamp();
        xdg = x ? x : "";
        home = h ? h : "";
        file = Paths::DataDir() / PreferenceStore::kFileName;
    }
    return file;
}

// "<file>.unreadable-20261101-153012", with "-2", "-3", ... when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string stem = fmt::format("{}.unreadable-{:%Y%m%d-%H%M%S}", file.string(), local);
    std::filesystem::path candidate = stem;
    std::error_code ec;
    // symlink_status() looks at the link itself, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
        candidate = fmt::format("{}-{}", stem, n);
    }
    return candidate;
}

// The whole text must be one number that fits T: "12" passes, while "12px", " 12", "+12" and an
// empty text fail.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size() && !text.empty();
}

}  // namespace

// A reference from an earlier call dies when the store is replaced or closed, so ask again instead
// of keeping it.
PreferenceStore& PreferenceStore::Current() {
    auto& store = CurrentStore();
    const std::filesystem::path& file = CurrentFile();
    if (!store || store->file().native() != file.native()) {
        if (store) {
            store->Flush();
        }
        store = std::make_unique<PreferenceStore>(file);
    }
    return *store;
}

PreferenceStore* PreferenceStore::CurrentIfOpen() {
    return CurrentStore().get();
}

// True as well when no store is open.
bool PreferenceStore::CloseCurrent() {
    bool saved = true;
    if (auto& store = CurrentStore()) {
        saved = store->Flush();
        store.reset();
    }
    return saved;
}

void PreferenceStore::ReloadCurrent() {
    PreferenceStore& store = Current();
    store.Flush();
    // Load() clears none of this itself: for a missing file it returns at once, and the old
    // entries would survive the reload.
    store.entries_.clear();
    store.movedAside_.clear();
    store.dirty_ = false;
    store.writeBlocked_ = false;
    store.loggedFailure_ = false;
    store.Load();
}

// writer_ is built from file_, not from the moved-from parameter, so file_ must stay declared
// before writer_.
PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)), writer_(file_) {
    Load();
}

// The writer writes what was handed over before it stops.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Load() {
    // A temporary file left by a crash (or anything else found at its name) goes first: the
    // writer creates its own, new.
    RemoveTemporaryFile(file_);
    std::error_code ec;
    // A dangling link exists for symlink_status(), so it goes on to the next check, which follows
    // links and has it moved aside; a link to a regular file passes.
    auto status = std::filesystem::symlink_status(file_, ec);
    if (!std::filesystem::exists(status)) {
        return;
    }
    if (!std::filesystem::is_regular_file(std::filesystem::status(file_, ec))) {
        MoveAside("it is not a regular file");
        return;
    }
    // The header first, then the size: a large file that is no store is never read whole.
    std::string bytes;
    std::string error;
    bool complete = false;
    if (!ReadFileStart(file_, PreferenceFile::kHeaderBytes, bytes, complete, error)) {
        MoveAside(error);
        return;
    }
    if (!PreferenceFile::LooksLikeAFile(bytes)) {
        MoveAside("the file is not a preference file");
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A failed size query must not count as a huge size, hence !ec. The read has the same limit,
    // so an incomplete read still stops a file whose size was unknown or has grown.
    if ((!ec && size > PreferenceFile::kMaxBytes) ||
        !ReadFileStart(file_, PreferenceFile::kMaxBytes, bytes, complete, error) || !complete) {
        MoveAside(error.empty()
                      ? fmt::format("it is larger than {} MB, far more than a preference file can be",
                                    PreferenceFile::kMaxBytes >> 20)
                      : error);
        return;
    }
    if (auto entries = PreferenceFile::Decode(bytes, error)) {
        entries_ = std::move(*entries);
        return;
    }
    MoveAside(error);
}

void PreferenceStore::MoveAside(const std::string& reason) {
    std::filesystem::path aside = AsideName(file_);
    std::string error;
    if (RenameWithoutReplacing(file_, aside, error)) {
        movedAside_ = aside;
        Log::Error(
            "PreferenceStore: can't read {0} ({1}); moved it to {2} and starting with empty preferences",
            file_.string(), reason, aside.string());
        return;
    }
    // From here Save() refuses every change until ReloadCurrent() or a new store finds the file
    // readable, gone or movable.
    writeBlocked_ = true;
    Log::Error(
        "PreferenceStore: can't read {0} ({1}) and can't move it aside ({2}); starting with empty "
        "preferences "
        "that will not be saved, so the file stays as it is",
        file_.string(), reason, error);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries_.find(key);
    return it != entries_.end() ? it->second : std::string(defaultValue);
}

// A stored "2.5" or "3000000000" gives the default, as neither is wholly an int in range.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = entries_.find(key);
    int value = 0;
    return it != entries_.end() && ParseNumber(it->second, value) ? value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = entries_.find(key);
    float value = 0.f;
    return it != entries_.end() && ParseNumber(it->second, value) ? value : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else if (it->second != value) {
        // For example, 100 bytes going into a capacity of 60 reserve 150, so later growth up to
        // 150 needs no new allocation.
        if (it->second.capacity() < value.size()) {
            it->second.reserve(value.size() * 3 / 2);  // a growing document keeps its room
        }
        it->second.assign(value);
    } else {
        // An equal value leaves dirty_ alone, so setting the same thing every frame causes no
        // writes.
        return;
    }
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    SetString(key, fmt::format("{}", value));
}

// The shortest text that reads back as the same float.
void PreferenceStore::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
        dirty_ = true;
    }
}

// The file is not removed: the next Save() writes a store with no entries.
void PreferenceStore::DeleteAll() {
    if (!entries_.empty()) {
        entries_.clear();
        dirty_ = true;
    }
}

// Copies in the map's sorted order, so the caller may delete keys while walking the result.
std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_) {
        keys.push_back(key);
    }
    return keys;
}

bool PreferenceStore::Save() {
    // Comes before the dirty_ check so that a failure or recovery on the writer thread is logged
    // in frames without changes too.
    ReportWriterStatus();
    if (!dirty_) {
        return !SaveFailing();
    }
    if (writeBlocked_) {
        if (!loggedFailure_) {
            Log::Error("PreferenceStore: changes are not saved, {0} could not be moved aside",
                       file_.string());
            loggedFailure_ = true;
        }
        return false;
    }
    PreferenceFile::EncodeInto(entries_, encoded_);
    writer_.SubmitSwap(encoded_);
    // Cleared on hand-over, not on success: the writer keeps failed contents and tries them again
    // itself. The result below usually still tells of an earlier write, as this one has hardly
    // begun.
    dirty_ = false;
    return !writer_.Failing();
}

bool PreferenceStore::Flush() {
    // A false from a failing writer is no reason to stop, since the contents just submitted may
    // succeed. Only a blocked store with changes returns here; a blocked one without changes has
    // nothing to wait for and gives true.
    if (!Save() && writeBlocked_) {
        return false;
    }
    const bool written = writer_.WaitUntilWritten();
    ReportWriterStatus();
    return written;
}

bool PreferenceStore::SaveFailing() const {
    return (writeBlocked_ && dirty_) || writer_.Failing();
}

std::string PreferenceStore::SaveProblem() const {
    if (writeBlocked_ && dirty_) {
        return fmt::format("{} could not be read or moved aside, so it is not overwritten", file_.string());
    }
    // One copy taken under the writer's lock, so the flag and the reason belong together.
    StoreWriter::Status status = writer_.status();
    return status.failing ? status.reason : std::string();
}

void PreferenceStore::ReportWriterStatus() {
    // While blocked, loggedFailure_ belongs to the message in Save(). Going on would find the
    // writer not failing, log a recovery that did not happen and clear the flag, so the error
    // would be logged again on every save.
    if (writeBlocked_) {
        return;
    }
    const bool failing = writer_.Failing();
    if (failing && !loggedFailure_) {
        // Logged once per run of failures; the writer keeps trying.
        Log::Error("PreferenceStore: can't save the preferences ({0}); will try again", SaveProblem());
        loggedFailure_ = true;
    } else if (!failing && loggedFailure_) {
        Log::Info("PreferenceStore: preferences saved to {0} again", file_.string());
        loggedFailure_ = false;
    }
}

}  // namespace engine
