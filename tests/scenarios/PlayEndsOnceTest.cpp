// A play ends once: whichever way it ends first (the player's death or a clear), later requests to
// end it change nothing; the saved level advances once and the play pays once. Real plays started
// as the launcher's --mode does; each way of ending is made the way its caller makes it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "engine/core/Engine.h"
#include "game/actors/enemy/EnemyBoss.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/player/Player.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

PlayManager* pm() {
    return PlayManager::Instance();
}

// Hidden once the offer is over, so found through the play UI rather than among active objects.
UIContinueMenu* continueMenu() {
    return UIPlayManager::Instance()->continueMenu.get();
}

bool InState(State s) {
    return pm() && pm()->HasCurrentState() && pm()->CurrentState() == s;
}

// The goal's last count in each mode, made as its counter makes it: the survival tick, a fever ram
// in the dash mode, a human reached, a boss starting to die; in the main mode the goal only opens
// the exit, and the clear is the player's escape a second after reaching it.
void ClearBy(GD::PLAY_MODE mode) {
    PlayManager* p = pm();
    p->_goal = p->stageGoal - 1;
    switch (mode) {
        case GD::PLAY_MODE::DASH:
            if (p->FeverModeCount()) {
                p->ClearStage();
            }
            break;
        case GD::PLAY_MODE::MAIN: {
            const bool ended = p->IsEndGame();
            p->SetGoalProcess();  // opens the exit
            EXPECT_EQ(p->IsEndGame(), ended) << "reaching the goal does not end a main-mode play";
            p->ClearStage();
            break;
        }
        default:
            p->SetGoalProcess();
            break;
    }
}

// What the player's death does at the end of its 2 s wait.
void DeathGameOver() {
    pm()->SetStopAction(true);
    pm()->SaveBossHp();
    pm()->GameOver();
}

int GoldPaidInTrace(const test::GameHarness& game) {
    static const std::regex paid(R"(gold paid (\d+))");
    int sum = 0;
    for (const auto& line : game.trace()) {
        std::smatch m;
        if (std::regex_search(line, m, paid)) {
            sum += std::stoi(m[1]);
        }
    }
    return sum;
}

class PlayEnds : public ::testing::Test {
  protected:
    test::GameHarness game;

    // A play of the mode at level 2 (level 1 opens the tutorial), running after its count-down.
    void Start(GD::PLAY_MODE mode) {
        mode_ = mode;
        // As the launcher does for --mode: the saved data first, then the run's first play.
        GlobalData::LoadAllData();
        GlobalData::playMode = mode;
        PlayManager::SetLaunchPlay(mode, 2);
        ASSERT_TRUE(game.RunUntil([] { return InState(State::PLAY) && GlobalData::isNowReadyToPlay; }, 12.0));
        pm()->_isInvincibilityMode = true;  // the zombies about stay out of it
        levelBefore_ = PlayManager::SavedLevelOf(mode);
    }

    // The play ended once, as a clear: the level advanced by one and the play paid once.
    void ExpectOneClear() {
        ASSERT_TRUE(game.RunUntil([] { return InState(State::FINISH_MENU); }, 3.0));
        game.RunSeconds(1.0);
        EXPECT_EQ(game.Count("play state GAME_OVER"), 1);
        EXPECT_TRUE(game.Saw("play state GAME_OVER clear=true"));
        EXPECT_EQ(game.Count("stage cleared"), 1);
        EXPECT_EQ(game.Count("play state CONTINUE_MENU"), 0);
        EXPECT_EQ(game.Count("play state FINISH_MENU"), 1);
        EXPECT_EQ(game.Count("(collected)"), 1);
        EXPECT_EQ(game.Count("(stage reward)"), 1);
        EXPECT_EQ(UserDataManager::GetData().gold, GoldPaidInTrace(game));
        EXPECT_EQ(PlayManager::SavedLevelOf(mode_), levelBefore_ + 1);
    }

