/*
 * Feeds the saved-data managers stored text they can't use as it stands and checks what they read
 * instead, what they write back and what they log. A test plants strings in the store, calls
 * GlobalData::LoadAllData() and then looks at both the managers and the store. Text that is no
 * document at all gives way to the manager's defaults, while a bad value inside a readable
 * document is repaired on its own. In both cases the original text stays under the key with
 * ".unreadable" added.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataFixture.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"

using namespace game;
using GD = GlobalDefines;
using test::SavedDataTest;

namespace {

TEST_F(SavedDataTest, UnreadableDocumentIsKeptAndTheDefaultsAreUsed) {
    // The middle entries are valid JSON whose top level isn't an object, so parsing without an
    // error isn't enough to make a document. The last one starts with bytes that can't occur in
    // UTF-8.
    const char* unreadable[] = {"{\"gold\":12", "", "not json", "[1,2,3]", "42", "\"text\"", "\xff\xfe{}"};
    for (const auto& [key, first] : test::kFirstStartDocuments) {
        for (const char* text : unreadable) {
            SCOPED_TRACE(std::string(key) + " = " + text);
            // Also removes the backup of the text before. Without this the next text would be kept
            // under ".unreadable.2" and the check on ".unreadable" would see the old one.
            Store().DeleteAll();
            Store().SetString(key, text);
            // Data is loaded once per run, so without the reset the load below would return
            // without reading the planted text. The reset leaves the store itself alone.
            GlobalData::ResetForNewRun();
            engine::LogCapture log;
            EXPECT_TRUE(GlobalData::LoadAllData());
            EXPECT_EQ(Stored(std::string(key) + ".unreadable"), text) << "the unreadable text is kept";
            EXPECT_EQ(Stored(key), first) << "the manager goes on with its defaults";
            EXPECT_TRUE(log.Contains(std::string("\"") + key + "\" is not a readable document"));
        }
    }
}

// The first load keeps "first damage" and writes defaults over it. The second text differs from
// that backup and takes the next free number, 2; planted again, it matches backup 2 and adds
// nothing.
TEST_F(SavedDataTest, EachUnreadableTextGetsItsOwnBackup) {
    Store().SetString("Player", "first damage");
    GlobalData::LoadAllData();
    Store().SetString("Player", "second damage");
    Restart();
    Store().SetString("Player", "second damage");
    Restart();
    EXPECT_EQ(Stored("Player.unreadable"), "first damage");
    EXPECT_EQ(Stored("Player.unreadable.2"), "second damage");
    EXPECT_FALSE(Store().HasKey("Player.unreadable.3")) << "the same text is kept once";
}

// UserDataManager looks after both documents, so falling back to defaults for "User" must not
// carry over to "UserDay". The days are compared as text, and day 0 is also read back as checked.
TEST_F(SavedDataTest, UnreadableUserDocumentLeavesTheDayListAlone) {
    const char* days = R"({"list":[{"whichDay":0,"isChecked":true},{"whichDay":1,"isChecked":false}]})";
    Store().SetString("User", "{broken");
    Store().SetString("UserDay", days);
    GlobalData::LoadAllData();
    EXPECT_EQ(Stored("User"), test::kFirstUser);
    EXPECT_EQ(Stored("UserDay"), days) << "writing the default user data keeps the stored days";
    EXPECT_TRUE(UserDataManager::GetDailyCheck(0));
}

// A stored value the game can't use, what is read instead, and what the document then holds.
struct Unusable {
    // Names the document; its backup is looked up under the same key.
    const char* key;
    // The whole document, not just the bad member; the backup has to equal it exactly.
    const char* stored;
    const char* expectedMember;  // how the repaired member is written back
};

TEST_F(SavedDataTest, ValuesTheGameCannotUseTakeTheNearestSoundValue) {
    // Numbers are held within their range: gold from 0 to 2147483647, play_days from 0 to 7,
    // levels from 1. Fractions are cut, so 12.7 gives 12, but nothing is converted from another
    // type: "1500" gives 0 and newbieVisited 1 gives false. An unknown language becomes Japanese
    // even though the system language is English here. In a list, entries that aren't objects are
    // dropped and character 1 is added if absent, so 5, id 2, "x" becomes id 2, id 1.
    const Unusable cases[] = {
        {"User", R"({"gold":-50})", R"("gold":0)"},
        {"User", R"({"gold":1e12})", R"("gold":2147483647)"},
        {"User", R"({"gold":99999999999})", R"("gold":2147483647)"},
        {"User", R"({"gold":-99999999999})", R"("gold":0)"},
        {"User", R"({"gold":12.7})", R"("gold":12)"},
        {"User", R"({"gold":"1500"})", R"("gold":0)"},
        {"User", R"({"gold":null})", R"("gold":0)"},
        {"User", R"({"timeattack_level":0})", R"("timeattack_level":1)"},
        {"User", R"({"escape_level":-3})", R"("escape_level":1)"},
        {"User", R"({"selectedPlayerID":42})", R"("selectedPlayerID":1)"},
        {"User", R"({"selectedPlayerID":0})", R"("selectedPlayerID":1)"},
        {"User", R"({"play_days":9})", R"("play_days":7)"},
        {"User", R"({"play_days":-1})", R"("play_days":0)"},
        {"User", R"({"newbieVisited":1})", R"("newbieVisited":false)"},
        {"User", R"({"targettime":"tomorrow"})", R"("targettime":"0001-01-01T00:00:00")"},
        {"User", R"({"targettime":20260101})", R"("targettime":"0001-01-01T00:00:00")"},
        {"Preferences", R"({"language":"Klingon"})", R"("language":"Japanese")"},
        {"Preferences", R"({"touchMode":"TWO"})", R"("touchMode":"ONE")"},
        {"Preferences", R"({"touchMode":2})", R"("touchMode":"ONE")"},
        {"Preferences", R"({"bgmSoundOn":"off"})", R"("bgmSoundOn":true)"},
        {"Player", R"({"list":{"id":3},"listAD":[]})", R"("list":[{"id":1}])"},
        {"Player", R"({"list":[5,{"id":2},"x"],"listAD":[]})", R"("list":[{"id":2},{"id":1}])"},
        {"UserDay", R"({"list":[{"whichDay":"one","isChecked":true}]})",
         R"({"whichDay":0,"isChecked":true})"},
    };
    for (const auto& [key, stored, expected] : cases) {
        SCOPED_TRACE(std::string(key) + " = " + stored);
        Store().DeleteAll();
        Store().SetString(key, stored);
        GlobalData::ResetForNewRun();
        engine::LogCapture log;
        GlobalData::LoadAllData();
        // Only a piece is searched for, because the document is written back whole, with defaults
        // for the members the stored text left out.
        EXPECT_NE(Stored(key).find(expected), std::string::npos) << Stored(key);
        EXPECT_EQ(Stored(std::string(key) + ".unreadable"), stored) << "the original text is kept";
        EXPECT_TRUE(log.Contains("can't be used; using")) << "the repair is logged";
    }
}

// Puts values on the edge of what is accepted, such as gold 2147483647 and play_days 7, to show
// that the limits themselves count as valid.
TEST_F(SavedDataTest, ValuesWithinTheirRangesAreReadAsStored) {
    Store().SetString("User",
                      R"({"gold":2147483647,"play_days":7,"selectedPlayerID":10,"escape_level":100})");
    Store().SetString("Preferences", R"({"language":"Taiwan","touchMode":"NONE"})");
    engine::LogCapture log;
    GlobalData::LoadAllData();
    // The message is evaluated only when the check fails, and then there is at least one line for
    // front() to return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(UserDataManager::GetData().gold, std::numeric_limits<int>::max());
    EXPECT_EQ(UserDataManager::GetData().selectedPlayerID, 10);
    EXPECT_EQ(UserDataManager::GetData().escape_level, 100);
    EXPECT_EQ(PreferencesDataManager::GetData().touchMode, GD::TOUCH_MODE::NONE);
    EXPECT_EQ(PreferencesDataManager::GetLanguage(), GD::LANGUAGE::Taiwan);
    // A backup would mean that the text had been treated as damaged.
    EXPECT_FALSE(Store().HasKey("User.unreadable"));
}

TEST_F(SavedDataTest, LinksToTheTablesBoundLevelsAndCharacters) {
    // Has to be set before the load, because the limits apply while "User" is read. A count of 0
    // means no upper limit, so 500 stays, while 51 is held at 50 for BOSS.
    saved::Links().levelCount = [](GD::PLAY_MODE mode) { return mode == GD::PLAY_MODE::BOSS ? 50 : 0; };
    // Replaces the built-in idea of a known character: without a link, 42 is read as 1.
    saved::Links().isKnownCharacter = [](int id) { return id == 42; };
    Store().SetString("User", R"({"killboss_level":51,"fevercount_level":500,"selectedPlayerID":42})");
    GlobalData::LoadAllData();
    EXPECT_EQ(UserDataManager::GetData().killboss_level, 50) << "held at the last level of the table";
    EXPECT_EQ(UserDataManager::GetData().fevercount_level, 500) << "no table row count: only held at 1";
    EXPECT_EQ(UserDataManager::GetData().selectedPlayerID, 42);
}

// Each of the four lists repeats one key, which is where the expected count of 4 log lines comes
// from. The first entry wins even if a later one looks better: score 10 is kept over 99, and an
// unchecked day over a checked one.
TEST_F(SavedDataTest, RepeatedKeysInAListIndexTheFirstEntry) {
    Store().SetString("Player", R"({"list":[{"id":1},{"id":3},{"id":1},{"id":5}],"listAD":[]})");
    Store().SetString("UserScore", R"({"list":[{"mode":5,"highscore":10},{"mode":5,"highscore":99}]})");
    Store().SetString("ModeLevel", R"({"list":[{"modeID":2,"level":4},{"modeID":2,"level":8}]})");
    Store().SetString("UserDay",
                      R"({"list":[{"whichDay":1,"isChecked":false},{"whichDay":1,"isChecked":true}]})");
    Store().SetString("User", R"({"fevercount_level":4})");
    engine::LogCapture log;
    GlobalData::LoadAllData();
    EXPECT_TRUE(PlayerDataManager::HasPlayer(5)) << "entries after the repeated one are still indexed";
    EXPECT_EQ(UserScoreDataManager::GetData(5)->highscore, 10);
    EXPECT_EQ(ModeDataManager::GetData(2)->level, 4);
    EXPECT_FALSE(UserDataManager::GetDailyCheck(1));
    EXPECT_EQ(log.Count("a second entry for"), 4);
    EXPECT_TRUE(log.Contains("PlayerDataManager::LoadData() - a second entry for character 1"));
}

}  // namespace

namespace {

TEST_F(SavedDataTest, DeeplyNestedTextIsNoDocument) {
    // A parser that calls itself for each bracket could run out of stack on this, so the depth has
    // to be refused before or during parsing.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Brackets and members are balanced here, so the depth alone makes the text unreadable.
    // "UserScore" below is deep and never closed.
    const std::string user = R"({"gold":)" + deep + R"(,"other":)" + deep + "}";
    Store().SetString("User", user);
    Store().SetString("UserScore", std::string(100000, '{'));
    // The escaped quote before the closing one must not end the string early, or the scan would
    // lose track of what is inside it.
    Store().SetString(
        "Player", R"({"list":[{"id":2}],"listAD":[],"note":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\""})");
    GlobalData::LoadAllData();
    EXPECT_EQ(Stored("User"), test::kFirstUser);
    EXPECT_EQ(Stored("User.unreadable"), user) << "the original text is kept";
    EXPECT_EQ(Stored("UserScore"), test::kFirstUserScore);
    EXPECT_TRUE(PlayerDataManager::HasPlayer(2)) << "brackets inside strings do not count";
}

}  // namespace
