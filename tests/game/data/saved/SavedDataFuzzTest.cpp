// Arbitrary bytes as the store file and as each saved document: loading never crashes, always
// ends with six readable documents holding values the game can use, and the game then runs.
// Seeded, so a failure repeats; the seed and the round are printed with it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "game/core/EnumNames.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataFixture.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"

using namespace game;
using test::SavedDataTest;
using Json = nlohmann::ordered_json;

namespace {

// The second test uses kSeed + 1, so the two tests draw different inputs.
constexpr std::uint32_t kSeed = 20261101;
// The log counts at the end of each test are derived from this number, so they scale with it.
constexpr int kRounds = 150;

const char* const kKeys[] = {"User", "UserDay", "Player", "ModeLevel", "Preferences", "UserScore"};
// The name "other" appears in none of the first-start documents, so members the game doesn't know
// are tried as well.
const char* const kMemberNames[] = {
    "level",     "gold",     "timeattack_level", "escape_level", "selectedPlayerID", "targettime",
    "play_days", "list",     "listAD",           "id",           "adCount",          "modeID",
    "nextlevel", "goal",     "unlocked",         "mode",         "highscore",        "whichDay",
    "isChecked", "language", "touchMode",        "bgmSoundOn",   "newbieVisited",    "other"};

// Everything is drawn from one generator, so each value depends on all the draws before it.
// Adding, removing or reordering a draw changes every later input for the same seed.
class Fuzzer {
  public:
    explicit Fuzzer(std::uint32_t seed) : rng_(seed) {}

    // Both ends are included, so an index needs size - 1 as its upper end, and low must not be
    // above high. The standard doesn't fix the algorithm of this distribution, so a seed repeats
    // its rounds only with the same standard library.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // Int(0, 99) has 100 outcomes, so 30 is true for 0 to 29, 0 is never true and 100 always is.
    bool Chance(int percent) { return Int(0, 99) < percent; }

    std::string Bytes(int maxLength) {
        std::string bytes(static_cast<std::size_t>(Int(0, maxLength)), '\0');
        for (char& c : bytes) {
            c = static_cast<char>(Int(0, 255));
        }
        return bytes;
    }

    // A JSON value made of the documents' own member names and of values of every kind.
    Json Value(int depth) {
        // Past depth 3 only cases 0 to 6 can be drawn, none of which recurses, so the nesting
        // ends. Starting from Value(0), arrays and objects occur at depths 0 to 3, and the deepest
        // plain values at depth 4.
        switch (Int(0, depth > 3 ? 6 : 8)) {
            case 0:
                return Int(-3, 12);
            case 1:
                // Widened before the multiplication, because 2000000000 * 3 = 6000000000 doesn't
                // fit in an int. Such results test how the loader holds large numbers within
                // range.
                return static_cast<std::int64_t>(Int(-2000000000, 2000000000)) * Int(1, 3);
            case 2:
                return Int(0, 1) == 1;
            case 3:
                return Int(0, 100) / 7.0;
            case 4:
                return nullptr;
            case 5: {
                const char* texts[] = {"Korean",
                                       "Japanese",
                                       "DUAL",
                                       "NONE",
                                       "ONE",
                                       "2026-01-01T00:00:00",
                                       "0001-01-01T00:00:00Z",
                                       "x",
                                       ""};
                // 8 is the last index of the nine texts above and has to change with them.
                return texts[Int(0, 8)];
            }
            case 6:
                // These bytes are often not valid UTF-8. Document therefore dumps with
                // error_handler_t::replace, as the default handler would throw.
                return Bytes(6);
            case 7: {
                Json array = Json::array();
                for (int i = Int(0, 4); i > 0; --i) {
                    array.push_back(Value(depth + 1));
                }
                return array;
            }
            default: {
                Json object = Json::object();
                for (int i = Int(0, 6); i > 0; --i) {
                    // A name drawn twice overwrites its first value, so the object can end up with
                    // fewer members than the count drawn.
                    object[kMemberNames[Int(0, std::size(kMemberNames) - 1)]] = Value(depth + 1);
                }
                return object;
            }
        }
    }

