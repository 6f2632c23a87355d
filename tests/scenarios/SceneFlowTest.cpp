/*
 * Runs the headless game through its start-up and first lobby and checks what holds on the way:
 * one fader, the loading screen's language, a cleared skip flag, the first high score of a mode, a
 * paused count-down and a mute back key. Each test builds its own GameHarness and steps it until
 * PlayManager reaches the wanted state. Whatever the start-up reads is set before the frames that
 * read it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/platform/SystemLanguage.h"
#include "game/core/Fader.h"
#include "game/core/GlobalData.h"
#include "game/scenes/StartScene.h"
#include "game/ui/play/UILoading.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"
#include "game/play/PlayManager.h"
#include "game/play/ScoreController.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

// Polled from the first frame on, when there may be no PlayManager yet or one without a state;
// both give false, so CurrentState is asked only when there is one.
bool InState(State s) {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->HasCurrentState() && pm->CurrentState() == s;
}

TEST(SceneFlow, OneFaderForTheWholeRunAndASecondOneDestroysItself) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    Fader* first = Fader::Instance();
    ASSERT_NE(first, nullptr);
    // The Ref turns false once its object is destroyed, which is how the removal shows a few
    // frames later.
    engine::Ref<engine::GameObject> second(engine::Resources::Instantiate("UI/Fader"));
    game.RunSeconds(0.1);
    EXPECT_FALSE(second) << "the later fader removed itself";
    EXPECT_EQ(Fader::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Fader>().size(), 1u);
}

TEST(SceneFlow, WithoutAFaderTheStartUpSceneLoadsPlayDirectlyAndSaysSo) {
    test::GameHarness game;
    // Capturing starts before any frame runs, so the message logged during the scene change is
    // caught.
    engine::LogCapture log;
    StartScene* start = engine::FindObjectOfType<StartScene>();
    ASSERT_NE(start, nullptr);
    // A start-up scene without a fader template (no fader exists before its first frame).
    ASSERT_EQ(Fader::Instance(), nullptr);
    start->faderPrefab.clear();
    ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Play"; }, 3.0));
    EXPECT_TRUE(log.Contains("StartScene::LoadNextScene()"));
}

TEST(SceneFlow, TheLoadingScreenFollowsTheDevicesLanguage) {
    engine::SystemLanguage::SetOverride("ja");
    {
        // The inner block ends this game while the override still holds; only after that is the
        // override taken back for the tests that follow.
        test::GameHarness game;
        ASSERT_TRUE(game.RunUntil([] { return engine::FindObjectOfType<UILoading>() != nullptr; }, 5.0));
        UILoading* loading = engine::FindObjectOfType<UILoading>();
        EXPECT_TRUE(loading->biJapanese->activeSelf());
        EXPECT_FALSE(loading->biEnglish->activeSelf());
    }
    engine::SystemLanguage::SetOverride(std::nullopt);
}

TEST(SceneFlow, ASkipHomeMenuLeftFromAnEarlierRunIsClearedOnTheFirstLoad) {
    test::GameHarness game;
    UserDataManager::LoadData();
    UserDataManager::SetSkipHomeMenu(true);
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    EXPECT_FALSE(UserDataManager::GetData().skipHomeMenu);
    game.RunSeconds(1.0);
    EXPECT_TRUE(InState(State::READY)) << "the first lobby of a run is shown";
}

TEST(SceneFlow, TheFirstPointOfAModeCreatesItsHighScore) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    GlobalData::playMode = GD::PLAY_MODE::DASH;
    EXPECT_FALSE(UserScoreDataManager::HasMode(2));
    ScoreController::Instance()->IncreaseScore(5);
    ASSERT_TRUE(UserScoreDataManager::HasMode(2));
    EXPECT_EQ(UserScoreDataManager::GetData(2)->highscore, 5);
    // The total starts again from 0 and reaches 3, below the record of 5, so the record must stay.
    ScoreController::Instance()->SetScore(0);
    ScoreController::Instance()->IncreaseScore(3);
    EXPECT_EQ(UserScoreDataManager::GetData(2)->highscore, 5) << "a lower total leaves the record";
}

TEST(SceneFlow, PausingHoldsTheCountDown) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    UserDataManager::SetCheatLevel(1, 2);  // past the first level's tutorial
    UIPlayManager::Instance()->OnClickStartBtn();
    PlayManager::Instance()->Pause(true);
    // Unpaused, the message comes within 0.6 s; three silent seconds therefore mean that the
    // count-down stands still, not that it is slow.
    game.RunSeconds(3.0);
    EXPECT_FALSE(game.Saw("message READY"));
    PlayManager::Instance()->Pause(false);
    game.RunSeconds(0.6);
    EXPECT_TRUE(game.Saw("message READY"));
}

TEST(SceneFlow, TheBackKeyDoesNothingWhileLoading) {
    test::GameHarness game;
    int escapes = 0;
    auto handle = PlayManager::OnAndroidEscape.Subscribe([&] { ++escapes; });
    ASSERT_TRUE(game.RunUntil([] { return InState(State::INITALIZE_DATA); }, 10.0));
    engine::InputModule::Current()->script().PressKey(engine::Key::Escape);
    game.RunSeconds(0.2);
    EXPECT_EQ(escapes, 0);
    // The handler refers to the local counter, so it has to be gone before the counter is.
    PlayManager::OnAndroidEscape.Unsubscribe(handle);
}

}  // namespace
