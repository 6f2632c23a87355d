// Humans and the exit in real plays: one human at a time away from the vehicle, the count and
// the clear in the rescue mode, the exit only after the goal in the main mode and the clear on
// driving into it, continued plays, and how a human behaves when freed or left behind.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/play/PlayManager.h"
#include "scenarios/RescuePlay.h"

using namespace game;

namespace {

using test::RescuePlay;
using GD = GlobalDefines;
using State = PlayManager::STATE;

// Each round waits for the one human, checks where and how it stands, brings it into the vehicle
// and waits until it is gone before expecting the next. The fourth rescue has to end the play by
// itself.
TEST(Rescue, HumansComeOneAtATimeAwayFromTheVehicleAndTheLastOneClearsTheStage) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);  // 4 humans, humanRange 20.2
    EscapeManager* escape = RescuePlay::escape();
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->humanNeeds, 4);
    EXPECT_FLOAT_EQ(escape->humanminDis, 20.2f);
    std::set<int> identities;
    for (int rescued = 0; rescued < 4; ++rescued) {
        ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0)) << rescued;
        FindMe* fm = RescuePlay::WaitingHuman();
        EXPECT_EQ(RescuePlay::Humans().size(), 1u) << "one human on the field";
        // The small allowance is for float rounding at exactly the minimum distance.
        EXPECT_GE(engine::math::Distance(fm->transform().position(), RescuePlay::PlayerPos()), 20.2f - 1e-3f);
        // Identities follow the order of placing: the four humans get kFirstIdentity up to
        // kFirstIdentity + 3.
        EXPECT_EQ(fm->identity, EscapeManager::kFirstIdentity + rescued);
        identities.insert(fm->identity);
        EXPECT_TRUE(RescuePlay::pm()->isHumanloaded);
        EXPECT_EQ(fm->CurrentState(), FindMe::STATE::IDLE);

        // The human is destroyed a little after its rescue, so it is held by a Ref, which turns
        // false then; a raw pointer would dangle. The clock is read before Bring, whose two frames
        // (0.033 s) fit in the 0.05 s allowed below.
        engine::Ref<FindMe> freed(fm);
        const double at = engine::Time::time();
        play.Bring(fm->gameObject());
        EXPECT_EQ(RescuePlay::pm()->_goal, rescued + 1);
        // The last rescue clears the stage, so there is no second touch and no next human to wait
        // for.
        if (rescued == 3) {
            break;
        }
        // The same human again, still on the field after its rescue: the goal must not move.
        play.Bring(freed->gameObject());
        EXPECT_EQ(RescuePlay::pm()->_goal, rescued + 1) << "a freed human counts once";
        // Until the freed one is gone no other human comes.
        ASSERT_TRUE(play.Run(
            [&] {
                // The condition runs before each step, so the limit of one human is checked on
                // every frame of the wait, not just at its end.
                EXPECT_LE(RescuePlay::Humans().size(), 1u);
                return !freed;
            },
            1.0));
        EXPECT_NEAR(engine::Time::time() - at, FindMe::kGoneAfter, 0.05);
    }
    ASSERT_TRUE(play.Run([] { return RescuePlay::InState(State::GAME_OVER); }, 1.0));
    EXPECT_TRUE(RescuePlay::pm()->IsModeClear());
    EXPECT_EQ(identities.size(), 4u);
    // The list still holds four after the rescues, so it counts the humans made, not those still
    // on the field.
    EXPECT_EQ(escape->_listHumans.size(), 4u);
    EXPECT_EQ(play.game->Count("human placed id="), 4);
    EXPECT_EQ(play.game->Count("human freed id="), 4);
}

TEST(Rescue, NoMoreHumansAreMadeThanThePlayMayHave) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    // Lowered before the first rescue, so the limit is used up by one human while the stage still
    // asks for four. The play therefore goes on with nobody left to come.
    RescuePlay::escape()->humanNeeds = 1;
    ASSERT_NE(play.RescueNext(), nullptr);
    // As long as RescueNext waits for a human by default, so a second one would have had time to
    // appear.
    play.RunSeconds(3.0);
    EXPECT_EQ(RescuePlay::Humans().size(), 0u);
    EXPECT_EQ(RescuePlay::escape()->_listHumans.size(), 1u);
    EXPECT_TRUE(RescuePlay::InState(State::PLAY));
}