    // Cuts, flips, inserts or removes bytes of `text`.
    std::string Mutate(std::string text) {
        for (int n = Int(1, 4); n > 0; --n) {
            // Picked anew for every edit, because the edits change the length. Empty text gets
            // position 0, since Int(0, -1) would be an invalid range.
            std::size_t at =
                text.empty() ? 0 : static_cast<std::size_t>(Int(0, static_cast<int>(text.size()) - 1));
            switch (Int(0, 3)) {
                case 0:
                    // Drops everything from the position on. At 0 this leaves the text empty,
                    // which is why the cases that change or erase a byte check for that.
                    text.resize(at);
                    break;
                case 1:
                    if (!text.empty()) {
                        text[at] = static_cast<char>(Int(0, 255));
                    }
                    break;
                case 2:
                    // The 21 characters, at indexes 0 to 20, all have a meaning in JSON, so an
                    // insertion tends to hit the structure or a number.
                    text.insert(at, 1, "{}[]\",:-0123456789.eE"[Int(0, 20)]);
                    break;
                default:
                    if (!text.empty()) {
                        text.erase(at, 1);
                    }
            }
        }
        return text;
    }

    // Something to store as a document: random bytes, a random JSON value, or a damaged document.
    std::string Document(const std::string& valid) {
        switch (Int(0, 4)) {
            case 4: {
                // A member nested thousands deep, left open or closed and followed by another.
                const std::size_t depth = static_cast<std::size_t>(Int(1, 50000));
                // With depth 3 the closed form is {"list":[[[]]],"listAD":[]}. About 30 in 100 of
                // these texts stop after the opening brackets.
                std::string text = R"({"list":)" + std::string(depth, '[');
                return Chance(30) ? text : text + std::string(depth, ']') + R"(,"listAD":[]})";
            }
            case 0:
                return Bytes(64);
            case 1:
                // The top-level value may be a plain number or a list, so this also gives valid
                // JSON that is no document.
                return Value(0).dump(-1, ' ', false, Json::error_handler_t::replace);
            case 2: {
                // Values of every kind under the document's own member names, and some others.
                Json doc = Json::parse(valid);
                std::vector<std::string> own;
                for (const auto& [name, value] : doc.items()) {
                    own.push_back(name);
                }
                for (int n = Int(1, 3); n > 0; --n) {
                    const std::string name = Chance(70)
                                                 ? own[static_cast<std::size_t>(Int(0, own.size() - 1))]
                                                 : kMemberNames[Int(0, std::size(kMemberNames) - 1)];
                    // Starts at depth 1 because the value already sits inside the document. It
                    // replaces the member if the name exists and adds it otherwise.
                    doc[name] = Value(1);
                }
                return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
            }
            default:
                return Mutate(valid);
        }
    }

  private:
    std::mt19937 rng_;
};

// Only the console output is switched off; the tests still count the logged lines through
// LogCapture.
class SavedDataFuzzTest : public SavedDataTest {
  protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        engine::Log::SetConsoleEnabled(false);  // thousands of expected error lines
    }
    void TearDown() override {
        // The setting is shared by the whole process, so it is put back for the tests that follow.
        engine::Log::SetConsoleEnabled(true);
        SavedDataTest::TearDown();
    }

