#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/services/AdsStandIn.h"
#include "game/services/LocalRewardedVideo.h"
#include "game/sound/SoundManager.h"
#include "game/ui/lobby/UIChaScrollList.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIChaUnit.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/VideoFailPanel.h"
#include "scenarios/GameHarness.h"

using namespace game;
using State = PlayManager::STATE;
using test::InPlayState;

namespace {

// The back end answers `answer` for the test's whole run (the services are built at start-up).
class RewardedVideo : public ::testing::Test {
  protected:
    // The answer is static and outlives the game, so it is put back to FINISH for whichever test
    // runs next.
    void TearDown() override { AdsStandIn::SetAnswer(AdsAnswer::FINISH); }

    void Boot(AdsAnswer answer) {
        // Set before the game is made, because the services take their back end at start-up; a
        // later change would not be sure to reach them.
        AdsStandIn::SetAnswer(answer);
        game_.emplace();
        ASSERT_TRUE(game().RunUntil([] { return InPlayState(State::READY); }, 10.0));
    }
    // Valid only between Boot (or emplace) and reset.
    test::GameHarness& game() { return *game_; }

    // A survival play that fails and offers its continue, with 7 gold collected.
    void ToContinueMenu() {
        // The mode is chosen before the start button, which begins the play in it. The tutorial
        // then has to be closed, as a player would do.
        GlobalData::playMode = GlobalDefines::PLAY_MODE::SURVIVAL;
        UIPlayManager* ui = UIPlayManager::Instance();
        ui->OnClickStartBtn();
        ASSERT_TRUE(game().RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
        ui->tutorialMsg->closeBtn->Press();
        game().RunSeconds(2.0);
        // Added once the play is running, so that exactly 7 can be recognised later in the log, in
        // the continued play and in the saved gold.
        PlayManager::Instance()->IncreasetotalGold(7);
        PlayManager::Instance()->GameOver();
        ASSERT_TRUE(game().RunUntil([] { return InPlayState(State::CONTINUE_MENU); }, 3.0));
    }

    // Optional, so one test can run several games in turn: reset takes the old one down before
    // Boot builds the next.
    std::optional<test::GameHarness> game_;
};

// What the callback heard. The called flag tells no answer at all from an answer with an empty
// error and no reward.
struct Answer {
    bool called = false;
    std::string error;
    bool rewarded = false;
    double atUnscaled = 0.0;
};

TEST_F(RewardedVideo, EachBackEndAnswerReachesTheCaller) {
    struct Case {
        AdsAnswer answer;
        bool opens;         // the stand-in clip shows
        const char* error;  // what the caller hears
        bool rewarded;
        double seconds;  // about how long the answer takes
    };
    const Case cases[] = {
        {AdsAnswer::FINISH, true, "", true, 5.0},
        {AdsAnswer::SKIP, true, "", false, AdsStandIn::kSkipAfterSeconds},
        {AdsAnswer::FAIL, false, AdMobAdapter::kShowFailedText, false, 0.0},
        {AdsAnswer::NOTLOADED, false, AdMobAdapter::kNotLoadedText, false, 0.0},
        {AdsAnswer::NONE, false, "No video adapter", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdsStandIn::Name(c.answer)));
        Boot(c.answer);
        Answer got;
        // Unscaled time, because the clip sets the time scale to 0 and the game's own clock would
        // stand still while it plays.
        const double asked = engine::Time::unscaledTime();
        // The callback writes to a local, so the game must be reset or the answer received before
        // this round ends. A false result means there was no adapter to ask; a failing or unloaded
        // video still starts and answers with an error.
        const bool started = UIPlayManager::Instance()->PlayRewardedVideo([&](const std::string& e, bool r) {
            got = {true, e, r, engine::Time::unscaledTime()};
        });
        EXPECT_EQ(started, c.answer != AdsAnswer::NONE);
        AdMobAdapter* ads = AdMobAdapter::Instance();
        // There may be no adapter at all, in the NONE case, and that counts as not showing.
        EXPECT_EQ(ads && ads->IsShowing(), c.opens);
        engine::AudioSource* music = SoundManager::Instance()->musicChannel();
        if (c.opens) {
            EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the game is frozen behind the clip";
            EXPECT_EQ(music->volume(), 0.f) << "and its music silent";
            EXPECT_TRUE(game().Saw("rewarded video opened"));
        }
        // The longest answer, the full clip, takes 5 s, so 8 s leaves room.
        ASSERT_TRUE(game().RunUntil([&] { return got.called; }, 8.0));
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(got.rewarded, c.rewarded);
        EXPECT_NEAR(got.atUnscaled - asked, c.seconds, 0.1);
        // Checked for every answer: a clip must undo its freeze and its silence, and a refusal
        // must not have caused them.
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_GT(music->volume(), 0.f);
        game_.reset();
    }
}

TEST_F(RewardedVideo, AnAnswerBeforeTheFirstLoadSaysNotLoadedAndTheNextAskPlays) {
    AdsStandIn::SetAnswer(AdsAnswer::FINISH);
    // Boot is left out on purpose: it runs on until READY, long after the first video has loaded,
    // and the moment before that is what is tested.
    game_.emplace();
    // The adapter asks for its first video when it starts; the video is there a frame later.
    game().app().Step();
    AdMobAdapter* ads = AdMobAdapter::Instance();
    ASSERT_TRUE(ads);
    ASSERT_FALSE(ads->IsRewardedVideoLoaded());
    Answer got;
    // The refusal comes from inside this call, so the result can be read on the next line without
    // stepping the game.
    ads->ShowRewardedVideo(nullptr, [&](const std::string& e, bool r) { got = {true, e, r}; });
    EXPECT_TRUE(got.called) << "answered at once";
    EXPECT_EQ(got.error, AdMobAdapter::kNotLoadedText);
    game().app().Step();
    EXPECT_TRUE(ads->IsRewardedVideoLoaded());
}

TEST_F(RewardedVideo, TheFinishedVideoGrantsTheContinueAndTheBarWaitsBehindIt) {
    Boot(AdsAnswer::FINISH);
    ToContinueMenu();
    UIContinueMenu* menu = UIContinueMenu::Instance();
    // Uses up part of the bar first, so that a bar running on behind the clip would lapse before
    // the clip ends.
    game().RunSeconds(4.0);
    menu->reviveBtn->Press();
    // Longer than the rest of the lapse bar: the bar waits while the clip plays.
    game().RunSeconds(5.0 + 0.2);
    EXPECT_TRUE(game().Saw("rewarded video closed rewarded=true"));
    EXPECT_TRUE(game().Saw("continue accepted gold=7"));
    EXPECT_FALSE(game().Saw("play state FINISH_MENU"));
    // The second PLAY is the continued play; the first was the play that failed.
    ASSERT_TRUE(game().RunUntil([&] { return game().Count("play state PLAY") == 2; }, 10.0));
    EXPECT_EQ(PlayManager::Instance()->totalGold, 7);
}

// A clip closed before its end (the stand-in's skip, or Escape) answers rewarded=false: no
// continue, and the offer stays up with its bar running, so the player can try again or give up.
TEST_F(RewardedVideo, AVideoClosedEarlyGrantsNoContinueAndTheOfferRunsOn) {
    struct Case {
        const char* name;
        AdsAnswer answer;
        bool escape;  // closed by the back key one second in
    };
    const Case cases[] = {{"skipped", AdsAnswer::SKIP, false}, {"escaped", AdsAnswer::FINISH, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.answer);
        ToContinueMenu();
        int escapes = 0;
        // Listens where the game sends the back key. The clip has to keep Escape for itself, so
        // this count must stay at 0.
        auto handle = PlayManager::OnAndroidEscape.Subscribe([&] { ++escapes; });
        UIContinueMenu* menu = UIContinueMenu::Instance();
        menu->reviveBtn->Press();
        game().RunSeconds(1.0);
        if (c.escape) {
            // One second in is well before the clip's natural end at 5 s, so the close is an early
            // one.
            engine::InputModule::Current()->script().PressKey(engine::Key::Escape);
        }
        ASSERT_TRUE(game().RunUntil([&] { return game().Saw("rewarded video closed"); }, 5.0));
        game().RunSeconds(0.2);
        // The event is static and the handler refers to a local count, so it is removed before the
        // round ends.
        PlayManager::OnAndroidEscape.Unsubscribe(handle);
        EXPECT_EQ(escapes, 0) << "the continue menu would have given up on the back key";
        EXPECT_TRUE(game().Saw("rewarded video closed rewarded=false"));
        EXPECT_TRUE(game().Saw("continue refused: the video was not watched to the end"));
        EXPECT_FALSE(game().Saw("continue accepted"));
        EXPECT_TRUE(InPlayState(State::CONTINUE_MENU));
        EXPECT_TRUE(menu->reviveBtn->interactable() && menu->toNewGame->interactable())
            << "the player can try again or give up";
        // The time frozen behind the clip does not use up the offer, so the wait allows for a
        // whole bar.
        ASSERT_TRUE(game().RunUntil([] { return InPlayState(State::FINISH_MENU); }, 11.0))
            << "the bar still lapses";
        EXPECT_FALSE(GlobalData::continueData.IsContinuePlay());
        // Gold is paid when the offer ends: 7, not 14, even though a video was asked for in
        // between.
        EXPECT_EQ(UserDataManager::GetData().gold, 7) << "the play's gold is paid once";
        game_.reset();
    }
}

TEST_F(RewardedVideo, AFailedVideoShowsTheFailurePanelAndTheOfferRunsOn) {
    for (AdsAnswer answer : {AdsAnswer::FAIL, AdsAnswer::NOTLOADED, AdsAnswer::NONE}) {
        SCOPED_TRACE(std::string(AdsStandIn::Name(answer)));
        Boot(answer);
        ToContinueMenu();
        UIContinueMenu::Instance()->reviveBtn->Press();
        // These answers come without a clip, so a few frames are enough for the panel to show.
        game().RunSeconds(0.1);
        UIPlayManager* ui = UIPlayManager::Instance();
        ASSERT_TRUE(ui->videoFailPanel);
        EXPECT_TRUE(ui->videoFailPanel->IsShown());
        EXPECT_FALSE(ui->videoFailPanel->txtMessage->text().empty());
        EXPECT_TRUE(InPlayState(State::CONTINUE_MENU));
        // Closing the message only uncovers the offer; the wait below shows that its bar then runs
        // out as usual.
        ui->videoFailPanel->okBtn->Press();
        EXPECT_FALSE(ui->videoFailPanel->IsShown());
        ASSERT_TRUE(game().RunUntil([] { return InPlayState(State::FINISH_MENU); }, 11.0))
            << "the bar still lapses";
        EXPECT_FALSE(game().Saw("continue accepted"));
        game_.reset();
    }
}

// Escape closes the failure message and nothing under it; an offer that lapses under the
// message takes the message with it, so the finish menu is not covered.
TEST_F(RewardedVideo, TheFailureMessageTakesEscapeAndGoesWithTheOffer) {
    Boot(AdsAnswer::FAIL);
    ToContinueMenu();
    UIPlayManager* ui = UIPlayManager::Instance();
    UIContinueMenu::Instance()->reviveBtn->Press();
    game().RunSeconds(0.1);
    ASSERT_TRUE(ui->videoFailPanel->IsShown());
    // The first half: the message is on top, so it takes the key, and the menu below must not see
    // it.
    engine::InputModule::Current()->script().PressKey(engine::Key::Escape);
    game().RunSeconds(0.1);
    EXPECT_FALSE(ui->videoFailPanel->IsShown()) << "Escape closed the message";
    EXPECT_TRUE(InPlayState(State::CONTINUE_MENU)) << "and did not give up the continue under it";

    // The second half: the offer can still be used, and this time the message is left open until
    // the bar runs out.
    UIContinueMenu::Instance()->reviveBtn->Press();
    game().RunSeconds(0.1);
    ASSERT_TRUE(ui->videoFailPanel->IsShown());
    ASSERT_TRUE(game().RunUntil([] { return InPlayState(State::FINISH_MENU); }, 11.0));
    // A little time for the message to follow the offer after the state has changed.
    game().RunSeconds(0.2);
    EXPECT_FALSE(ui->videoFailPanel->IsShown()) << "the lapsed offer took its message along";
}

TEST_F(RewardedVideo, AnAnswerAfterTheOfferLapsedGrantsNothingAndPaysOnce) {
    Boot(AdsAnswer::FINISH);
    ToContinueMenu();
    UIContinueMenu* menu = UIContinueMenu::Instance();
    // Giving up the offer pays the 7 gold at once, before any answer arrives.
    menu->toNewGame->Press();
    ASSERT_TRUE(InPlayState(State::FINISH_MENU));
    EXPECT_EQ(UserDataManager::GetData().gold, 7);
    // Plays the part of a late answer by calling the handler directly with a full reward. The menu
    // has to refuse by its own state, since the answer itself looks good.
    menu->OnFinishedContinueVideo("", true);
    game().RunSeconds(1.0);
    EXPECT_TRUE(game().Saw("continue refused: the offer has lapsed"));
    EXPECT_FALSE(game().Saw("continue accepted"));
    EXPECT_TRUE(InPlayState(State::FINISH_MENU));
    EXPECT_FALSE(GlobalData::continueData.IsContinuePlay());
    // Still 7: a second payment would make it 14.
    EXPECT_EQ(UserDataManager::GetData().gold, 7) << "the play's gold is paid once";
}

TEST_F(RewardedVideo, AnAnswerToAPanelThatIsGoneReachesNobody) {
    Boot(AdsAnswer::FINISH);
    ToContinueMenu();
    UIContinueMenu* menu = UIContinueMenu::Instance();
    menu->reviveBtn->Press();
    // The menu goes while its clip is still playing, and its pointer is not used after this line.
    // The clip runs to its end, and the answer must find that the asker no longer exists.
    engine::Destroy(&menu->gameObject());
    // Half a second longer than the full clip.
    game().RunSeconds(5.5);
    EXPECT_TRUE(game().Saw("rewarded video closed rewarded=true"));
    EXPECT_FALSE(game().Saw("continue accepted"));
}

}  // namespace