TEST(Rescue, TheMainModeOpensTheExitAfterTheLastHumanAndDrivingInClears) {
    RescuePlay play(GD::PLAY_MODE::MAIN, 2);  // 3 humans, exitRange 25.4
    EscapeManager* escape = RescuePlay::escape();
    for (int i = 0; i < 2; ++i) {
        // RescueNext returns after the contact's two frames, so an exit opened too early would
        // already be there.
        ASSERT_NE(play.RescueNext(), nullptr);
        EXPECT_FALSE(escape->exitObject) << "no exit before the goal";
    }
    ASSERT_NE(play.RescueNext(), nullptr);
    Exit* exit = escape->exitObject.get();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->identity, EscapeManager::kFirstIdentity + 3) << "the number after the humans'";
    EXPECT_GE(engine::math::Distance(exit->transform().position(), RescuePlay::PlayerPos()), 25.4f - 1e-3f);
    EXPECT_EQ(exit->CurrentState(), Exit::STATE::IDLE);
    EXPECT_TRUE(play.game->Saw("exit placed at"));

    play.RunSeconds(2.0);
    EXPECT_TRUE(RescuePlay::InState(State::PLAY)) << "the goal alone does not end the play";
    EXPECT_EQ(RescuePlay::Humans().size(), 0u) << "no humans once the exit is out";
    // Asking again while an exit is out must not add one; the tag search counts those in the
    // scene.
    RescuePlay::pm()->ShowExit();
    EXPECT_EQ(engine::FindGameObjectsWithTag("EXIT").size(), 1u) << "one exit a stage";

    // Taking the exit clears the manager's reference, so the raw exit pointer is not used after
    // this line.
    play.Bring(exit->gameObject());
    EXPECT_FALSE(escape->exitObject) << "the player took the exit";
    EXPECT_TRUE(play.game->Saw("player escapes"));
    ASSERT_TRUE(play.Run([] { return RescuePlay::InState(State::GAME_OVER); }, 1.5));
    EXPECT_TRUE(RescuePlay::pm()->IsModeClear());
}

TEST(Rescue, AMainStageWithABossHasNoHumans) {
    RescuePlay play(GD::PLAY_MODE::MAIN, 5);  // the first boss stage
    // A boss id other than 0 is what marks this stage as a boss stage; without it the absence of
    // humans would prove nothing.
    ASSERT_NE(RescuePlay::escape()->tbEscapeData, nullptr);
    EXPECT_NE(RescuePlay::escape()->tbEscapeData->bossID, 0);
    play.RunSeconds(3.0);
    EXPECT_EQ(RescuePlay::Humans().size(), 0u);
    // The log also covers a human who was placed and had gone again before the count above.
    EXPECT_FALSE(play.game->Saw("human placed"));
}

// Continued plays: the goals already reached stand, the humans still needed come, and a play
// with nothing left ends (rescue) or opens the exit (main) at once.
struct ContinueCase {
    GD::PLAY_MODE mode;
    int goalReached;
    // The stage's humans less the goals already reached.
    int humansNeeded;
    bool clearedAtOnce;
    // Main mode only: with no human left to rescue the exit is out from the start, and the play
    // still waits for the vehicle to drive in.
    bool exitAtOnce;
};

