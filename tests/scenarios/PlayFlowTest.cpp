/*
 * Runs whole plays through a test::GameHarness, from the start-up scene to the lobby, a stage, and
 * then either its clear or its failure and the continue offer. The tests steer through the game's
 * singletons: they set GlobalData::playMode or a launch level, press buttons or call handlers, and
 * end a play with GameOver. RunUntil then advances the game until a condition holds or its limit
 * in seconds runs out. Results are read from the play state, the saved data and the log lines the
 * harness has seen. Counts of those lines tell a continued play from the first one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/play/ScoreController.h"
#include "game/play/StageRow.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

// False while there is no PlayManager or it has not entered a state yet, so it can be polled from
// the first moment of start-up. The HasCurrentState test has to come before CurrentState.
bool InState(State s) {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->HasCurrentState() && pm->CurrentState() == s;
}

// The first level of a mode opens its tutorial, which pauses the play until it is closed.
void CloseTutorial(test::GameHarness& game) {
    // The play UI must already exist here. The function returns void because the ASSERT macros
    // need that, and a failed one leaves only this helper, not the test that called it.
    UIPlayManager* ui = UIPlayManager::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 2.0));
    ui->tutorialMsg->closeBtn->Press();
}

// From start-up to the lobby, then a survival play started as the mode select would.
void StartSurvival(test::GameHarness& game) {
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    // The mode has to be set before the click, since the click starts a play of whatever mode is
    // set. No time is run between the click and the next check, so the change to PLAY must happen
    // within the click itself.
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    UIPlayManager::Instance()->OnClickStartBtn();
    ASSERT_TRUE(InState(State::PLAY));
    CloseTutorial(game);
}

TEST(PlayFlow, SurvivalLevelOneClearsAndTheNextStageIsLevelTwo) {
    test::GameHarness game;
    // Stops just short of the 2 s the start-up scene lasts, so the scene must still be the active
    // one.
    game.RunSeconds(1.9);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Initialize") << "the start-up scene shows for 2 s";
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Play");
    for (const char* s : {"play state LOADING", "play state INITALIZE_DATA", "play state READY"}) {
        EXPECT_TRUE(game.Saw(s)) << s;
    }
    std::optional<StageRow> level1 = FindStageRow(GD::PLAY_MODE::SURVIVAL, 1);
    ASSERT_TRUE(level1);

    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    engine::LogCapture log;
    UIPlayManager::Instance()->OnClickStartBtn();
    CloseTutorial(game);
    // The limit grows with the stage: a goal of 20, for example, would allow 20 * 1.2 + 10 = 34 s.
    ASSERT_TRUE(game.RunUntil([] { return InState(State::FINISH_MENU); }, level1->goal * 1.2 + 10.0));
    // Runs on past the clear so that a second jingle, if one were played, would be counted too.
    game.RunSeconds(1.5);
    EXPECT_EQ(log.Count("PlayOneShot: MissionComplete"), 1) << "one clear jingle";
    EXPECT_TRUE(game.Saw("message READY"));
    EXPECT_TRUE(game.Saw("message GO"));
    // The bracket in the search text keeps out the stage lines, which also contain the word goal
    // but after a level number.
    EXPECT_EQ(game.Count("] goal "), level1->goal) << "one goal per tick, the stage clears on the last";
    EXPECT_TRUE(game.Saw("play state GAME_OVER clear=true"));
    EXPECT_TRUE(game.Saw("message CLEAR"));
    EXPECT_FALSE(game.Saw("play state CONTINUE_MENU")) << "a clear goes straight to the finish menu";
    EXPECT_EQ(UserDataManager::GetData().gold, level1->rewardcoin);
    // The survival level is kept both in the user data and in the mode's own entry, and a clear
    // has to move both from 1 to 2.
    EXPECT_EQ(UserDataManager::GetData().timeattack_level, 2);
    EXPECT_EQ(ModeDataManager::GetData(static_cast<int>(GD::PLAY_MODE::SURVIVAL))->level, 2);
    EXPECT_GT(ScoreController::Instance()->Score(), 0);

    // What is on disk: a fresh read of the store sees the new gold.
    engine::PreferenceStore::CloseCurrent();
    EXPECT_NE(engine::PreferenceStore::Current().GetString("User").find("\"gold\":" +
                                                                        std::to_string(level1->rewardcoin)),
              std::string::npos);

    UIPlayManager::Instance()->startMenu->toNextGameBtn->Press();
    // Waits for the stage line and not for PLAY, because the line names the level and so can't be
    // mistaken for the first stage.
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("stage SURVIVAL level 2"); }, 10.0));
    EXPECT_TRUE(InState(State::PLAY)) << "the next stage skips the lobby";
}

TEST(PlayFlow, AContinueRestoresThePlayAndASecondFailureFinishes) {
    test::GameHarness game;
    StartSurvival(game);
    PlayManager* pm = PlayManager::Instance();
    // Lets a few goals pass so that the goal count to be restored differs from that of a new play.
    ASSERT_TRUE(game.RunUntil([] { return PlayManager::Instance()->_goal >= 3; }, 10.0));
    pm->IncreasetotalGold(7);
    const int goal = pm->_goal;
    const int score = ScoreController::Instance()->Score();
    pm->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));

    // Calls the handler for a finished video directly, so neither the revive button nor a video is
    // involved.
    UIContinueMenu::Instance()->OnFinishedContinueVideo("", true);
    // The first PLAY line came from StartSurvival, so the second one marks the continued play. The
    // manager is fetched again after it, so that the checks read the one running now.
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state PLAY") == 2; }, 10.0));
    pm = PlayManager::Instance();
    EXPECT_EQ(pm->totalGold, 7);
    EXPECT_EQ(pm->_goal, goal);
    EXPECT_EQ(ScoreController::Instance()->Score(), score);
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::SURVIVAL);
    EXPECT_TRUE(GlobalData::continueData.IsContinuePlay());

    game.RunSeconds(2.0);
    pm->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::FINISH_MENU); }, 3.0));
    EXPECT_EQ(game.Count("play state CONTINUE_MENU"), 1) << "one continue per play";
    EXPECT_FALSE(GlobalData::continueData.IsContinuePlay()) << "the record is reset at the finish menu";
    // Paying the 7 gold at the first failure and again at the end would give 14.
    EXPECT_EQ(UserDataManager::GetData().gold, 7) << "the collected gold is paid once";
}

// The player has just watched a video for the continue: the continued play goes straight on,
// whatever tutorial its stage showed the first time.
TEST(PlayFlow, AContinuedPlayShowsNoTutorial) {
    // One stage to start, with the number its tutorial is logged under. MAIN is listed twice
    // because its levels 1 and 5 show different tutorials, 5 and 6.
    struct Case {
        GD::PLAY_MODE mode;
        int level;
        int tutorial;
    };
    const Case cases[] = {{GD::PLAY_MODE::SURVIVAL, 1, 1}, {GD::PLAY_MODE::DASH, 1, 2},
                          {GD::PLAY_MODE::RESCUE, 1, 3},   {GD::PLAY_MODE::BOSS, 1, 4},
                          {GD::PLAY_MODE::MAIN, 1, 5},     {GD::PLAY_MODE::MAIN, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " level " << c.level);
        // A new harness for each case starts the log counts afresh, which the checks for exactly
        // two PLAY lines and one tutorial line rely on.
        test::GameHarness game;
        GlobalData::LoadAllData();  // as the launcher does for --mode and --level
        GlobalData::playMode = c.mode;
        // The launch choice is set before any time is run, and the play then starts without a
        // press of the lobby's start button.
        PlayManager::SetLaunchPlay(c.mode, c.level);
        ASSERT_TRUE(game.RunUntil([] { return InState(State::PLAY); }, 12.0));
        CloseTutorial(game);
        ASSERT_TRUE(game.Saw("tutorial shown mode=" + std::to_string(c.tutorial)));
        ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
        PlayManager::Instance()->GameOver();
        ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 5.0));
        UIContinueMenu::Instance()->reviveBtn->Press();
        ASSERT_TRUE(game.RunUntil([&] { return game.Saw("continue accepted"); }, 8.0));
        ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state PLAY") == 2; }, 10.0));
        EXPECT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0))
            << "nothing holds the play";
        // The one line is from the first start, so the continued play added none.
        EXPECT_EQ(game.Count("tutorial shown"), 1);
        EXPECT_FALSE(UIPlayManager::Instance()->IsTutorialShown());
    }
}

// A play started at a chosen level (--mode survival --level 100) that is continued goes on at
// that level with its goal count, not at the saved level 1 (whose goal the count would pass).
TEST(PlayFlow, AContinueResumesTheStageTheLaunchChose) {
    test::GameHarness game;
    GlobalData::LoadAllData();  // as the launcher does before it reads --mode
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    PlayManager::SetLaunchPlay(GD::PLAY_MODE::SURVIVAL, 100);
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("stage SURVIVAL level 100"); }, 10.0));
    std::optional<StageRow> level1 = FindStageRow(GD::PLAY_MODE::SURVIVAL, 1);
    ASSERT_TRUE(level1);
    ASSERT_TRUE(game.RunUntil([] { return PlayManager::Instance()->_goal >= 3; }, 10.0));
    PlayManager::Instance()->_goal = level1->goal;  // more than level 1 asks for
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));
    UIContinueMenu::Instance()->OnFinishedContinueVideo("", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state PLAY") == 2; }, 10.0));
    // Gives a wrongly restored stage time to clear itself before the checks below.
    game.RunSeconds(3.0);
    EXPECT_EQ(game.Count("stage SURVIVAL level 100"), 2);
    // The space after the 1 matters: without it the text would also match the level 100 lines.
    EXPECT_FALSE(game.Saw("stage SURVIVAL level 1 "));
    EXPECT_EQ(PlayManager::Instance()->currentlevel, 100);
    EXPECT_TRUE(InState(State::PLAY)) << "the goal carried over does not clear level 100";
    EXPECT_FALSE(game.Saw("clear=true"));
    EXPECT_EQ(UserDataManager::GetData().timeattack_level, 1) << "nothing was cleared";
}

TEST(PlayFlow, ContinueOfferLapsesAfterTenSeconds) {
    test::GameHarness game;
    StartSurvival(game);
    game.RunSeconds(2.0);
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));
    // The offer must still stand after 9.5 s and be gone after 10.5 s, which brackets the ten
    // seconds without depending on the exact frame.
    game.RunSeconds(9.5);
    EXPECT_TRUE(InState(State::CONTINUE_MENU));
    game.RunSeconds(1.0);
    EXPECT_TRUE(InState(State::FINISH_MENU));
}

}  // namespace
