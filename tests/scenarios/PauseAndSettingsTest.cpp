// The pause menu of a play, the lobby's and the finish screen's settings, the language and the
// tutorial, driven through their buttons and the back key in the real game.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteStore.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/content/UiKit.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayManager.h"
#include "game/play/ScoreController.h"
#include "game/sound/SoundManager.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UISelectLang.h"
#include "game/ui/lobby/UISetting.h"
#include "game/ui/lobby/UISettingPause.h"
#include "game/ui/play/BossLifeInfo.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIFinishMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;
using test::GameHarness;

namespace {

// Looked up afresh at each call, since a scene load or game.Restart() can replace the instance;
// keep no copy across either. Waits that begin before the first scene is up test it for null.
UIPlayManager* Ui() {
    return UIPlayManager::Instance();
}

// Presses the child of `panel` that has this name; the child must carry a Button. A fatal
// assertion in here leaves only this helper, so the calling test still runs on to its next line.
void Press(engine::GameObject& panel, const char* button) {
    engine::Transform* t = panel.transform().Find(button);
    ASSERT_TRUE(t) << button;
    t->gameObject().GetComponent<engine::ui::Button>()->Press();
}

// Only queues the key: unlike a button's Press(), which is answered within the call, it needs
// frames to run before any check, hence the RunSeconds(0.1) after each use.
void BackKey() {
    engine::InputModule::Current()->script().PressKey(engine::Key::Escape);
}

// Drives one game per test in one of two ways: ToLobby lets the run come to its lobby, while
// StartSurvival asks for a play before any frame has run. The helpers assert inside themselves and
// leave the game at a known point, so the order of calls matters: PlayFromLobby and
// OpenLobbySettings need the lobby first.
class PauseAndSettings : public ::testing::Test {
  protected:
    GameHarness game;

    // The lobby of a run, its daily reward (shown over the start menu at a run's first lobby) closed.
    void ToLobby() {
        ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::READY); }, 10.0));
        // The panel may not exist or may not be open, so both are tested; this lets the same
        // helper serve after a restart or a return from a play.
        if (Ui()->dailyrewardselect && Ui()->dailyrewardselect->IsShown()) {
            Ui()->dailyrewardselect->HideUI();
        }
    }

    // A survival play at `level` (level 1 opens its tutorial), past its count-down unless the
    // tutorial holds it.
    void StartSurvival(int level) {
        // The mode is set in GlobalData as well as in the launch request, so that the two agree
        // when the first scene reads them.
        GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
        PlayManager::SetLaunchPlay(GD::PLAY_MODE::SURVIVAL, level);
        if (level == 1) {
            // Polling starts before the play UI exists, so Ui() is tested first. The tutorial
            // holds game time at 0, which is why this branch returns here instead of waiting for a
            // count-down that cannot end until the caller closes it.
            ASSERT_TRUE(game.RunUntil([] { return Ui() && Ui()->IsTutorialShown(); }, 12.0));
            return;
        }
        ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 12.0));
    }

    // From the lobby: a survival play at its saved level 1, its tutorial closed.
    void PlayFromLobby() {
        // Goes through the start button, unlike StartSurvival, so panels already loaded in the
        // lobby can still be examined in the play. It counts on the tutorial flag being on;
        // closing by the button leaves that flag as it was.
        GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
        Ui()->OnClickStartBtn();
        ASSERT_TRUE(game.RunUntil([] { return Ui()->IsTutorialShown(); }, 3.0));
        Ui()->tutorialMsg->closeBtn->Press();
        ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
    }

    void OpenLobbySettings() {
        Ui()->startMenu->settingBtn->Press();
        // The panel pointer can be empty until the first opening, so it is tested before
        // IsShown().
        ASSERT_TRUE(Ui()->setting && Ui()->setting->IsShown());
    }

    int Score() const { return ScoreController::Instance()->Score(); }

    // A missing joystick counts as hidden, so the check also holds in a scene that has none.
    static bool JoystickShown() {
        PlayJoystick* j = PlayJoystick::InstanceOrNull();
        return j && j->gameObject().activeSelf();
    }
};