class RescueContinue : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(RescueContinue, PicksUpWhereThePlayEnded) {
    const ContinueCase c = GetParam();
    RescuePlay play(c.mode, 2, c.goalReached);
    // A play with nothing left is over by the time the constructor returns, so this case is judged
    // by the log and the end state alone.
    if (c.clearedAtOnce) {
        EXPECT_TRUE(play.game->Saw("play state GAME_OVER clear=true"));
        EXPECT_TRUE(RescuePlay::pm()->IsModeClear());
        EXPECT_FALSE(play.game->Saw("human placed"));
        return;
    }
    EscapeManager* escape = RescuePlay::escape();
    EXPECT_EQ(escape->humanNeeds, c.humansNeeded);
    EXPECT_EQ(static_cast<bool>(escape->exitObject), c.exitAtOnce);
    if (c.exitAtOnce) {
        play.RunSeconds(2.0);
        EXPECT_FALSE(play.game->Saw("human placed"));
        return;
    }
    for (int i = 0; i < c.humansNeeded; ++i) {
        ASSERT_NE(play.RescueNext(), nullptr) << i;
        // These 36 frames also give the last rescue time to end the play, which is checked below
        // without a further wait.
        play.RunSeconds(0.6);
    }
    EXPECT_EQ(play.game->Count("human placed"), c.humansNeeded);
    // The same last rescue opens the exit in main mode but ends a rescue play.
    if (c.mode == GD::PLAY_MODE::MAIN) {
        EXPECT_TRUE(escape->exitObject);
    } else {
        EXPECT_TRUE(RescuePlay::InState(State::GAME_OVER));
    }
}

// Level 2 has 4 humans in rescue mode and 3 in main mode. So 3 reached leaves 4 - 3 = 1 and 4
// reached clears at once, while in main mode 1 reached leaves 3 - 1 = 2 and 3 reached opens the
// exit.
INSTANTIATE_TEST_SUITE_P(Cases, RescueContinue,
                         ::testing::Values(ContinueCase{GD::PLAY_MODE::RESCUE, 3, 1, false, false},
                                           ContinueCase{GD::PLAY_MODE::RESCUE, 4, 0, true, false},
                                           ContinueCase{GD::PLAY_MODE::MAIN, 1, 2, false, false},
                                           ContinueCase{GD::PLAY_MODE::MAIN, 3, 0, false, true}));

TEST(Rescue, AFreedHumanRunsStraightAwayAndTheBubblesFollowTheLanguage) {
    struct Bubble {
        GD::LANGUAGE language;
        bool japanese;
    };
    // Only Japanese has its own bubble; Korean stands for the languages that fall back to the
    // English one.
    const Bubble cases[] = {
        {GD::LANGUAGE::Japanese, true}, {GD::LANGUAGE::English, false}, {GD::LANGUAGE::Korean, false}};
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    FindMe* fm = RescuePlay::WaitingHuman();
    for (const Bubble& b : cases) {
        PreferencesDataManager::SetLanguage(b.language);
        // Both bubbles are switched off first, so what shows afterwards was chosen by this call
        // and is not left over from the last language.
        fm->helpEffectEnglish->SetActive(false);
        fm->helpEffectJapanese->SetActive(false);
        fm->ShowHelpEffect(true);
        EXPECT_EQ(fm->helpEffectJapanese->activeSelf(), b.japanese) << static_cast<int>(b.language);
        EXPECT_EQ(fm->helpEffectEnglish->activeSelf(), !b.japanese) << static_cast<int>(b.language);
    }
    // The language is a shared setting: the checks below expect the English thanks, and later
    // tests should not start in Korean.
    PreferencesDataManager::SetLanguage(GD::LANGUAGE::English);

    play.Bring(fm->gameObject());
    ASSERT_TRUE(fm->dead);
    EXPECT_EQ(fm->CurrentState(), FindMe::STATE::SETFREE);
    EXPECT_TRUE(fm->thankEffectEnglish->activeSelf());
    EXPECT_FALSE(fm->helpEffectEnglish->activeSelf());
    EXPECT_FALSE(fm->findmeShadow->activeSelf());
    // With its colliders off, a freed human cannot touch the vehicle again.
    for (const auto& c : fm->cols) {
        EXPECT_FALSE(c->enabled());
    }
    // It runs away from the vehicle: each frame it ends up farther from it.
    engine::Ref<FindMe> freed(fm);
    float last = engine::math::Distance(fm->transform().position(), RescuePlay::PlayerPos());
    // Ten frames are a sixth of a second, short enough for the freed human to be still there, and
    // the gap must grow by more than one unit in that time.
    play.Step(10);
    ASSERT_TRUE(freed);
    EXPECT_GT(engine::math::Distance(freed->transform().position(), RescuePlay::PlayerPos()), last + 1.f);
}

