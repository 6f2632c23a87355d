// The first byte of an input picks where the rest goes: the preference store file (0) or one of
// the six saved documents (1 to 6) in an otherwise valid store. Loading must complete and leave
// every document readable with values the game can use; anything else aborts.

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/saved/UserDataManager.h"

namespace {

const char* const kKeys[] = {"User", "UserDay", "Player", "ModeLevel", "Preferences", "UserScore"};

// A data folder of this run, removed when the fuzzer exits. It lives in memory (/dev/shm, a
// tmpfs) where there is one, so the syncs of every save cost nothing and a run reaches millions
// of inputs; HORDE_FUZZ_DIR names another place.
std::filesystem::path FuzzBase() {
    if (const char* dir = std::getenv("HORDE_FUZZ_DIR"); dir && *dir) {
        return dir;
    }
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
}

struct FuzzDataDir {
    FuzzDataDir() {
        std::string pattern = (FuzzBase() / "horde-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        path = pattern;
        engine::Paths::SetDataDirOverride(path);
        engine::Log::SetConsoleEnabled(false);
    }
    ~FuzzDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

const std::filesystem::path& DataDir() {
    static const FuzzDataDir dir;
    return dir.path;
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

// The six documents of a first start: the store each input's document is put into.
const engine::PreferenceEntries& FirstStartEntries() {
    static const engine::PreferenceEntries entries = [] {
        (void)DataDir();
        engine::PreferenceStore::ReloadCurrent();
        game::GlobalData::ResetForNewRun();
        game::GlobalData::LoadAllData();
        engine::PreferenceEntries all;
        for (const std::string& key : engine::PreferenceStore::Current().Keys()) {
            all.emplace(key, engine::PreferenceStore::Current().GetString(key));
        }
        game::GlobalData::ResetForNewRun();
        return all;
    }();
    return entries;
}

// Fewer frames in each allocation's recorded stack: the fuzzer allocates a lot per input.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=4";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::filesystem::path& dir = DataDir();
    (void)FirstStartEntries();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::filesystem::path file = dir / engine::PreferenceStore::kFileName;
    const unsigned target = data[0] % 7u;
    if (target == 0) {
        std::ofstream(file, std::ios::binary) << bytes;
    } else {
        engine::PreferenceEntries entries = FirstStartEntries();
        entries[kKeys[target - 1]] = bytes;
        std::ofstream(file, std::ios::binary) << engine::PreferenceFile::Encode(entries);
    }

    // The one store of the run reads the new file (a store per input would start a writer
    // thread per input, which costs more than the input under the sanitizers).
    engine::PreferenceStore::ReloadCurrent();
    game::GlobalData::ResetForNewRun();
    Require(game::GlobalData::LoadAllData());
    // Every document written is a JSON object (checked without building it: the game's own load
    // built each one already).
    for (const char* key : kKeys) {
        const std::string text = engine::PreferenceStore::Current().GetString(key);
        // After a byte order mark and white space, which the reader skips as well.
        const std::size_t first =
            text.find_first_not_of(" \t\n\r", text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
        Require(first != std::string::npos && text[first] == '{' && nlohmann::ordered_json::accept(text));
    }
    const auto& user = game::UserDataManager::GetData();
    Require(user.gold >= 0 && user.play_days >= 0 && user.play_days <= game::UserDataManager::MAX_PLAY_DAYS);
    Require(game::saved::IsKnownCharacter(user.selectedPlayerID));
    Require(!game::EnumName(game::PreferencesDataManager::GetData().touchMode).empty());
    Require(game::PlayerDataManager::HasPlayer(game::GlobalDefines::START_PLAYER_ID));
    for (int mode = 1; mode <= 5; ++mode) {
        const auto* progress = game::ModeDataManager::GetData(mode);
        Require(progress && progress->level >= 1 &&
                progress->nextlevel - 1 == std::min(progress->level, INT32_MAX - 1));
    }
    for (const auto& day : game::UserDataManager::GetDayDataList()) {
        Require(day.whichDay >= 0 && day.whichDay <= game::UserDataManager::MAX_PLAY_DAYS);
    }

    // What was written reads again as a whole store holding every document.
    Require(engine::PreferenceStore::Current().Flush());
    std::string written;
    std::string error;
    Require(engine::ReadWholeFile(file, written, error));
    auto entries = engine::PreferenceFile::Decode(written, error);
    Require(entries.has_value());
    for (const char* key : kKeys) {
        Require(entries->contains(key));
    }
    game::GlobalData::ResetForNewRun();
    return 0;
}