TEST_F(PauseAndSettings, ThePauseButtonStopsGameTimeAndHidesTheHudUntilResume) {
    StartSurvival(2);
    TopMenu* hud = Ui()->topMenu.get();
    ASSERT_TRUE(hud->_pauseObj->activeSelf());
    // Lets the play run for longer than one period of the once-a-second score routine, so the
    // pause falls in a play already under way.
    game.RunSeconds(1.5);
    hud->_pauseObj->GetComponent<engine::ui::Button>()->Press();
    ASSERT_TRUE(Ui()->IsPauseMenuShown());
    // Kept only to compare addresses at the second opening below.
    engine::GameObject* panel = &Ui()->settingPause->gameObject();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(game.Saw("pause on"));
    EXPECT_FALSE(hud->IsShown()) << "the HUD is hidden";
    EXPECT_FALSE(hud->_pauseObj->activeSelf());
    EXPECT_FALSE(JoystickShown());
    const int score = Score();
    const float played = PlayManager::Instance()->PlayDeltaTime();
    // RunSeconds goes on stepping frames while the time scale is 0. Three seconds would give the
    // score routine about three turns, so an unchanged score and an unchanged PlayDeltaTime show
    // that game time itself stands still.
    game.RunSeconds(3.0);
    EXPECT_EQ(Score(), score) << "the score's once-a-second routine waits while paused";
    EXPECT_EQ(PlayManager::Instance()->PlayDeltaTime(), played);

    Ui()->settingPause->continuePlayBtn->Press();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(game.Saw("pause off"));
    EXPECT_FALSE(Ui()->IsPauseMenuShown());
    EXPECT_TRUE(hud->IsShown());
    EXPECT_TRUE(hud->_pauseObj->activeSelf());
    EXPECT_TRUE(JoystickShown());
    // Two and a half seconds hold at least two whole periods of the score routine, whatever part
    // of a second had passed when the pause came.
    game.RunSeconds(2.5);
    EXPECT_GT(Score(), score) << "game time runs again";

    // A second opening shows the same panel: one copy per scene.
    hud->_pauseObj->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(&Ui()->settingPause->gameObject(), panel);
    // The equal address alone would not reveal a spare copy lying beside the panel; the count
    // does.
    EXPECT_EQ(engine::FindObjectsOfType<UISettingPause>().size(), 1u);
    Ui()->settingPause->continuePlayBtn->Press();
}

TEST_F(PauseAndSettings, ABossPlaysLifeGaugeGoesAwayWithThePauseAndComesBackWithResume) {
    GlobalData::playMode = GD::PLAY_MODE::BOSS;
    PlayManager::SetLaunchPlay(GD::PLAY_MODE::BOSS, 2);
    // Waits for the gauge as well as for GO: if it had never been shown, finding it hidden after
    // the pause would prove nothing.
    ASSERT_TRUE(
        game.RunUntil([] { return GlobalData::isNowReadyToPlay && Ui()->bosslifeInfo->IsShown(); }, 15.0));
    Ui()->topMenu->_pauseObj->GetComponent<engine::ui::Button>()->Press();
    ASSERT_TRUE(Ui()->IsPauseMenuShown());
    // No frame runs between the press and this check, so the gauge has to go within the press
    // itself; the same holds for its return below.
    EXPECT_FALSE(Ui()->bosslifeInfo->IsShown());
    Ui()->settingPause->continuePlayBtn->Press();
    EXPECT_TRUE(Ui()->bosslifeInfo->IsShown());
}

TEST_F(PauseAndSettings, ThePauseComesWithGoNotBefore) {
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    // StartSurvival is not used here because it waits until the count-down is over, and the
    // count-down is what this test looks at.
    PlayManager::SetLaunchPlay(GD::PLAY_MODE::SURVIVAL, 2);
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("play state PLAY"); }, 12.0));
    ASSERT_TRUE(game.RunUntil([] { return Ui()->topMenu->IsShown(); }, 3.0));
    TopMenu* hud = Ui()->topMenu.get();
    EXPECT_FALSE(hud->_pauseObj->activeSelf()) << "no pause button in the count-down";
    BackKey();
    game.RunSeconds(0.1);
    // Guards the next check: with GO already past, a missing pause menu would say nothing about
    // the count-down.
    EXPECT_FALSE(game.Saw("message GO"));
    EXPECT_FALSE(Ui()->IsPauseMenuShown()) << "nor a pause by the back key";
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("message GO"); }, 3.0));
    EXPECT_TRUE(hud->_pauseObj->activeSelf()) << "the pause button comes at GO";
    BackKey();
    game.RunSeconds(0.1);
    EXPECT_TRUE(Ui()->IsPauseMenuShown());
}