TEST(Rescue, AHumanLeftWaitingWhenThePlayEndsStaysPutAndStopsTurning) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    engine::Ref<FindMe> fm(RescuePlay::WaitingHuman());
    // Ends the play with the human still waiting; the two frames after it let the human notice and
    // leave its idle state.
    RescuePlay::pm()->GameOver();
    play.Step(2);
    ASSERT_TRUE(fm);
    EXPECT_EQ(fm->CurrentState(), FindMe::STATE::NONE);
    const engine::Vector3 at = fm->transform().position();
    const engine::Quaternion facing = fm->transform().rotation();
    // In the first test a freed human is gone within a second, so one destroyed by mistake would
    // show here.
    play.RunSeconds(1.0);
    ASSERT_TRUE(fm) << "a human who was not freed is not destroyed";
    EXPECT_EQ(fm->transform().position(), at);
    EXPECT_LT(engine::math::Angle(fm->transform().rotation(), facing), 1e-3f);
}

TEST(Rescue, AnExitDrawThatCannotReachItsDistanceStillEndsAtThatDistance) {
    RescuePlay play(GD::PLAY_MODE::MAIN, 2);
    // Made straight from the prefab, not by the escape manager, so the test can ask for a distance
    // of its own.
    engine::GameObject* go = engine::Resources::Instantiate("Exitprefab/Exitprefab");
    ASSERT_NE(go, nullptr);
    Exit* exit = go->GetComponent<Exit>();
    const engine::Vector3 spot = exit->SetPosition(1000.f);  // far beyond the drop area
    // The distance is a promise even when no draw in the area can meet it, so a caller can rely on
    // it.
    EXPECT_GE(engine::math::Distance(spot, RescuePlay::PlayerPos()), 1000.f);
    EXPECT_EQ(exit->CurrentState(), Exit::STATE::IDLE);
}

TEST(Rescue, HumanSpotsAreDrawnInTheShiftedDropAreaAndNeverInsideTheRadius) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    EscapeManager* escape = RescuePlay::escape();
    // Read once: no frame is stepped in this test, so the vehicle stands still for all 400 draws.
    const engine::Vector3 p = escape->playerTr->position();
    int accepted = 0;
    for (int i = 0; i < 400; ++i) {
        // A single draw, which may fail. The spot is written to pos either way, so a caller has to
        // look at the result before using it.
        const bool ok = escape->SetPosition(GD::PLAY_MODE::RESCUE, escape->humanminDis);
        const engine::Vector3 s = escape->pos;
        // The whole area is shifted by the radius on both axes, not widened: with 20.2 both the
        // lower and the upper bound move up by 20.2.
        EXPECT_GE(s.x, p.x + GD::DROP_ITEM_MIN_POS_X + escape->humanminDis - 1e-3f);
        EXPECT_LE(s.x, p.x + GD::DROP_ITEM_MAX_POS_X + escape->humanminDis + 1e-3f);
        EXPECT_GE(s.z, p.z + GD::DROP_ITEM_MIN_POS_Z + escape->humanminDis - 1e-3f);
        EXPECT_LE(s.z, p.z + GD::DROP_ITEM_MAX_POS_Z + escape->humanminDis + 1e-3f);
        EXPECT_EQ(ok, engine::math::Distance(s, p) >= escape->humanminDis);
        accepted += ok ? 1 : 0;
    }
    // The draws are random, so the bounds are loose: more than half must be usable, and at least
    // one must be refused to show that the radius is checked.
    EXPECT_GT(accepted, 200);
    EXPECT_LT(accepted, 400) << "some draws fall inside the radius and are thrown away";
}

}  // namespace
