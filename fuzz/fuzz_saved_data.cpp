// The first byte of an input picks where the rest goes: the preference store file (0) or one of
// the six saved documents (1 to 6) in an otherwise valid store. Loading must complete and leave
// every document readable with values the game can use; anything else aborts.

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/saved/UserDataManager.h"

namespace {

const char* const kKeys[] = {"User", "UserDay", "Player", "ModeLevel", "Preferences", "UserScore"};

// A data folder of this run, removed when the fuzzer exits.
struct FuzzDataDir {
    FuzzDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "horde-fuzz-XXXXXX").string();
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::filesystem::path& dir = DataDir();
    engine::PreferenceStore::CloseCurrent();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::filesystem::path file = dir / engine::PreferenceStore::kFileName;
    const unsigned target = data[0] % 7u;
    if (target == 0) {
        std::ofstream(file, std::ios::binary) << bytes;
    } else {
        engine::PreferenceStore store(file);
        store.SetString(kKeys[target - 1], bytes);
        store.Save();
    }

    game::GlobalData::ResetForNewRun();
    Require(game::GlobalData::LoadAllData());
    for (const char* key : kKeys) {
        auto doc =
            nlohmann::ordered_json::parse(engine::PreferenceStore::Current().GetString(key), nullptr, false);
        Require(doc.is_object());
    }
    const auto& user = game::UserDataManager::GetData();
    Require(user.gold >= 0 && user.play_days >= 0 && user.play_days <= game::UserDataManager::MAX_PLAY_DAYS);
    Require(game::saved::IsKnownCharacter(user.selectedPlayerID));
    Require(!game::EnumName(game::PreferencesDataManager::GetData().touchMode).empty());
    return 0;
}
