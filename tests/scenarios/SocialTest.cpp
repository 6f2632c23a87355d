/*
 * Checks which achievements a play completes, what gold they pay, what reaches the leaderboard and
 * how the lobby's buttons show the panel. Reports go through SocialManager, by a direct
 * UpdateSocial call or by bringing a play to its finish menu. Results are read back from the local
 * service that MultiPlatformSocial holds and from PlayManager's achi_Reward. Only cleared levels
 * count, so a play that fails at level 50 stands for 49.
 */
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/services/GamesServiceAdapter.h"
#include "game/services/GamesServiceIds.h"
#include "game/services/SocialManager.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIFinishMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using State = PlayManager::STATE;
using test::InPlayState;
using PLAY_MODE = GlobalDefines::PLAY_MODE;

namespace {

// Gives false when there is no service, as after a start without the sign-in, so callers need no
// null check of their own.
bool Completed(const std::string& id) {
    const LocalGamesService* service = MultiPlatformSocial::Instance()->service();
    return service && service->IsCompleted(id);
}

TEST(Social, EachFinishReportsTheModesLevelAchievementsAndPaysTheNewOnes) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    SocialManager* social = SocialManager::Instance();
    ASSERT_TRUE(social && social->IsAvailable());
    PlayManager* pm = PlayManager::Instance();
    struct Case {
        PLAY_MODE mode;
        int level;
        bool done50, done100;
        int reward;  // gold of the achievements this report completes
    };
    // The rows share one service, so their order matters: BOSS 50 pays 1000 first, and BOSS 100
    // then pays only its own 3000, while RESCUE 100 completes both at once and pays 4000.
    const Case cases[] = {
        {PLAY_MODE::SURVIVAL, 49, false, false, 0},
        {PLAY_MODE::DASH, 50, true, false, 1000},
        {PLAY_MODE::DASH, 51, true, false, 0},  // already completed: not paid again
        {PLAY_MODE::RESCUE, 100, true, true, 1000 + 3000},
        {PLAY_MODE::BOSS, 50, true, false, 1000},
        {PLAY_MODE::BOSS, 100, true, true, 3000},
        {PLAY_MODE::MAIN, 7, false, false, 0},
        {PLAY_MODE::NORMAL, 100, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " level " << c.level);
        // Set back to 0 so that the value read below is the gold of this one report.
        pm->achi_Reward = 0;
        social->UpdateSocial(c.mode, 1234, c.level);
        // No achievement id is asked for NORMAL; for that mode only the missing reward is checked.
        if (c.mode != PLAY_MODE::NORMAL) {
            EXPECT_EQ(Completed(SocialManager::AchievementId(c.mode, 50)), c.done50);
            EXPECT_EQ(Completed(SocialManager::AchievementId(c.mode, 100)), c.done100);
        }
        EXPECT_EQ(pm->achi_Reward, c.reward);
    }
    // All eight reports carry the score 1234, so it is the single entry, not its value, that shows
    // seven of them left nothing here.
    const auto& board = MultiPlatformSocial::Instance()->service()->Leaderboard(GPGSIds::leaderboard_score);
    ASSERT_EQ(board.size(), 1u) << "only the main mode reports its score";
    EXPECT_EQ(board[0].value, 1234);
}

// Takes a fresh game from the lobby into a survival play that has run for more than a second. The
// tutorial has to be dismissed on the way, as the play time is waited for only after it. A failing
// ASSERT in here returns from this helper, not from the test that calls it.
void StartSurvival(test::GameHarness& game) {
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    GlobalData::playMode = PLAY_MODE::SURVIVAL;
    UIPlayManager* ui = UIPlayManager::Instance();
    ui->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
    ui->tutorialMsg->neverBtn->Press();
    ASSERT_TRUE(game.RunUntil([] { return PlayManager::Instance()->PlayDeltaTime() > 1.f; }, 3.0));
}

TEST(Social, FailingLevelFiftyDoesNotCompleteItAndClearingItPaysTheReward) {
    test::GameHarness game;
    StartSurvival(game);
    const std::string id = GPGSIds::achievement_clear_level_50_in_survival_mode;
    // The level is set on the running play, which spares clearing 49 stages first.
    PlayManager::Instance()->currentlevel = 50;
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::CONTINUE_MENU); }, 3.0));
    // Turning down the continue leads to the finish menu within the press itself: the state is
    // checked with no frame in between.
    UIContinueMenu::Instance()->toNewGame->Press();
    ASSERT_TRUE(InPlayState(State::FINISH_MENU));
    EXPECT_FALSE(Completed(id)) << "level 50 failed: 49 cleared";
    EXPECT_EQ(PlayManager::Instance()->achi_Reward, 0);

    // The same game goes on, so the failed play's report is still in the service; the reward below
    // can be paid only because that report left level 50 open.
    UIPlayManager::Instance()->startMenu->retryBtn->Press();
    ASSERT_TRUE(game.RunUntil(
        [] { return InPlayState(State::PLAY) && PlayManager::Instance()->PlayDeltaTime() > 1.f; }, 10.0));
    PlayManager* pm = PlayManager::Instance();
    // The retried play is put on level 50 again and its count is set to the stage's goal before
    // the stage is cleared.
    pm->currentlevel = 50;
    pm->SetGoal(pm->stageGoal);
    // Taken before the clear, so that the sum at the end holds all the gold of this play: its
    // collected gold, the reward coins and the achievement's 1000, each counted once.
    const int goldBefore = UserDataManager::GetData().gold;
    pm->ClearStage();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::FINISH_MENU); }, 3.0));
    EXPECT_TRUE(Completed(id));
    EXPECT_TRUE(game.Saw("achievement reward " + id + " gold 1000"));
    EXPECT_EQ(PlayManager::Instance()->achi_Reward, 1000);
    EXPECT_TRUE(UIPlayManager::Instance()->finishMenu->achiRewardObj->activeSelf()) << "the message shows";
    EXPECT_EQ(UserDataManager::GetData().gold, goldBefore + pm->totalGold + pm->rewardcoin + 1000);
}