TEST_F(PauseAndSettings, EscapePausesAndEscapeAgainResumes) {
    StartSurvival(2);
    BackKey();
    game.RunSeconds(0.1);
    ASSERT_TRUE(Ui()->IsPauseMenuShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    BackKey();
    game.RunSeconds(0.1);
    EXPECT_FALSE(Ui()->IsPauseMenuShown()) << "one key, one step: the open menu resumes, nothing reopens it";
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The counts catch a menu that closes, reopens and closes again within the 0.1 s, which the
    // end state alone would not show.
    EXPECT_EQ(game.Count("pause on"), 1);
    EXPECT_EQ(game.Count("pause off"), 1);
}

TEST_F(PauseAndSettings, HomeFromThePauseMenuReturnsToTheLobbyRunning) {
    StartSurvival(2);
    Ui()->OpenSettingUIPause();
    ASSERT_TRUE(Ui()->IsPauseMenuShown());
    Ui()->settingPause->HomeBtnfromFinish->Press();
    // Checked before any frame runs: leaving has to restart game time itself, as the resume button
    // is not pressed on this way out.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ToLobby();
    EXPECT_TRUE(Ui()->startMenu->IsShown());
    // The one PLAY is the play started above; going home into a new play would make it two.
    EXPECT_EQ(game.Count("play state PLAY"), 1) << "home is the lobby, not a new play";
}

TEST_F(PauseAndSettings, TheGearOpensTheLobbySettingsOnlyOutsideAPlay) {
    ToLobby();
    game.RunSeconds(0.2);
    OpenLobbySettings();
    EXPECT_FALSE(Ui()->startMenu->IsShown());
    EXPECT_FALSE(Ui()->settingPause) << "the pause copy is not loaded in the lobby";
    // Asked for directly, since the lobby shows no button for it. The refusal must come before
    // loading: the pointer stays empty, not just the panel hidden.
    Ui()->OpenSettingUIPause();
    EXPECT_FALSE(Ui()->settingPause) << "no pause outside a play";
    BackKey();
    game.RunSeconds(0.1);
    EXPECT_FALSE(Ui()->setting->IsShown()) << "the back key closes the lobby settings";
    EXPECT_TRUE(Ui()->startMenu->IsShown());
    EXPECT_TRUE(Ui()->startMenu->settingBtn->IsInteractable());

    PlayFromLobby();
    Ui()->OpenSettingUI();
    // The settings panel opened in the lobby is still loaded after PlayFromLobby, so it can be
    // asked without a null test.
    EXPECT_FALSE(Ui()->setting->IsShown()) << "the lobby settings do not open in a play";
}

TEST_F(PauseAndSettings, TheFinishScreensGearOpensItsOwnCopyAndClosingBringsTheResultsBack) {
    StartSurvival(2);
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::CONTINUE_MENU); }, 3.0));
    // Gives up the continue at once instead of waiting for the offer to lapse. The state must be
    // CONTINUE_MENU by now, hence the wait before it.
    PlayManager::Instance()->FinishMenu();
    ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::FINISH_MENU); }, 3.0));
    ASSERT_TRUE(Ui()->startMenu->settingBtn->IsInteractable());
    Ui()->startMenu->settingBtn->Press();
    ASSERT_TRUE(Ui()->settingFinish && Ui()->settingFinish->IsShown());
    EXPECT_FALSE(Ui()->finishMenu->IsShown());
    // Empty because this run went straight into a play and never opened the lobby's settings.
    EXPECT_FALSE(Ui()->setting) << "the finish screen has its own copy";
    EXPECT_FALSE(Ui()->settingFinish->HomeBtn) << "and no way home from it";
    BackKey();
    game.RunSeconds(0.1);
    EXPECT_FALSE(Ui()->settingFinish->IsShown());
    EXPECT_TRUE(Ui()->finishMenu->IsShown());
    EXPECT_TRUE(Ui()->startMenu->IsShown());
    EXPECT_TRUE(Ui()->startMenu->retryBtn->gameObject().activeSelf()) << "the finish form is kept";
}