namespace {

TEST_F(RewardedVideo, TheDriverTakesTheContinueThroughTheVideo) {
    Boot(AdsAnswer::FINISH);
    // The driver joins only once the game is ready. From here on the test presses nothing itself,
    // so the revive press and the continue have to come from the driver.
    game().app().AddModule<AutoPlayer>(AutoPlayOptions{1, true, false});
    ASSERT_TRUE(
        game().RunUntil([] { return InPlayState(State::PLAY) && GlobalData::isNowReadyToPlay; }, 10.0));
    // Forces the failure rather than waiting for the driver to lose.
    PlayManager::Instance()->GameOver();
    // Ten seconds cover the driver's press and the 5 s clip; the lines below then check the way
    // there.
    ASSERT_TRUE(game().RunUntil([&] { return game().Saw("continue accepted"); }, 10.0));
    EXPECT_TRUE(game().Saw("autoplay presses revive"));
    EXPECT_TRUE(game().Saw("rewarded video clip watched to the end"));
    EXPECT_TRUE(game().Saw("rewarded video closed rewarded=true"));
}

}  // namespace

namespace {

// The character select's video button through the real back end: a watched video counts one,
// a skipped one counts nothing, a failed one counts nothing and shows the failure panel.
TEST_F(RewardedVideo, TheCharacterVideoUnlockCountsEachAnsweredVideo) {
    for (AdsAnswer answer : {AdsAnswer::FINISH, AdsAnswer::SKIP, AdsAnswer::FAIL}) {
        SCOPED_TRACE(std::string(AdsStandIn::Name(answer)));
        Boot(answer);
        UIPlayManager* ui = UIPlayManager::Instance();
        ui->OpenChaSelectMenu();
        // Index 1 is the second unit, which the log calls character video 2. The reference lives
        // only as long as this game.
        UIChaUnit& jane = *ui->chaSelect->chaScroll->units.at(1);
        // The button counts as active only inside an open menu, so the menu is opened first.
        ASSERT_TRUE(jane.adButton && jane.adButton->gameObject().activeInHierarchy());
        jane.adButton->Press();
        // Outlasts the full clip, so the same wait serves the finished, the skipped and the failed
        // video.
        game().RunSeconds(5.5);
        // Comparing with the case checks both ways: the line must be there for FINISH and must be
        // missing for the other two. A new game each round makes the count start again at 1 of 5.
        EXPECT_EQ(game().Saw("character video 2 count 1 of 5"), answer == AdsAnswer::FINISH);
        EXPECT_EQ(game().Saw("character video 2 not counted"), answer == AdsAnswer::SKIP);
        EXPECT_EQ(ui->videoFailPanel->IsShown(), answer == AdsAnswer::FAIL);
        game_.reset();
    }
}

}  // namespace
