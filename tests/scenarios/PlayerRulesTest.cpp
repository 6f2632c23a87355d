// The vehicle's other contact rules in a real play: the exit, humans and items without their
// components, rams in fever, the boss.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "scenarios/PlayerPlay.h"

using namespace game;

namespace {

using test::PlayerPlay;
using State = Player::STATE;

// Checks the contacts that do more than hurt: the exit, humans and items lacking their component,
// and rams in fever or boss mode. Start and Bump supply the play and the touch, and the tests then
// switch PlayManager fields directly to reach a rule without playing up to it. Since the effects
// are read from the shared PlayManager, a mode has to be set before the bump it should affect.
TEST_F(PlayerPlay, DrivingIntoTheExitEscapesAndClearsTheStageASecondLater) {
    Start();
    engine::GameObject* exit = Body("EXIT");
    Bump(exit);
    EXPECT_TRUE(Is(State::ESCAPE) || Is(State::NONE)) << "escaping stops the vehicle";
    EXPECT_TRUE(PlayManager::Instance()->IsInvincibilityMode());
    // Body made this collider solid, so the contact itself must have turned it into a trigger.
    EXPECT_TRUE(exit->GetComponent<engine::Collider>()->isTrigger());
    EXPECT_EQ(player()->transform().parent(), &exit->transform()) << "it drives into the exit";
    ASSERT_TRUE(Run([] { return InPlayState(PlayManager::STATE::GAME_OVER); }, 1.5));
    EXPECT_TRUE(game.Saw("play state GAME_OVER clear=true"));
    EXPECT_TRUE(game.Saw("player escapes"));
}

TEST_F(PlayerPlay, AHumanOrAnItemWithoutItsPartIsLoggedAndCountsNothing) {
    Start();
    engine::LogCapture log;
    const int goal = PlayManager::Instance()->_goal;
    Bump(Body("FINDME"));
    Bump(Body("ITEM", true));
    // Both texts are matched literally, spelling included, so a change to the logged message has
    // to be repeated here.
    EXPECT_TRUE(log.Contains("Can't find Enemy compoenet"));
    EXPECT_TRUE(log.Contains("Can't find DropItem component"));
    EXPECT_EQ(PlayManager::Instance()->_goal, goal);
    EXPECT_EQ(hp(), 30);
}

TEST_F(PlayerPlay, InFeverTheVehicleRamsZombiesAndTheBossUnhurt) {
    Start();
    PlayManager* pm = PlayManager::Instance();
    pm->_isFeverMode = true;
    Bump(Body("ENEMY"));
    EXPECT_EQ(hp(), 30);
    engine::GameObject* boss = Body("ENEMYBOSS");
    Bump(boss);
    EXPECT_EQ(hp(), 30) << "not a boss stage: the boss rule is off";
    pm->SetBossMode(true);
    Bump(boss);
    EXPECT_EQ(hp(), 30) << "rammed in fever";
    pm->_isFeverMode = false;
    // Same boss, same boss mode, only the fever is off. No earlier bump hurt, so no invincibility
    // can mask this one.
    Bump(boss);
    EXPECT_EQ(hp(), 20) << "touched outside fever";
    EXPECT_TRUE(pm->IsInvincibilityMode());
}

TEST_F(PlayerPlay, InTheDashModeEveryFeverRamCounts) {
    Start();
    PlayManager* pm = PlayManager::Instance();
    pm->_isFeverMode = true;
    pm->_playMode = GlobalDefines::PLAY_MODE::DASH;
    // Two rams away: the first brings the goal to one short of stageGoal, the second reaches it.
    pm->stageGoal = pm->_goal + 2;
    engine::GameObject* zombie = Body("ENEMY");
    Bump(zombie);
    EXPECT_FALSE(InPlayState(PlayManager::STATE::GAME_OVER));
    Bump(zombie);
    EXPECT_TRUE(InPlayState(PlayManager::STATE::GAME_OVER)) << "the last ram clears the stage";
    EXPECT_TRUE(game.Saw("play state GAME_OVER clear=true"));
}

}  // namespace