TEST_F(PauseAndSettings, TwoHandedIsShownChosenAndSaved) {
    ToLobby();
    OpenLobbySettings();
    UISetting* s = Ui()->setting.get();
    // The choice is shown by the button image's alpha: 1 for the chosen mode and 0.2 for the
    // other. Index 1 is the two-handed mode, as the DUAL check after its press shows.
    auto alpha = [&](int i) {
        return s->touchmode[i]->gameObject().GetComponent<engine::ui::Image>()->color().a;
    };
    EXPECT_FLOAT_EQ(alpha(0), 1.f);
    EXPECT_FLOAT_EQ(alpha(1), 0.2f);
    s->touchmode[1]->Press();
    EXPECT_FLOAT_EQ(alpha(0), 0.2f);
    EXPECT_FLOAT_EQ(alpha(1), 1.f);
    EXPECT_EQ(PlayManager::Instance()->touchMode(), GD::TOUCH_MODE::DUAL);
    EXPECT_TRUE(game.Saw("setting touchMode DUAL"));
    game.Restart();
    ToLobby();
    // Read before the settings are opened, so the value must come from the saved data at start-up
    // and not from the panel.
    EXPECT_EQ(PlayManager::Instance()->touchMode(), GD::TOUCH_MODE::DUAL);
    OpenLobbySettings();
    // The `alpha` helper reads through `s`, which belongs to the run before the restart, so the
    // new panel is reached through Ui() instead.
    EXPECT_FLOAT_EQ(Ui()->setting->touchmode[1]->gameObject().GetComponent<engine::ui::Image>()->color().a,
                    1.f);
}

TEST_F(PauseAndSettings, SoundSwitchesShowTheirStateAndHoldAfterARestart) {
    ToLobby();
    OpenLobbySettings();
    UISetting* s = Ui()->setting.get();
    EXPECT_EQ(s->imgCurrBGM->texture(), s->BGMOntexture);
    // Two empty pointers would compare equal, so the texture checks mean something only once all
    // four are known to exist.
    ASSERT_TRUE(s->BGMOntexture && s->BGMOfftexture && s->EffectOntexture && s->EffectOfftexture);
    // True if at least one effect channel is playing. It is read right after a press with no frame
    // between, so it tells whether that press made a sound.
    auto clicking = [] {
        for (engine::AudioSource* c : SoundManager::Instance()->effectChannels()) {
            if (c->isPlaying()) {
                return true;
            }
        }
        return false;
    };
    game.RunSeconds(1.0);  // earlier clicks have faded
    s->bgmBtn->Press();
    EXPECT_EQ(s->imgCurrBGM->texture(), s->BGMOfftexture);
    EXPECT_TRUE(SoundManager::Instance()->musicChannel()->mute());
    // Lets the click of the music switch fade, so that a sound found next could only come from the
    // effects switch.
    game.RunSeconds(1.0);
    s->effectBtn->Press();
    EXPECT_EQ(s->imgCurrEffect->texture(), s->EffectOfftexture);
    EXPECT_FALSE(clicking()) << "switching effects off is silent";
    EXPECT_TRUE(game.Saw("setting bgmSoundOn false"));
    EXPECT_TRUE(game.Saw("setting effectSoundOn false"));

    game.Restart();
    ToLobby();
    EXPECT_FALSE(PreferencesDataManager::GetData().bgmSoundOn);
    EXPECT_FALSE(PreferencesDataManager::GetData().effectSoundOn);
    EXPECT_TRUE(SoundManager::Instance()->musicChannel()->mute()) << "the lobby music stays off";
    OpenLobbySettings();
    // The restart built a new panel; the old pointer must not be used again, and `s` is taken anew
    // for the checks below.
    s = Ui()->setting.get();
    EXPECT_EQ(s->imgCurrBGM->texture(), s->BGMOfftexture);
    EXPECT_EQ(s->imgCurrEffect->texture(), s->EffectOfftexture);
    s->effectBtn->Press();
    EXPECT_TRUE(clicking()) << "switching effects on is heard";
    s->bgmBtn->Press();
    EXPECT_FALSE(SoundManager::Instance()->musicChannel()->mute());
}

