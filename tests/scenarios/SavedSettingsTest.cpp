// Settings chosen in one run hold in the next: the program is quit and started again on the same
// data folder, the way a player closes and reopens it.
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerManager.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

class SavedSettings : public ::testing::Test {
  protected:
    test::GameHarness game;

    void ToLobby() {
        ASSERT_TRUE(game.RunUntil([] { return test::GameHarness::InPlayState(State::READY); }, 10.0));
    }

    // A main-mode play from the lobby's start button, its tutorial closed, the vehicle driving.
    void StartMainPlay() {
        UIPlayManager* ui = UIPlayManager::Instance();
        // The first lobby of a run opens the daily reward over the start menu.
        if (ui->dailyrewardselect && ui->dailyrewardselect->IsShown()) {
            ui->dailyrewardselect->HideUI();
        }
        ui->startMenu->startBtn->Press();
        ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
        ui->tutorialMsg->closeBtn->Press();
        ASSERT_TRUE(game.RunUntil(
            [] {
                Player* p = PlayManager::Instance()->player.get();
                return GlobalData::isNowReadyToPlay && p && p->CurrentState() == Player::STATE::MOVE;
            },
            5.0));
    }
};

TEST_F(SavedSettings, ASavedTwoHandedModePlaysTwoHandedAfterARestart) {
    ToLobby();
    PlayManager::Instance()->SetTouchMode(GD::TOUCH_MODE::DUAL);
    UserDataManager::SetCurrPlayer(static_cast<int>(GD::CHARACTER::CHO));
    game.Restart();
    ToLobby();
    EXPECT_EQ(PreferencesDataManager::GetData().touchMode, GD::TOUCH_MODE::DUAL);
    EXPECT_EQ(GlobalData::touchMode, GD::TOUCH_MODE::DUAL);
    ASSERT_EQ(PlayManager::Instance()->touchMode(), GD::TOUCH_MODE::DUAL);

    StartMainPlay();
    Player* player = PlayManager::Instance()->player.get();
    game.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(player->moveSpeed, 22.f) << "Cho's two-handed speed";
    // A touch right of the middle turns right, left of it turns left.
    for (float x : {560.f, 160.f}) {
        const float before = player->transform().eulerAngles().y;
        engine::InputModule::Current()->script().Hold({x, 700.f}, 30);
        game.RunSeconds(0.5);
        const float turned = engine::math::DeltaAngle(before, player->transform().eulerAngles().y);
        EXPECT_GT(x > 360.f ? turned : -turned, 20.f) << "touch at x = " << x;
        game.RunSeconds(0.2);
    }
}

}  // namespace
