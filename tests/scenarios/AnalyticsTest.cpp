/*
 * Runs plays in the game harness and reads back what they left in the analytics file, which holds
 * one JSON object per line. StartPlay takes a new harness from the lobby into a play, and Events
 * turns the file into short strings that the tests compare by order, count or last entry. The file
 * is read from its beginning on each call, so a result holds everything written so far, not just
 * what came since the last call. What must be sent once is remembered in the preference store,
 * which a test can fill before the first frame to act as a later launch.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/play/PlayManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LocalAnalyticsAdapter.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using State = PlayManager::STATE;
using test::InPlayState;
using PLAY_MODE = GlobalDefines::PLAY_MODE;

namespace {

// "category event param1 param2 value" of every line of the analytics file.
std::vector<std::string> Events(const test::GameHarness& game) {
    std::vector<std::string> out;
    // If the file does not exist yet, the first getline fails and the result is empty.
    std::ifstream file(game.dataDir() / LocalAnalyticsAdapter::kFileName);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty()) {
            continue;
        }
        // Parsing throws on a broken line and at() throws on a missing key, so Events suits files
        // made of complete lines.
        const auto j = nlohmann::json::parse(line);
        // Empty parameters keep their separators: an event without parameters reads "Funnel
        // AppLaunch   0", with three spaces before the value.
        out.push_back(j.at("category").get<std::string>() + " " + j.at("event").get<std::string>() + " " +
                      j.at("param1").get<std::string>() + " " + j.at("param2").get<std::string>() + " " +
                      std::to_string(j.at("value").get<std::int64_t>()));
    }
    return out;
}

// Returns void because ASSERT_TRUE leaves the function without a value.
void StartPlay(test::GameHarness& game, PLAY_MODE mode) {
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    // The mode is set before the start button is pressed, so that the play begins in it.
    GlobalData::playMode = mode;
    UIPlayManager* ui = UIPlayManager::Instance();
    ui->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
    // Not again: the later plays of the test start without it.
    ui->tutorialMsg->neverBtn->Press();
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 3.0));
}

TEST(Analytics, APlayFromLaunchToClearWritesItsEventsInOrder) {
    test::GameHarness game;
    StartPlay(game, PLAY_MODE::SURVIVAL);
    // The two funnel lines come from reaching the lobby. The single start then writes three: one
    // with mode and level in the event name, one with them as parameters, and one that leads with
    // the character.
    EXPECT_EQ(Events(game), (std::vector<std::string>{
                                "Funnel AppLaunch   0",
                                "Funnel EnterLobby   0",
                                "GamePlay SurvivalStart001   0",
                                "GamePlay PlayAnyStart Survival 1 0",
                                "GamePlay PlayAnyStart2 character_hun Survival 0",
                            }));
    PlayManager* pm = PlayManager::Instance();
    // The stage is cleared by direct calls, so the test need not play it through.
    pm->SetGoal(pm->stageGoal);
    pm->ClearStage();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::FINISH_MENU); }, 3.0));
    std::vector<std::string> events = Events(game);
    // Five lines from the start plus two from the clear make seven. The size is asserted first
    // because the indexing below has no bounds check.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[5], "GamePlay SurvivalClear001   0");
    EXPECT_EQ(events[6], "GamePlay PlayAnyClear Survival 1 0");
    EXPECT_TRUE(game.Saw("analytics GamePlay PlayAnyClear param1=\"Survival\" param2=\"1\" value=0"));

    // The next stage comes back through the lobby: the funnel events are not sent again.
    UIPlayManager::Instance()->startMenu->toNextGameBtn->Press();
    ASSERT_TRUE(game.RunUntil(
        [] { return InPlayState(State::PLAY) && PlayManager::Instance()->PlayDeltaTime() > 1.f; }, 10.0));
    events = Events(game);
    // The count runs over the whole file, so 1 means the lobby event of the launch is there and
    // the second pass added none.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Funnel EnterLobby   0"), 1);
    EXPECT_EQ(events.back(), "GamePlay PlayAnyStart2 character_hun Survival 0");
    // The mark that keeps a funnel event from being sent again is stored under "Funnel_" plus the
    // event name.
    EXPECT_EQ(engine::PreferenceStore::Current().GetString("Funnel_EnterLobby"), "Saved");
}

TEST(Analytics, ASecondLaunchFindsTheFunnelSavedAndSendsNoAppLaunch) {
    test::GameHarness game;
    // Set before the first frame runs, so the launch already finds the mark. Each event has its
    // own mark, which is why EnterLobby is still written.
    engine::PreferenceStore::Current().SetString("Funnel_AppLaunch", "Saved");
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    EXPECT_EQ(Events(game), (std::vector<std::string>{"Funnel EnterLobby   0"}));
}

TEST(Analytics, FailuresSayWhetherTheContinueWasUsedAndTheVideoIsCounted) {
    test::GameHarness game;
    StartPlay(game, PLAY_MODE::SURVIVAL);
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::CONTINUE_MENU); }, 3.0));
    UIContinueMenu::Instance()->reviveBtn->Press();
    ASSERT_TRUE(game.RunUntil(
        [] { return InPlayState(State::PLAY) && PlayManager::Instance()->PlayDeltaTime() > 1.f; }, 15.0));
    std::vector<std::string> events = Events(game);
    // Each video event is counted rather than looked up by position, so other lines written around
    // them do not matter.
    for (const char* e : {"GamePlay WatchAdClick Survival 1 0", "GamePlay WatchAdStart Survival 1 0",
                          "GamePlay WatchAdFinish Survival 1 0"}) {
        EXPECT_EQ(std::count(events.begin(), events.end(), e), 1) << e;
    }
    // With the continue spent, this second game over leads straight to the finish menu instead of
    // offering another.
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::FINISH_MENU); }, 3.0));
    EXPECT_EQ(Events(game).back(), "GamePlay DieAdAvailable Survival 1 0") << "the continue was used";

    UIPlayManager::Instance()->startMenu->retryBtn->Press();
    ASSERT_TRUE(game.RunUntil(
        [] { return InPlayState(State::PLAY) && PlayManager::Instance()->PlayDeltaTime() > 1.f; }, 10.0));
    // A retry is a new play with its own continue, so the continue menu shows again here.
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::CONTINUE_MENU); }, 3.0));
    UIContinueMenu::Instance()->toNewGame->Press();
    // Checked without stepping a frame: the press itself has to reach the finish menu.
    ASSERT_TRUE(InPlayState(State::FINISH_MENU));
    EXPECT_EQ(Events(game).back(), "GamePlay PlayAnyDie Survival 1 0") << "a continue was still open";
}

TEST(Analytics, StageEventNamesCarryTheModeAndThreeDigitLevel) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    ASSERT_TRUE(analytics);
    // The manager is called directly, so modes and levels can be tried that no play in this test
    // reached.
    analytics->StartStage(PLAY_MODE::BOSS, 7, "character_jane");
    analytics->ClearStage(PLAY_MODE::MAIN, 100);
    analytics->FailStage(PLAY_MODE::NORMAL, 3, false);
    std::vector<std::string> events = Events(game);
    // Keeps the last six lines, three from the start, two from the clear and one from the failure,
    // and drops those the launch wrote.
    events.erase(events.begin(), events.end() - 6);
    // Levels are padded to three digits in event names, 7 to 007, but stay plain as parameters.
    // NORMAL has an empty mode name, which leaves two spaces before the 3.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "GamePlay BossStart007   0",
                          "GamePlay PlayAnyStart Boss 7 0",
                          "GamePlay PlayAnyStart2 character_jane Boss 0",
                          "GamePlay MainClear100   0",
                          "GamePlay PlayAnyClear Main 100 0",
                          "GamePlay PlayAnyDie  3 0",
                      }));
}

}  // namespace

namespace {

TEST(Analytics, ALineCutShortByACrashStaysApartFromTheNextRunsLines) {
    test::GameHarness game;
    {
        // The inner block closes the stream, so the fragment is on disk before the game writes its
        // first event.
        std::ofstream torn(game.dataDir() / LocalAnalyticsAdapter::kFileName, std::ios::binary);
        // The fragment has no line end. Were the first event simply appended, both would share one
        // line and the file would hold two lines instead of three.
        torn << "{\"time\":\"2026-12-24T10:00:00Z\",\"categ";
    }
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    // Read as raw lines, because Events would throw on the fragment.
    std::ifstream file(game.dataDir() / LocalAnalyticsAdapter::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"time\":\"2026-12-24T10:00:00Z\",\"categ") << "kept as it was";
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("event"), "AppLaunch");
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("event"), "EnterLobby");
}

}  // namespace