    // The play ended once, as a failure: a continue offer, no advance, no reward.
    void ExpectOneFailure() {
        ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));
        game.RunSeconds(1.0);
        EXPECT_EQ(game.Count("play state GAME_OVER"), 1);
        EXPECT_TRUE(game.Saw("play state GAME_OVER clear=false"));
        EXPECT_FALSE(pm()->IsModeClear()) << "a clear refused after the death does not mark the play";
        EXPECT_EQ(game.Count("stage cleared"), 0);
        EXPECT_EQ(PlayManager::SavedLevelOf(mode_), levelBefore_);
        pm()->FinishMenu();
        game.RunSeconds(0.5);
        EXPECT_EQ(game.Count("play state FINISH_MENU"), 1);
        EXPECT_EQ(game.Count("(stage reward)"), 0);
        EXPECT_EQ(UserDataManager::GetData().gold, pm()->totalGold);
    }

    GD::PLAY_MODE mode_ = GD::PLAY_MODE::SURVIVAL;
    int levelBefore_ = 0;
};

enum class Meeting {
    ClearInTheDeathWait,  // the player dies; the goal is reached before its 2 s wait ends
    DeathAfterTheClear,   // the clear, then a game over in the clear's message second and later
    ClearFirstInAFrame,   // both in one frame, in the frame's order: contacts and Update before routines
    DeathFirstInAFrame,   // both in one frame, the death's game over first (a routine resumed earlier)
    TwoClearsInAFrame,    // two counters reach the goal in one frame
};

struct Case {
    GD::PLAY_MODE mode;
    Meeting meeting;
};

class PlayEndsOnce : public PlayEnds, public ::testing::WithParamInterface<Case> {};

TEST_P(PlayEndsOnce, OneGameOverOneAdvanceOnePayment) {
    const auto [mode, meeting] = GetParam();
    Start(mode);
    switch (meeting) {
        case Meeting::ClearInTheDeathWait:
            pm()->player->SetState(Player::STATE::DIE, false);
            game.RunSeconds(1.0);
            ASSERT_TRUE(InState(State::PLAY)) << "still waiting out the death";
            ClearBy(mode);
            game.RunSeconds(1.5);  // the death's wait ends and asks for the game over
            EXPECT_TRUE(game.Saw("play end ignored clear=false"));
            ExpectOneClear();
            break;
        case Meeting::DeathAfterTheClear:
            ClearBy(mode);
            EXPECT_FALSE(pm()->player->SetState(Player::STATE::DIE, false)) << "no death once the play ended";
            game.RunSeconds(0.5);
            DeathGameOver();
            ASSERT_TRUE(game.RunUntil([] { return InState(State::FINISH_MENU); }, 3.0));
            DeathGameOver();
            ClearBy(mode);
            ExpectOneClear();
            break;
        case Meeting::ClearFirstInAFrame:
            ClearBy(mode);
            DeathGameOver();
            ExpectOneClear();
            break;
        case Meeting::DeathFirstInAFrame:
            DeathGameOver();
            ClearBy(mode);
            ExpectOneFailure();
            break;
        case Meeting::TwoClearsInAFrame:
            ClearBy(mode);
            pm()->ClearStage();
            ExpectOneClear();
            break;
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* meetings[] = {"ClearInTheDeathWait", "DeathAfterTheClear", "ClearFirstInAFrame",
                                     "DeathFirstInAFrame", "TwoClearsInAFrame"};
    return std::string(EnumName(info.param.mode)) + "_" + meetings[static_cast<int>(info.param.meeting)];
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (GD::PLAY_MODE mode : {GD::PLAY_MODE::SURVIVAL, GD::PLAY_MODE::DASH, GD::PLAY_MODE::RESCUE,
                               GD::PLAY_MODE::BOSS, GD::PLAY_MODE::MAIN}) {
        for (Meeting m :
             {Meeting::ClearInTheDeathWait, Meeting::DeathAfterTheClear, Meeting::ClearFirstInAFrame,
              Meeting::DeathFirstInAFrame, Meeting::TwoClearsInAFrame}) {
            cases.push_back({mode, m});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PlayEndsOnce, ::testing::ValuesIn(AllCases()), CaseName);

// The survival tick itself reaching the goal while the dead player waits: the run that found it.
TEST_F(PlayEnds, TheSurvivalTickClearsDuringTheDeathWaitAndTheDeathChangesNothing) {
    Start(GD::PLAY_MODE::SURVIVAL);
    pm()->player->SetState(Player::STATE::DIE, false);
    pm()->_goal = pm()->stageGoal - 1;
    ASSERT_TRUE(game.RunUntil([] { return InState(State::GAME_OVER); }, 1.5)) << "the next tick clears";
    game.RunSeconds(2.0);
    EXPECT_EQ(game.Count("play end ignored clear=false"), 1) << "the death's game over came and was refused";
    ExpectOneClear();
}

// The real boss's death during the dead player's wait.
TEST_F(PlayEnds, TheLastBossDiesDuringTheDeathWaitAndTheDeathChangesNothing) {
    Start(GD::PLAY_MODE::BOSS);
    EnemyManager::Instance()->_enemyIDs.clear();
    EnemyManager::Instance()->maxEnemyCount = 0;
    auto boss = [] {
        engine::GameObject* go = engine::FindWithTag("ENEMYBOSS");
        return go ? go->GetComponent<EnemyBoss>() : nullptr;
    };
    ASSERT_TRUE(game.RunUntil([&] { return boss() && boss()->CurrentState() == Enemy::STATE::MOVE; }, 10.0));
    auto keepAway = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (EnemyBoss* b = boss()) {
                b->transform().SetPosition(pm()->player->transform().position() +
                                           engine::Vector3(0.f, 0.f, -40.f));
            }
            game.app().Step();
        }
    };
    while (boss()->Hp() > 1) {
        boss()->ChangeToTakeDamageState();
        keepAway(1.5);
    }
    pm()->_goal = pm()->stageGoal - 1;  // the stage's other bosses are beaten
    // The last ram's hurt is under way when the player dies (a boss takes no new hurt from a dead
    // player): the hurt ends, the boss dies and counts the last goal inside the death wait.
    boss()->ChangeToTakeDamageState();
    pm()->player->SetState(Player::STATE::DIE, false);
    keepAway(3.0);
    EXPECT_TRUE(game.Saw("boss died id="));
    EXPECT_TRUE(game.Saw("play end ignored clear=false")) << "the death's game over came after the clear";
    ExpectOneClear();
}

// The continue offer: its lapse (or the give-up button) and a late video answer meet.
TEST_F(PlayEnds, AVideoAnswerAfterTheOfferLapsedContinuesNothing) {
    Start(GD::PLAY_MODE::SURVIVAL);
    DeathGameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));
    ASSERT_TRUE(game.RunUntil([] { return InState(State::FINISH_MENU); }, 11.0)) << "the offer lapses";
    continueMenu()->OnFinishedContinueVideo("", true);
    game.RunSeconds(2.0);
    EXPECT_FALSE(game.Saw("continue accepted"));
    EXPECT_FALSE(GlobalData::continueData.IsContinuePlay());
    EXPECT_EQ(game.Count("play state PLAY"), 1) << "no continued play after a finished one";
    EXPECT_EQ(game.Count("(collected)"), 1);
}

