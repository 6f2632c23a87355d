/*
 * Checks when the game asks for its named placements and that, having no content, none is shown.
 * The requests are followed through the game's trace, where each refusal leaves a line to count,
 * and through the adapter's own answers. One test lets a run reach its lobby, one clears a
 * main-mode level to trigger a request, and one asks before the first frame, when the adapter is
 * not yet loaded.
 */
#include <gtest/gtest.h>

#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/services/LocalPlacements.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using test::InPlayState;

namespace {

TEST(Placements, AskedAtTheirMomentsAndNeverShownWithoutContent) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(PlayManager::STATE::READY); }, 10.0));
    EXPECT_EQ(game.Count("placement AppLaunch not shown: no content"), 1) << "the run's first set-up";
    EXPECT_EQ(game.Count("placement EnterLobby not shown: no content"), 1) << "the lobby is ready";
    TapjoyPlacementAdapter* placements = TapjoyPlacementAdapter::Instance();
    ASSERT_TRUE(placements);
    EXPECT_TRUE(placements->IsConnected());
    EXPECT_TRUE(placements->IsLoaded());
    EXPECT_FALSE(placements->ShowPlacement("MainModeClear005"));
    EXPECT_FALSE(placements->ShowPlacement("NotAPlacement"));
    EXPECT_FALSE(placements->ShowPlacement("EnterLobby"));
    // The shorter text matches both lines: the lobby's own request, counted above, and the direct
    // one just made, so 1 + 1 = 2.
    EXPECT_EQ(game.Count("placement EnterLobby not shown"), 2);
}

TEST(Placements, ClearingLevelFiveOfTheMainModeAsksForItsPlacement) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(PlayManager::STATE::READY); }, 10.0));
    GlobalData::playMode = GlobalDefines::PLAY_MODE::MAIN;
    UIPlayManager* ui = UIPlayManager::Instance();
    ui->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
    ui->tutorialMsg->closeBtn->Press();
    ASSERT_TRUE(game.RunUntil([] { return PlayManager::Instance()->PlayDeltaTime() > 1.f; }, 3.0));
    PlayManager* pm = PlayManager::Instance();
    // The level is set by hand so that the clear counts as level five without playing the four
    // before it. Reaching the goal does not end a main-mode play, so ClearStage is called as well.
    pm->currentlevel = 5;
    pm->SetGoal(pm->stageGoal);
    pm->ClearStage();
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(PlayManager::STATE::FINISH_MENU); }, 3.0));
    EXPECT_EQ(game.Count("placement MainModeClear005 not shown: no content"), 1);
    EXPECT_TRUE(game.Saw("leaderboard leaderboard_score score")) << "and the main mode's score is reported";
}

TEST(Placements, BeforeLoadingNothingIsShown) {
    test::GameHarness game;
    TapjoyPlacementAdapter* placements = TapjoyPlacementAdapter::Instance();
    ASSERT_TRUE(placements) << "built with the first scene";
    ASSERT_FALSE(placements->IsLoaded()) << "it starts with the first frame";
    EXPECT_FALSE(placements->ShowPlacement("AppLaunch"));
}

}  // namespace