    void WriteStoreFile(const std::string& bytes) {
        // Closed first, so that the open store can't write its own contents over the new bytes and
        // the next use reads them from the file.
        engine::PreferenceStore::CloseCurrent();
        // Also removes files that earlier rounds moved aside, so one round can't affect the next.
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            std::filesystem::remove_all(entry.path());
        }
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the store opens the file.
        std::ofstream(StoreFile(), std::ios::binary) << bytes;
    }

    // Loads as a new run would, checks what the game relies on, loads again and runs a few frames.
    void LoadAndCheck() {
        GlobalData::ResetForNewRun();
        // A failed ASSERT leaves only this method, not the test, so the loops that call it check
        // HasFailure() before another round.
        ASSERT_TRUE(GlobalData::LoadAllData());
        std::map<std::string, std::string> first;
        for (const char* key : kKeys) {
            ASSERT_TRUE(Store().HasKey(key)) << key;
            // With exceptions off, bad text gives a discarded value, which the is_object() check
            // then turns down.
            Json doc = Json::parse(Stored(key), nullptr, false);
            ASSERT_TRUE(doc.is_object()) << key << ": " << Stored(key);
            first[key] = Stored(key);
        }
        const auto& user = UserDataManager::GetData();
        EXPECT_GE(user.gold, 0);
        EXPECT_GE(user.timeattack_level, 1);
        EXPECT_GE(user.escape_level, 1);
        EXPECT_TRUE(saved::IsKnownCharacter(user.selectedPlayerID));
        EXPECT_TRUE(user.play_days >= 0 && user.play_days <= UserDataManager::MAX_PLAY_DAYS);
        // An empty name is taken as the sign of a value outside the enum.
        EXPECT_FALSE(EnumName(PreferencesDataManager::GetData().touchMode).empty());
        EXPECT_FALSE(EnumName(PreferencesDataManager::GetLanguage()).empty());

        // Repairs have to settle in one pass: what the first load wrote must come through a second
        // load unchanged.
        Restart();
        for (const char* key : kKeys) {
            EXPECT_EQ(Stored(key), first[key]) << key << " reads the same on the next start";
        }
        // The changes below go through four managers, on whatever data this round left behind.
        // After three frames with the store module running, none of them may still be unsaved.
        engine::Application app;
        app.AddModule<engine::PreferenceStoreModule>();
        UserDataManager::IncreaseGold(1);
        PlayerDataManager::IncreasePlayerADCount(2);
        ModeDataManager::SetNextLevelData(1, 0, 3);
        UserScoreDataManager::SetScore(5, 10);
        for (int i = 0; i < 3; ++i) {
            app.Step();
        }
        EXPECT_FALSE(Store().HasUnsavedChanges());
    }
};

TEST_F(SavedDataFuzzTest, ArbitraryStoreFiles) {
    Fuzzer fuzz(kSeed);
    // Loading into the empty folder creates the first-start documents, and closing the store
    // writes them out. The file is then read back as the sound text that Mutate damages.
    GlobalData::LoadAllData();
    Store().SetString("User", R"({"gold":5})");
    engine::PreferenceStore::CloseCurrent();
    std::string valid;
    std::string error;
    ASSERT_TRUE(engine::ReadWholeFile(StoreFile(), valid, error));
    engine::LogCapture log;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << kSeed << " round " << round);
        WriteStoreFile(fuzz.Chance(50) ? fuzz.Bytes(256) : fuzz.Mutate(valid));
        LoadAndCheck();
    }
    // More than 150 / 2 = 75 such lines are needed. They add up over the rounds because the
    // capture is made outside the loop.
    EXPECT_GT(log.Count("moved it to"), kRounds / 2) << "the inputs reach the unreadable-file path";
}

TEST_F(SavedDataFuzzTest, ArbitraryDocuments) {
    Fuzzer fuzz(kSeed + 1);
    GlobalData::LoadAllData();
    std::map<std::string, std::string> valid;
    for (const char* key : kKeys) {
        valid[key] = Stored(key);
    }
    engine::LogCapture log;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << kSeed + 1 << " round " << round);
        Store().DeleteAll();
        for (const char* key : kKeys) {
            // Each document is replaced on its own with a chance of 60 in 100, about 3.6 of the
            // six per round, so damaged and sound documents are usually loaded together.
            Store().SetString(key, fuzz.Chance(60) ? fuzz.Document(valid[key]) : valid[key]);
        }
        LoadAndCheck();
    }
    // The inputs reach every way of reading a document.
    EXPECT_GT(log.Count("is not a readable document"), kRounds / 4);
    // 150 / 4 is 37 in integer division, so at least 38 repairs have to be logged; one round can
    // add several.
    EXPECT_GT(log.Count("can't be used; using"), kRounds / 4);
}

}  // namespace