TEST_F(PlayEnds, TheOfferLapsingWhileTheContinueFadesOutPaysNothing) {
    Start(GD::PLAY_MODE::SURVIVAL);
    pm()->IncreasetotalGold(5);
    DeathGameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));
    continueMenu()->OnFinishedContinueVideo("", true);
    continueMenu()->ToFinish();  // the lapse in the same frame, the fade still running
    pm()->ContinueStage();       // and a second answer
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state PLAY") == 2; }, 5.0));
    EXPECT_EQ(game.Count("continue accepted"), 1);
    EXPECT_EQ(game.Count("play state FINISH_MENU"), 0);
    EXPECT_EQ(UserDataManager::GetData().gold, 0) << "the collected gold waits for the continued play's end";
    EXPECT_TRUE(GlobalData::continueData.IsContinuePlay());
    EXPECT_EQ(pm()->totalGold, 5);
}

TEST_F(PlayEnds, GivingUpTwiceFinishesOnceAndNothingEndsThePlayAgain) {
    Start(GD::PLAY_MODE::BOSS);
    pm()->IncreasetotalGold(3);
    DeathGameOver();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 3.0));
    ClearBy(GD::PLAY_MODE::BOSS);  // a boss that starts dying in the continue offer
    EXPECT_EQ(pm()->_goal, pm()->stageGoal - 1) << "its count after the end counts nothing";
    EXPECT_TRUE(InState(State::CONTINUE_MENU));
    continueMenu()->ToFinish();
    continueMenu()->ToFinish();
    game.RunSeconds(1.0);
    EXPECT_EQ(game.Count("play state GAME_OVER"), 1);
    EXPECT_EQ(game.Count("play state FINISH_MENU"), 1);
    EXPECT_EQ(game.Count("stage cleared"), 0);
    EXPECT_EQ(UserDataManager::GetData().gold, 3) << "the collected gold, once";
}

}  // namespace