TEST_F(PauseAndSettings, ALanguageReachesEachPanelWhenItNextOpensAndHoldsAfterARestart) {
    ToLobby();
    OpenLobbySettings();
    engine::ui::Text* title =
        Ui()->setting->transform().Find("Title")->gameObject().GetComponent<engine::ui::Text>();
    // A copy, because the label's text changes when the language does.
    const std::string english = title->text();
    // A language no button offers changes nothing.
    UISelectLang* japanese =
        Ui()->setting->transform().Find("JapaneseBtn")->gameObject().GetComponent<UISelectLang>();
    const GD::LANGUAGE before = PreferencesDataManager::GetLanguage();
    // Gives the Japanese button a language that has no button of its own. LanguageSelect must
    // refuse it, and the index has to be put back below before the button is really pressed.
    japanese->_langIndex = GD::LANGUAGE::Spanish;
    japanese->LanguageSelect();
    EXPECT_EQ(PreferencesDataManager::GetLanguage(), before);
    japanese->_langIndex = GD::LANGUAGE::Japanese;
    Press(Ui()->setting->gameObject(), "JapaneseBtn");
    EXPECT_EQ(PreferencesDataManager::GetLanguage(), GD::LANGUAGE::Japanese);
    auto colour = [](const char* name) {
        return Ui()->setting->transform().Find(name)->gameObject().GetComponent<engine::ui::Image>()->color();
    };
    EXPECT_NE(colour("JapaneseBtn"), colour("EnglishBtn")) << "the chosen language stands out";
    // Two unchosen buttons look alike, so the difference found above marks the choice and is not
    // just a colour of each button's own.
    EXPECT_EQ(colour("EnglishBtn"), colour("KoreanBtn"));
    EXPECT_TRUE(game.Saw("language Japanese"));
    EXPECT_NE(title->text(), english) << "the open panel's own labels take the language at once";
    EXPECT_EQ(title->text(), "設定");
    Ui()->setting->exitBtnHome->Press();
    // Compared with the text table here; after the restart the literal word is checked too, so the
    // table is not tested only against itself.
    EXPECT_EQ(Ui()->SetLocalizedText(10), game::ui::ButtonLabel(*Ui()->startMenu->startBtn)->text())
        << "the start menu takes the language when it comes back";
    EXPECT_TRUE(Ui()->startMenu->titleJapaneseImg->gameObject().activeSelf());
    EXPECT_FALSE(Ui()->startMenu->titleImg->gameObject().activeSelf());
    OpenLobbySettings();
    EXPECT_EQ(title->text(), "設定");

    // The pause menu, loaded later, and the next run.
    PlayFromLobby();
    // This panel did not exist when the language was chosen, so it must pick it up while loading
    // rather than from the change.
    Ui()->OpenSettingUIPause();
    EXPECT_EQ(
        Ui()->settingPause->transform().Find("Title")->gameObject().GetComponent<engine::ui::Text>()->text(),
        "一時停止中");
    game.Restart();
    ToLobby();
    EXPECT_EQ(PreferencesDataManager::GetLanguage(), GD::LANGUAGE::Japanese);
    EXPECT_EQ(game::ui::ButtonLabel(*Ui()->startMenu->startBtn)->text(), "スタート");
    EXPECT_TRUE(Ui()->startMenu->titleJapaneseImg->gameObject().activeSelf());
}

TEST(TutorialText, EveryBarEndsALine) {
    // Each bar becomes exactly one line break, so two in a row leave an empty line: "b||c" gives
    // "b", an empty line and "c". No break is added at the end.
    EXPECT_EQ(TutorialMessage::SplitLines("a|b||c"), "a\nb\n\nc");
    EXPECT_EQ(TutorialMessage::SplitLines("no bar"), "no bar");
}

TEST(TutorialPictures, EachModeHasItsPictureAndTheJapaneseOnes) {
    struct Case {
        int mode;
        bool japanese;
        const char* picture;
        const char* controller;
    };
    // Where the Japanese form goes depends on the mode: for 3 the picture itself gets the _JP
    // ending, while for 5 and 6 the picture stays the same and the controller picture gets it.
    const Case cases[] = {
        {1, true, "TutorialImg_Survival", ""},
        {3, false, "TutorialImg_Rescue", ""},
        {3, true, "TutorialImg_Rescue_JP", ""},
        {4, false, "TutorialImg_KillBoss", ""},
        {5, false, "TutorialImg_NormalMode", "TutorialController_Normal"},
        {5, true, "TutorialImg_NormalMode", "TutorialController_Normal_JP"},
        {6, true, "TutorialImg_Boss", "TutorialController_Boss_JP"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialMessage::PictureName(c.mode, c.japanese), c.picture) << c.mode;
        EXPECT_EQ(TutorialMessage::ControllerPictureName(c.mode, c.japanese), c.controller) << c.mode;
    }
    // Two hands steer by the screen's halves: the main mode shows that, the boss stage its button.
    EXPECT_EQ(TutorialMessage::ControllerPictureName(5, false, true), "TutorialController_Dual");
    EXPECT_EQ(TutorialMessage::ControllerPictureName(5, true, true), "TutorialController_Dual_JP");
    // Mode 6 gives the same controller picture with two hands as with one, unlike mode 5 above.
    EXPECT_EQ(TutorialMessage::ControllerPictureName(6, false, true), "TutorialController_Boss");
}