// A play launched at a chosen level (--mode survival --level N) on a save at another level.
TEST(Social, TheAchievementsCountTheLevelsTheSaveHasClearedAndThePlaysClear) {
    struct Case {
        const char* name;
        int savedLevel;  // the level the save plays next
        int playLevel;
        bool clear;
        bool done50;
    };
    // A play that fails at N counts as N - 1, but only as far as the save has cleared. Failing 51
    // on a new save leaves level 50 open, while a save that plays 51 next has cleared 50 and
    // completes it. With a save at 61, failing 90 still counts, since 60 levels are cleared.
    const Case cases[] = {
        {"level 51 failed on a new save", 1, 51, false, false},
        {"level 51 failed after clearing 50", 51, 51, false, true},
        {"level 50 failed", 50, 50, false, false},
        {"level 90 failed after clearing 60", 61, 90, false, true},
        {"level 50 cleared", 50, 50, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a game of its own; the third expects level 50 open although the second
        // has completed it.
        test::GameHarness game;
        GlobalData::LoadAllData();  // as the launcher does for --mode and --level
        // Written after the load and before the first frame, so the start-up works with this
        // level.
        UserDataManager::SetHighLevel(PLAY_MODE::SURVIVAL, c.savedLevel);
        GlobalData::playMode = PLAY_MODE::SURVIVAL;
        PlayManager::SetLaunchPlay(PLAY_MODE::SURVIVAL, c.playLevel);
        ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 12.0));
        PlayManager* pm = PlayManager::Instance();
        if (c.clear) {
            // A cleared stage goes to the finish menu by itself; a failed one stops at the
            // continue menu, which has to be turned down first.
            pm->SetGoal(pm->stageGoal);
            pm->ClearStage();
        } else {
            pm->GameOver();
            ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::CONTINUE_MENU); }, 3.0));
            UIContinueMenu::Instance()->toNewGame->Press();
        }
        ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::FINISH_MENU); }, 3.0));
        EXPECT_EQ(Completed(GPGSIds::achievement_clear_level_50_in_survival_mode), c.done50);
        // No row plays beyond level 90, so the achievement for 100 must stay open in all of them.
        EXPECT_FALSE(Completed(GPGSIds::achievement_clear_level_100_in_survival_mode));
    }
}

TEST(Social, TheStartMenuButtonsOpenThePanelAndEscapeClosesItAlone) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    UIPlayManager* ui = UIPlayManager::Instance();
    // The first lobby of a run opens the daily reward over the start menu.
    if (ui->dailyrewardselect && ui->dailyrewardselect->IsShown()) {
        ui->dailyrewardselect->HideUI();
    }
    StartMenu* menu = ui->startMenu.get();
    ASSERT_TRUE(menu->achievementBtn->gameObject().activeInHierarchy());
    ASSERT_TRUE(menu->leaderBoardBtn->gameObject().activeInHierarchy());
    SocialPanel* panel = MultiPlatformSocial::Instance()->panel.get();
    menu->achievementBtn->Press();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(game.Saw("achievements shown 0/10 done"));
    int escapes = 0;
    // Counts the escapes that get through to the game: the open panel has to use up the key, or
    // one press would close the panel and act on the lobby as well. No ASSERT stands before
    // Unsubscribe, because an early return would leave a handler that refers to a dead counter.
    auto handle = PlayManager::OnAndroidEscape.Subscribe([&] { ++escapes; });
    engine::InputModule::Current()->script().PressKey(engine::Key::Escape);
    game.RunSeconds(0.2);
    PlayManager::OnAndroidEscape.Unsubscribe(handle);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(escapes, 0);
    menu->leaderBoardBtn->Press();
    EXPECT_TRUE(game.Saw("leaderboard shown 0 scores"));
    panel->closeBtn->Press();
    EXPECT_FALSE(panel->IsShown());
}

TEST(Social, WithoutTheAutomaticSignInTheButtonsStayHidden) {
    test::GameHarness game;
    // Set before the first frame, because the start-up decides about the sign-in.
    engine::PreferenceStore::Current().SetInt("UseLogIn", 1);
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(State::READY); }, 10.0));
    EXPECT_FALSE(SocialManager::Instance()->IsAvailable());
    StartMenu* menu = UIPlayManager::Instance()->startMenu.get();
    EXPECT_FALSE(menu->achievementBtn->gameObject().activeSelf());
    EXPECT_FALSE(menu->leaderBoardBtn->gameObject().activeSelf());
    // A report without a service must do no harm and must not create one.
    SocialManager::Instance()->UpdateSocial(PLAY_MODE::SURVIVAL, 10, 50);
    EXPECT_EQ(MultiPlatformSocial::Instance()->service(), nullptr) << "nothing reported";
}

}  // namespace
