/*
 * Follows undamaged saved documents through first start, changes made through the managers, a
 * reset and a restart. The tests load first, then call the managers' setters and check three
 * things: the value in memory, the return value and the exact text in the store. Some go further
 * and read the file or run the whole program on the fixture's folder. The last test holds the two
 * ways of writing a document, straight from a record and through a JSON value, to the same bytes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/app/Launcher.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataFixture.h"
#include "game/data/saved/SavedDocument.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"

using namespace game;
using GD = GlobalDefines;
using test::SavedDataTest;

namespace {

TEST_F(SavedDataTest, FirstStartWritesEveryDocument) {
    GlobalData::LoadAllData();
    for (const auto& [key, text] : test::kFirstStartDocuments) {
        EXPECT_EQ(Stored(key), text) << key;
    }
    // Rules out extra keys, such as a backup made by mistake on a first start.
    EXPECT_EQ(Store().Keys().size(), 6u);
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::MAIN);
}

TEST_F(SavedDataTest, FirstStartLanguageComesFromTheSystem) {
    // Only "ko" and "ja" choose a language of their own. "zh" and "es" start in English, although
    // Taiwan and Spanish can be set later.
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "Korean"}, {"ja", "Japanese"}, {"en", "English"}, {"zh", "English"}, {"es", "English"}};
    for (auto [code, language] : cases) {
        engine::SystemLanguage::SetOverride(code);
        // Empties the store as well as the managers; otherwise the language saved for the code
        // before would be read back.
        GlobalData::RESET();
        GlobalData::LoadAllData();
        EXPECT_NE(Stored("Preferences").find(std::string("\"language\":\"") + language + "\""),
                  std::string::npos)
            << code;
    }
}

TEST_F(SavedDataTest, ProgramsFirstRunWritesTheDocumentsIntoTheDataFolder) {
    auto parsed = ParseCommandLine({"--headless", "--frames", "2", "--data-dir", dir_.path().string()});
    // Has to stop the test on failure, because the options are dereferenced below.
    ASSERT_TRUE(parsed.options);
    testing::internal::CaptureStdout();
    EXPECT_EQ(game::Run(*parsed.options), 0);
    testing::internal::GetCapturedStdout();
    for (const auto& [key, text] : test::kFirstStartDocuments) {
        // Reads the file and not the current store, since the point is what the program leaves
        // behind when it ends.
        EXPECT_EQ(OnDisk(key), text) << key;
    }
}

TEST_F(SavedDataTest, LoadsOnceAndResetStartsFromEmptySavedData) {
    GlobalData::LoadAllData();
    UserDataManager::SetGold(300);
    // No manager owns this key, so its absence later shows that the reset clears the whole store
    // and not just the six documents.
    Store().SetString("UseLogIn", "1");
    // Serves two checks. A real load ends by setting MAIN, so DASH surviving the second load shows
    // that it did nothing; after the reset, DASH is what gives the score entry its mode 2.
    GlobalData::playMode = GD::PLAY_MODE::DASH;
    EXPECT_TRUE(GlobalData::LoadAllData());
    EXPECT_EQ(UserDataManager::GetData().gold, 300);
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::DASH);

    GlobalData::RESET();
    EXPECT_TRUE(GlobalData::LoadAllData());
    EXPECT_EQ(UserDataManager::GetData().gold, 0);
    EXPECT_FALSE(Store().HasKey("UseLogIn")) << "every key of the store is deleted";
    EXPECT_EQ(Stored("User"), test::kFirstUser);
    EXPECT_EQ(Stored("ModeLevel"), test::kFirstModeLevel);
    EXPECT_EQ(Stored("Player"), test::kFirstPlayer);
    // The scores are rebuilt while playMode is still the mode of the last play.
    EXPECT_EQ(Stored("UserScore"), R"({"list":[{"mode":2,"highscore":0}]})");
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::MAIN);
}

TEST_F(SavedDataTest, EverythingSurvivesARestart) {
    GlobalData::LoadAllData();
    UserDataManager::SetGold(1200);
    UserDataManager::DecreaseGold(200);
    UserDataManager::SetHighLevel(GD::PLAY_MODE::RESCUE, 7);
    UserDataManager::SetCurrPlayer(4);
    UserDataManager::SetSkipHomeMenu(true);
    UserDataManager::SetModeContinue(true);
    UserDataManager::TrunOutNewBieVisited();
    UserDataManager::SetTargetTime(*DateTime::FromParts(2026, 12, 24, 18, 30, 5));
    UserDataManager::SetPlayDay(3);
    UserDataManager::AddDayUnit(1, true);
    UserDataManager::AddDayUnit(2, false);
    PlayerDataManager::AddPlayer(4);
    PlayerDataManager::IncreasePlayerADCount(6);
    ModeDataManager::SetNextLevelData(3, 2, 12);
    UserScoreDataManager::AddScore(3, 900);
    PreferencesDataManager::SetLanguage(GD::LANGUAGE::Spanish);
    // Changes memory only. The text gets DUAL because SetBGMSoundState() next saves all the
    // preferences; with no saving call after it, the touch mode would be lost at the restart.
    PreferencesDataManager::SetTouchMode(GD::TOUCH_MODE::DUAL);
    PreferencesDataManager::SetBGMSoundState(false);
    PreferencesDataManager::NeverShowTutorialAgain(2);
    const std::string keys[] = {"User", "UserDay", "Player", "ModeLevel", "Preferences", "UserScore"};
    std::map<std::string, std::string> before;
    for (const auto& key : keys) {
        before[key] = Stored(key);
    }

    Restart();
    for (const auto& key : keys) {
        // Equal text alone isn't enough: a change that was never stored would be missing from both
        // sides. The values below close that gap.
        EXPECT_EQ(Stored(key), before[key]) << key << " reads back and writes the same text";
    }
    const auto& user = UserDataManager::GetData();
    // 1200 set, less the 200 taken off.
    EXPECT_EQ(user.gold, 1000);
    EXPECT_EQ(user.rescuepeople_level, 7);
    EXPECT_EQ(user.selectedPlayerID, 4);
    EXPECT_TRUE(user.skipHomeMenu && user.continuechallangemode && user.newbieVisited);
    EXPECT_EQ(user.targettime.ToDocumentString(), "2026-12-24T18:30:05");
    EXPECT_EQ(user.play_days, 3);
    EXPECT_TRUE(UserDataManager::GetDailyCheck(1));
    EXPECT_FALSE(UserDataManager::GetDailyCheck(2));
    EXPECT_TRUE(PlayerDataManager::HasPlayer(4));
    EXPECT_EQ(PlayerDataManager::GetPlayerADCount(6), 1);
    EXPECT_EQ(ModeDataManager::GetData(3)->level, 2);
    EXPECT_EQ(ModeDataManager::GetData(3)->goal, 12);
    EXPECT_EQ(UserScoreDataManager::GetData(3)->highscore, 900);
    EXPECT_EQ(PreferencesDataManager::GetLanguage(), GD::LANGUAGE::Spanish);
    EXPECT_EQ(PreferencesDataManager::GetData().touchMode, GD::TOUCH_MODE::DUAL)
        << "saving the preferences takes the touch mode along";
    EXPECT_FALSE(PreferencesDataManager::GetData().bgmSoundOn);
    EXPECT_FALSE(PreferencesDataManager::GetData().dashAttackModeTutorialOn);
    EXPECT_EQ(Stored("Preferences").find("\"touchMode\":\"DUAL\"") != std::string::npos, true);
}

TEST_F(SavedDataTest, UserDataEdgeCases) {
    GlobalData::LoadAllData();
    // Clears the mark for unsaved changes, so that the check below reports only the two calls that
    // follow.
    ASSERT_TRUE(Store().Save());

    UserDataManager::SetPlayDay(8);
    UserDataManager::SetHighLevel(GD::PLAY_MODE::NORMAL, 5);
    EXPECT_EQ(UserDataManager::GetData().play_days, 0);
    EXPECT_FALSE(Store().HasUnsavedChanges()) << "SetPlayDay(8) and SetHighLevel(NORMAL) write nothing";
    UserDataManager::SetPlayDay(7);
    EXPECT_EQ(UserDataManager::GetData().play_days, 7);

    UserDataManager::SetHighLevel(static_cast<GD::PLAY_MODE>(9), 5);
    UserDataManager::SetCheatLevel(0, 5);
    // Mode 1 is the time attack level: set to 5 here and back to 1 by ResetModeLevel().
    UserDataManager::SetCheatLevel(1, 5);
    EXPECT_EQ(UserDataManager::GetData().timeattack_level, 5);
    UserDataManager::ResetModeLevel();
    EXPECT_EQ(UserDataManager::GetData().timeattack_level, 1);

    int stageLevel = 99;
    // Captured by reference, so assigning stageLevel below changes what the manager sees without a
    // new link.
    saved::Links().currentStageLevel = [&] { return stageLevel; };
    EXPECT_FALSE(UserDataManager::SetAllclear(GD::PLAY_MODE::BOSS));
    EXPECT_FALSE(UserDataManager::GetData().killboss_allclear);
    // SetAllclear() returns whether the flag was already set, not whether it has just set it. At
    // 99 nothing happens; at 100 the first call sets the flag but returns false, and the next one
    // returns true.
    stageLevel = 100;
    EXPECT_FALSE(UserDataManager::SetAllclear(GD::PLAY_MODE::BOSS));
    EXPECT_TRUE(UserDataManager::GetData().killboss_allclear);
    EXPECT_TRUE(UserDataManager::SetAllclear(GD::PLAY_MODE::BOSS));
    EXPECT_FALSE(UserDataManager::SetAllclear(GD::PLAY_MODE::MAIN)) << "MAIN has no all-clear flag";
    EXPECT_FALSE(UserDataManager::SetAllclear(GD::PLAY_MODE::NORMAL));

    EXPECT_TRUE(UserDataManager::AddDayUnit(3, false));
    // A day that exists is refused and keeps its state, so day 3 stays unchecked until
    // SetDailyCheckState() changes it.
    EXPECT_FALSE(UserDataManager::AddDayUnit(3, true));
    EXPECT_EQ(UserDataManager::GetDayDataList().size(), 1u);
    EXPECT_FALSE(UserDataManager::GetDailyCheck(3));
    UserDataManager::SetDailyCheckState(3, true);
    // Changes existing days only: day 4 was never added, so it stays out of the list and reads as
    // unchecked.
    UserDataManager::SetDailyCheckState(4, true);
    EXPECT_TRUE(UserDataManager::GetDailyCheck(3));
    EXPECT_FALSE(UserDataManager::GetDailyCheck(4));
    EXPECT_EQ(UserDataManager::GetDayData(4), nullptr);
    EXPECT_EQ(Stored("UserDay"), R"({"list":[{"whichDay":3,"isChecked":true}]})");
}

// Gaps and unknown members don't count as damage: missing members take their defaults, and
// "somethingNew" passes without a log line.
TEST_F(SavedDataTest, StoredUserDocumentWithMissingAndExtraMembers) {
    Store().SetString("User", R"({"gold":50,"somethingNew":[1,2],"play_days":2})");
    engine::LogCapture log;
    GlobalData::LoadAllData();
    EXPECT_EQ(UserDataManager::GetData().selectedPlayerID, 1);
    EXPECT_EQ(UserDataManager::GetData().gold, 50);
    EXPECT_EQ(UserDataManager::GetData().escape_level, 1);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    // Without a stored day list the day counter's day is added.
    EXPECT_EQ(Stored("UserDay"), R"({"list":[{"whichDay":2,"isChecked":false}]})");
}

TEST_F(SavedDataTest, GoldStaysWithinWhatAnIntHolds) {
    GlobalData::LoadAllData();
    // Leaves room for 5 more, so adding 100 would pass the int limit by 95. The sum has to be held
    // at the limit, since signed overflow is undefined.
    UserDataManager::SetGold(std::numeric_limits<int>::max() - 5);
    engine::LogCapture log;
    UserDataManager::IncreaseGold(100);
    EXPECT_EQ(UserDataManager::GetData().gold, std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Contains("beyond the gold"));
    UserDataManager::SetGold(10);
    UserDataManager::DecreaseGold(25);
    EXPECT_EQ(UserDataManager::GetData().gold, -15) << "no lower bound: callers check the balance";
}

TEST_F(SavedDataTest, CharacterModeScoreAndPreferenceEdgeCases) {
    GlobalData::LoadAllData();
    // Character 1 is owned from the first start, so adding it again is refused.
    EXPECT_FALSE(PlayerDataManager::AddPlayer(1));
    EXPECT_EQ(PlayerDataManager::GetPlayerADCount(3), 0);
    // Returns the new count. The first call creates the entry, while merely asking for the count,
    // as above, does not need one.
    EXPECT_EQ(PlayerDataManager::IncreasePlayerADCount(3), 1);
    EXPECT_EQ(Stored("Player"), R"({"list":[{"id":1}],"listAD":[{"id":3,"adCount":1}]})");
    EXPECT_EQ(PlayerDataManager::IncreasePlayerADCount(3), 2);
    EXPECT_EQ(PlayerDataManager::GetData(2), nullptr);

    EXPECT_FALSE(ModeDataManager::UnlockStage(2, 9));
    EXPECT_EQ(ModeDataManager::GetData(0), nullptr) << "NORMAL never gets an entry";
    // Without an entry for the mode nothing is stored and the answer is 0; otherwise the goal
    // comes back.
    EXPECT_EQ(ModeDataManager::SetGoal(0, 5), 0);
    EXPECT_EQ(ModeDataManager::SetGoal(1, 10), 10);
    EXPECT_TRUE(ModeDataManager::CheckGoal(1, 10));
    EXPECT_FALSE(ModeDataManager::CheckGoal(1, 9));
    EXPECT_EQ(ModeDataManager::GetData(1)->goal, 10);
    EXPECT_FALSE(ModeDataManager::CheckGoal(0, 9));
    // An existing entry goes up by exactly one level per call, whatever the second argument says:
    // 1 to 2, 2 to 3, and with 9 passed still only 3 to 4. The goal is taken from the third
    // argument.
    EXPECT_TRUE(ModeDataManager::SetNextLevelData(5, 1, 0));
    EXPECT_TRUE(ModeDataManager::SetNextLevelData(5, 1, 0));
    ASSERT_EQ(ModeDataManager::GetData(5)->level, 3);
    EXPECT_TRUE(ModeDataManager::SetNextLevelData(5, 9, 30));
    EXPECT_EQ(ModeDataManager::GetData(5)->level, 4);
    EXPECT_EQ(ModeDataManager::GetData(5)->nextlevel, 5);
    EXPECT_EQ(ModeDataManager::GetData(5)->goal, 30);
    EXPECT_FALSE(ModeDataManager::SetNextLevelData(0, 1, 1));

    EXPECT_FALSE(UserScoreDataManager::SetScore(2, 500));
    EXPECT_FALSE(UserScoreDataManager::HasMode(2)) << "SetScore creates no entry";
    EXPECT_TRUE(UserScoreDataManager::SetScore(5, 0)) << "an equal score is taken";
    EXPECT_TRUE(UserScoreDataManager::SetScore(5, 40));
    EXPECT_FALSE(UserScoreDataManager::SetScore(5, 39));
    // AddScore() doesn't add points: mode 5 has an entry already, so the call is refused and 40
    // stays. For a mode without an entry it creates one.
    EXPECT_FALSE(UserScoreDataManager::AddScore(5, 1));
    EXPECT_EQ(UserScoreDataManager::GetData(5)->highscore, 40);

    // Flips the flag of tutorial 4 and returns its new state: true to false, then back to true.
    // Number 0 changes no flag and returns true, which is why the text still equals the
    // first-start one at the end.
    EXPECT_FALSE(PreferencesDataManager::SetTutorialPreference(4));
    EXPECT_TRUE(PreferencesDataManager::SetTutorialPreference(4));
    EXPECT_TRUE(PreferencesDataManager::SetTutorialPreference(0));
    EXPECT_FALSE(Store().HasUnsavedChanges())
        << "saving the preferences hands the store to its writer at once";
    // The writer may still be busy although nothing counts as unsaved, so the file can be compared
    // only after the flush.
    ASSERT_TRUE(Store().Flush());
    EXPECT_EQ(OnDisk("Preferences"), Stored("Preferences"));
    PreferencesDataManager::SetTouchMode(GD::TOUCH_MODE::DUAL);
    EXPECT_EQ(Stored("Preferences"), test::kFirstPreferences) << "SetTouchMode does not save";
}

}  // namespace

namespace {
// R has to be a record that both DocumentTextWriter and ToJson() accept, as the callers compare
// the two results.
template <class R>
std::string AsText(const R& record) {
    // Hands the writer a buffer that has held text before, so the result must not depend on a
    // newly made string.
    std::string text = "left over";
    text.clear();
    saved::DocumentTextWriter(text).Object(record);
    return text;
}
}  // namespace

// The score is saved as text written straight from its record: the same text as the documents
// built as JSON values, so the stored bytes do not depend on the way they were written.
TEST_F(SavedDataTest, TextWrittenStraightFromARecordIsTheJsonLibrarysText) {
    GlobalData::LoadAllData();
    UserScoreDataManager::DataList scores;
    EXPECT_EQ(AsText(scores), saved::ToJson(scores).dump());
    // The ends of the int range. The lowest is a subtraction because 2147483648 by itself doesn't
    // fit an int.
    scores.list = {{1, 0}, {5, -2147483647 - 1}, {77, 2147483647}};
    EXPECT_EQ(AsText(scores), saved::ToJson(scores).dump());
    EXPECT_EQ(AsText(UserDataManager::GetData()), saved::ToJson(UserDataManager::GetData()).dump());
    EXPECT_EQ(AsText(PlayerDataManager::GetDataList()),
              saved::ToJson(PlayerDataManager::GetDataList()).dump());
    // A copy, so the language without a name set below stays out of the manager's own data.
    PreferencesDataManager::Data preferences = PreferencesDataManager::GetData();
    EXPECT_EQ(AsText(preferences), saved::ToJson(preferences).dump());
    preferences.language = static_cast<GD::LANGUAGE>(77);  // no name: written as its number
    EXPECT_EQ(AsText(preferences), saved::ToJson(preferences).dump());

    // SetScore() takes a score only for a mode that has an entry, so this relies on the one made
    // for the current mode by the load.
    UserScoreDataManager::SetScore(static_cast<int>(GlobalData::playMode), 1234);
    UserScoreDataManager::DataList saved;
    saved.list = UserScoreDataManager::GetDataList();
    EXPECT_EQ(Stored("UserScore"), saved::ToJson(saved).dump());
    // If the score had been refused, stored text and list would still agree; this shows that it
    // was really saved.
    EXPECT_NE(Stored("UserScore").find("1234"), std::string::npos);
}