// The main mode's tutorial in two-handed control, in Korean: the screen-halves picture and the
// tip in Korean, pointing to the one-handed control.
TEST_F(PauseAndSettings, TheTutorialFollowsTheTouchModeAndTheLanguage) {
    PreferencesDataManager::SetLanguage(GD::LANGUAGE::Korean);
    // Set both as the running value and as the saved preference, so the play finds two-handed
    // control whichever of them it reads.
    GlobalData::touchMode = GD::TOUCH_MODE::DUAL;
    PreferencesDataManager::SetTouchMode(GD::TOUCH_MODE::DUAL);
    GlobalData::playMode = GD::PLAY_MODE::MAIN;
    PlayManager::SetLaunchPlay(GD::PLAY_MODE::MAIN, 1);
    ASSERT_TRUE(game.RunUntil([] { return Ui() && Ui()->IsTutorialShown(); }, 12.0));
    TutorialMessage* t = Ui()->tutorialMsg.get();
    ASSERT_TRUE(t->controllerImg->gameObject().activeSelf());
    // Compares sprite handles, so it relies on the store giving the same sprite for the same path.
    EXPECT_EQ(t->controllerImg->sprite(),
              engine::ui::SpriteStore::LoadSprite("UI/TutorialImage/TutorialController_Dual"));
    // Despite its name, tipEnglishImg is also the one shown in Korean; the words come from the
    // Text below it.
    ASSERT_TRUE(t->tipEnglishImg->gameObject().activeSelf());
    auto* tip = t->tipEnglishImg->gameObject().GetComponentInChildren<engine::ui::Text>();
    EXPECT_EQ(tip->text(), Ui()->SetLocalizedText(TextId::TIP_TWO_HANDS));
    // The table check above would pass in any language; this fragment, "one hand" in Korean, shows
    // that the text really is the Korean one.
    EXPECT_NE(tip->text().find("한 손"), std::string::npos) << tip->text();
}

TEST_F(PauseAndSettings, TheTutorialShowsItsPictureAndOneLinePerSentence) {
    StartSurvival(1);
    TutorialMessage* t = Ui()->tutorialMsg.get();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const std::string text = t->txtMsg->text();
    EXPECT_EQ(text.find('|'), std::string::npos);
    // One break between two sentences and none after the last, so a count of 1 means two lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "two sentences, two lines";
    ASSERT_TRUE(t->tutorialImg->sprite());
    EXPECT_EQ(t->tutorialImg->sprite()->texture()->name(), "UI/TutorialImage/TutorialImg_Survival");
    EXPECT_FALSE(t->controllerImg->gameObject().activeSelf());
    EXPECT_TRUE(t->tipEnglishImg->gameObject().activeSelf());
    EXPECT_FALSE(t->tipJapaneseImg->gameObject().activeSelf());
    t->closeBtn->Press();
    EXPECT_FALSE(t->IsShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(PreferencesDataManager::GetData().survivalModeTutorialOn) << "the plain close keeps the flag";
}

// One back key over the tutorial closes the tutorial, and only that: no pause menu is left over
// a running play.
TEST_F(PauseAndSettings, TheBackKeyClosesTheTutorialAndSavesItsFlag) {
    StartSurvival(1);
    BackKey();
    game.RunSeconds(0.1);
    EXPECT_FALSE(Ui()->IsTutorialShown());
    EXPECT_FALSE(Ui()->IsPauseMenuShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The back key clears the flag, whereas the close button in the test above leaves it on.
    EXPECT_FALSE(PreferencesDataManager::GetData().survivalModeTutorialOn);
    game.Restart();
    EXPECT_FALSE(PreferencesDataManager::GetData().survivalModeTutorialOn) << "kept after a restart";
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    // StartSurvival(1) would wait for a tutorial that must not come, so the launch is written out
    // and waits for GO instead.
    PlayManager::SetLaunchPlay(GD::PLAY_MODE::SURVIVAL, 1);
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 12.0));
    // The trace runs on across the restart: the one showing is from the first run, and a second
    // would make it 2.
    EXPECT_EQ(game.Count("tutorial shown"), 1) << "level 1 plays on without its tutorial";
}

}  // namespace
