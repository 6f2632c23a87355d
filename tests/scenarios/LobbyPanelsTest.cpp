// The lobby's panels played from the start menu of the real game: the mode select's cards and
// levels, buying and unlocking characters, the daily reward's days and claims, and the ways
// back to the start menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/play/StageRow.h"
#include "game/ui/lobby/DailyRewardClock.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/VideoFailPanel.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

// Plays the lobby's panels in a running game and checks them through card states, label texts,
// saved data and the text the harness has seen. The fixture waits for READY, closes the daily
// reward and leaves the start menu usable, so a test begins from the home view. Tests write the
// save through the static managers first and open a panel afterwards, because the cards show what
// was saved when they opened. Panels are opened by the start menu's own buttons, so a test has to
// close one panel before it opens the next.
class LobbyPanels : public ::testing::Test {
  protected:
    test::GameHarness game;
    // Null until SetUp fills it. It belongs to the running game, so a test that calls Restart and
    // goes on using it fetches the instance again.
    UIPlayManager* ui = nullptr;

    // The first lobby of a run: the daily reward is open over the start menu; it is closed.
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may follow `ui`
        // and its three panels without checking them again.
        ASSERT_TRUE(game.RunUntil([] { return test::GameHarness::InPlayState(State::READY); }, 10.0));
        ui = UIPlayManager::Instance();
        ASSERT_TRUE(ui->dailyrewardselect && ui->modeselect && ui->chaSelect);
        ASSERT_TRUE(game.RunUntil([&] { return ui->dailyrewardselect->IsShown(); }, 2.0));
        ui->dailyrewardselect->closeButton->Press();
        ASSERT_TRUE(HomeShown());
    }

    // A visible start menu is not enough: both buttons must also accept a press, since the open
    // helpers depend on them.
    bool HomeShown() const {
        return ui->startMenu->IsShown() && ui->startMenu->missionBtnHome->IsInteractable() &&
               ui->startMenu->chaSelectBtn->IsInteractable();
    }
    // The start menu must be usable when this is called. The short run gives the panel frames in
    // which to open. The check is an EXPECT because ASSERT macros return without a value and
    // cannot be used in a function that returns a reference.
    UIModeSelect& OpenModes() {
        ui->startMenu->missionBtnHome->Press();
        game.RunSeconds(0.1);
        EXPECT_TRUE(ui->modeselect->IsShown());
        return *ui->modeselect;
    }
    UIChaSelect& OpenCharacters() {
        ui->startMenu->chaSelectBtn->Press();
        game.RunSeconds(0.1);
        EXPECT_TRUE(ui->chaSelect->IsShown());
        return *ui->chaSelect;
    }
    // Looks the card up by its mode number, not by its place in the list. A missing mode records a
    // failure and returns the first card, so that the caller still holds a valid reference; the
    // list must therefore not be empty.
    UIModeUnit& ModeCard(int mode) {
        for (auto& unit : ui->modeselect->modeScroll->units) {
            if (unit->CurrModeID() == mode) {
                return *unit;
            }
        }
        ADD_FAILURE() << "no card of mode " << mode;
        return *ui->modeselect->modeScroll->units.front();
    }
    // Character ids start at 1 and the units stand in id order, so character 2 is read from index
    // 1.
    UIChaUnit& ChaCard(int id) {
        return *ui->chaSelect->chaScroll->units.at(static_cast<std::size_t>(id - 1));
    }
};

// A null reference counts as not active. An active button can still refuse a press, as the buy
// button does when the gold is short, so tests ask IsInteractable separately.
bool Active(const engine::Ref<engine::ui::Button>& b) {
    return b && b->gameObject().activeInHierarchy();
}

// Uses no fixture, because its SetUp would close the daily reward and this test needs the panel
// still open when the play starts. The blur is checked before the start too; otherwise its absence
// afterwards would prove nothing.
TEST(LobbyPanelsStart, APlayStartedOverAnOpenPanelIsSeenWithoutTheBlur) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return test::GameHarness::InPlayState(State::READY); }, 10.0));
    UIPlayManager* ui = UIPlayManager::Instance();
    ASSERT_TRUE(game.RunUntil([&] { return ui->dailyrewardselect->IsShown(); }, 2.0));
    ASSERT_TRUE(ui->blur && ui->blur->blur) << "the daily reward opens over a blurred view";
    ui->OnClickStartBtn();  // as a play launched from the command line starts
    ASSERT_TRUE(game.RunUntil([] { return test::GameHarness::InPlayState(State::PLAY); }, 5.0));
    EXPECT_FALSE(ui->dailyrewardselect->IsShown());
    EXPECT_FALSE(ui->blur->blur);
}

TEST_F(LobbyPanels, ModeCardsShowEachSideModesSavedLevelAndItsReward) {
    // The levels are saved before the panel opens. DASH is left alone on purpose of the case
    // below, which expects level 1 for a mode with nothing saved.
    UserDataManager::SetHighLevel(GD::PLAY_MODE::SURVIVAL, 3);
    UserDataManager::SetHighLevel(GD::PLAY_MODE::RESCUE, 100);
    UserDataManager::SetHighLevel(GD::PLAY_MODE::BOSS, 101);  // past the last row
    UIModeSelect& modes = OpenModes();
    EXPECT_EQ(modes.modeScroll->transform().childCount(), 5) << "Free Drive and the four side modes";
    ASSERT_EQ(modes.modeScroll->units.size(), 4u) << "the four side modes are kept";
    struct Case {
        GD::PLAY_MODE mode;
        int level;
        bool hasRow;
    };
    const Case cases[] = {{GD::PLAY_MODE::SURVIVAL, 3, true},
                          {GD::PLAY_MODE::DASH, 1, true},
                          {GD::PLAY_MODE::RESCUE, 100, true},
                          {GD::PLAY_MODE::BOSS, 101, false}};
    // The expected reward is read from the stage table, so the test follows a change of the
    // table's values. BOSS at 101 has no row to read, hence the separate branch, yet its card must
    // still accept a press.
    for (const Case& c : cases) {
        UIModeUnit& card = ModeCard(static_cast<int>(c.mode));
        EXPECT_TRUE(card.SelectButton->IsInteractable()) << card.Row().modeName;
        if (c.hasRow) {
            EXPECT_EQ(card.txtModeLevel->text(), std::to_string(c.level)) << card.Row().modeName;
            EXPECT_EQ(card.txtReward->text(),
                      "+" + std::to_string(FindStageRow(c.mode, c.level)->rewardcoin));
        } else {
            EXPECT_EQ(card.txtModeLevel->text(), " ") << "a level without a row leaves one space";
            EXPECT_EQ(card.txtReward->text(), " ");
        }
    }
    // Free Drive is a child of the scroll but not one of its kept units, which is why there are
    // five children and four units. It has to be reached as the first child, since ModeCard would
    // not find it.
    auto* freeDrive = modes.modeScroll->transform().GetChild(0)->gameObject().GetComponent<UIModeUnit>();
    EXPECT_FALSE(freeDrive->SelectButton->IsInteractable()) << "Free Drive cannot be chosen";
    EXPECT_TRUE(freeDrive->lockMark->activeSelf());
    EXPECT_FALSE(freeDrive->txtModeLevel->isActiveAndEnabled()) << "the lock takes the level's place";
    EXPECT_FALSE(freeDrive->txtReward->isActiveAndEnabled()) << "and the reward's";

    // The box asks for the mode by its name and level.
    ModeCard(1).SelectButton->Press();
    EXPECT_EQ(modes.messagebox->txtQuestion->text(), "Start Survival at level 3?");
    modes.messagebox->cancelButton->Press();

    // A card and cancel: the mode stays chosen, the box closes, nothing starts.
    ModeCard(2).SelectButton->Press();
    EXPECT_TRUE(modes.messagebox->IsShown());
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::DASH);
    modes.messagebox->cancelButton->Press();
    EXPECT_FALSE(modes.messagebox->IsShown());
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::DASH);
    EXPECT_TRUE(test::GameHarness::InPlayState(State::READY));

    // A second opening builds no new cards.
    modes.closeButton->Press();
    OpenModes();
    EXPECT_EQ(modes.modeScroll->transform().childCount(), 5);
    EXPECT_EQ(modes.modeScroll->units.size(), 4u);
}

TEST_F(LobbyPanels, AConfirmedModePlaysItsNextSavedLevel) {
    UserDataManager::SetHighLevel(GD::PLAY_MODE::RESCUE, 2);
    UIModeSelect& modes = OpenModes();
    ModeCard(3).SelectButton->Press();
    modes.messagebox->playButton->Press();
    // Both texts and the PLAY state are expected straight after the press, with no time run
    // between, so confirming the box must do this work at once. The stage itself gets up to two
    // seconds.
    EXPECT_TRUE(game.Saw("mode chosen RESCUE level 2"));
    EXPECT_TRUE(game.Saw("panel close UIModeSelect"));
    ASSERT_TRUE(test::GameHarness::InPlayState(State::PLAY));
    EXPECT_TRUE(game.RunUntil([&] { return game.Saw("stage RESCUE level 2"); }, 2.0));
    EXPECT_FALSE(modes.IsShown());
    EXPECT_FALSE(ui->startMenu->IsShown());
}

TEST_F(LobbyPanels, FromTheFinishMenuTheChosenModeStartsAfterAReload) {
    // The first play is started without the mode select: the mode is set directly and the start
    // button's handler is called. The panel is then first opened from the finish menu.
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    ui->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
    ui->tutorialMsg->closeBtn->Press();
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
    PlayManager::Instance()->ClearStage();
    // Clearing the stage may lead to the continue menu or directly to the finish menu. In the
    // first case the test declines with toNewGame, so both ways meet at the finish menu's mode
    // button.
    ASSERT_TRUE(game.RunUntil(
        [] {
            return test::GameHarness::InPlayState(State::CONTINUE_MENU) ||
                   test::GameHarness::InPlayState(State::FINISH_MENU);
        },
        5.0));
    if (test::GameHarness::InPlayState(State::CONTINUE_MENU)) {
        game.RunSeconds(0.5);
        ui->continueMenu->toNewGame->Press();
    }
    ASSERT_TRUE(game.RunUntil([&] { return Active(ui->startMenu->missionBtnFinish); }, 10.0));
    ui->startMenu->missionBtnFinish->Press();
    game.RunSeconds(0.1);
    ASSERT_TRUE(ui->modeselect->IsShown());
    ModeCard(4).SelectButton->Press();
    ui->modeselect->messagebox->playButton->Press();
    EXPECT_TRUE(game.Saw("mode chosen BOSS level 1"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("stage BOSS level 1"); }, 10.0));
    // One LOADING belongs to the first launch and the second to the reload after the mode was
    // confirmed. A count of 1 would mean that BOSS started in the old scene.
    EXPECT_EQ(game.Count("play state LOADING"), 2) << "the play scene was loaded again";
    EXPECT_TRUE(test::GameHarness::InPlayState(State::PLAY)) << "straight into the play, past the start menu";
}

TEST_F(LobbyPanels, AfterASideModePlayTheModesFromTheFinishMenuAreUsableAtTheirNewLevels) {
    UserDataManager::SetHighLevel(GD::PLAY_MODE::RESCUE, 4);
    // Home, Modes, Survival, Play: the play starts in this scene and the cards are disabled.
    OpenModes();
    ModeCard(1).SelectButton->Press();
    ui->modeselect->messagebox->playButton->Press();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
    ui->tutorialMsg->closeBtn->Press();
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
    PlayManager* pm = PlayManager::Instance();
    // The goal is set to the stage's full goal before the clear. Unlike the test above, this one
    // then waits for the finish menu without answering a continue menu.
    pm->SetGoal(pm->stageGoal);
    pm->ClearStage();
    ASSERT_TRUE(game.RunUntil([&] { return Active(ui->startMenu->missionBtnFinish); }, 10.0));
    // Survival's level is saved in timeattack_level. The play began at level 1, so the clear must
    // have moved it to 2 before the cards are opened again.
    ASSERT_EQ(UserDataManager::GetData().timeattack_level, 2);

    ui->startMenu->missionBtnFinish->Press();
    game.RunSeconds(0.1);
    ASSERT_TRUE(ui->modeselect->IsShown());
    EXPECT_EQ(ui->modeselect->modeScroll->units.size(), 4u) << "the same cards, none added";
    struct Case {
        GD::PLAY_MODE mode;
        int level;
    };
    const Case cases[] = {{GD::PLAY_MODE::SURVIVAL, 2},  // the level just cleared moved on
                          {GD::PLAY_MODE::DASH, 1},
                          {GD::PLAY_MODE::RESCUE, 4},
                          {GD::PLAY_MODE::BOSS, 1}};
    // The cards were disabled when the first play started, so it matters that they accept presses
    // again and not merely that their texts are fresh. RESCUE keeps the 4 saved at the start,
    // which shows that clearing Survival moved no other mode.
    for (const Case& c : cases) {
        UIModeUnit& card = ModeCard(static_cast<int>(c.mode));
        EXPECT_TRUE(card.SelectButton->IsInteractable()) << card.Row().modeName;
        EXPECT_EQ(card.txtModeLevel->text(), std::to_string(c.level)) << card.Row().modeName;
        EXPECT_EQ(card.txtReward->text(), "+" + std::to_string(FindStageRow(c.mode, c.level)->rewardcoin))
            << card.Row().modeName;
    }
    ModeCard(3).SelectButton->Press();
    ASSERT_TRUE(ui->modeselect->messagebox->IsShown()) << "the card answers";
    ui->modeselect->messagebox->playButton->Press();
    EXPECT_TRUE(game.Saw("mode chosen RESCUE level 4"));
    EXPECT_TRUE(game.RunUntil([&] { return game.Saw("stage RESCUE level 4"); }, 10.0));
}

TEST_F(LobbyPanels, TheBuyButtonNeedsThePriceInGold) {
    struct Case {
        int gold;
        bool usable;
    };
    // Jane (2) costs 1500.
    for (const Case c : {Case{1500, true}, Case{1499, false}, Case{0, false}}) {
        UserDataManager::SetGold(c.gold);
        UIChaSelect& panel = OpenCharacters();
        UIChaUnit& jane = ChaCard(2);
        EXPECT_EQ(jane.price, 1500);
        EXPECT_TRUE(Active(jane.buyButton));
        EXPECT_EQ(jane.buyButton->IsInteractable(), c.usable) << c.gold << " gold";
        EXPECT_EQ(jane.txtNoGold->gameObject().activeInHierarchy(), !c.usable)
            << "the card says why the button cannot be pressed";
        EXPECT_FALSE(Active(jane.selectButton)) << "a locked character cannot be chosen";
        panel.closeButton->Press();
        EXPECT_TRUE(HomeShown());
    }
}

TEST_F(LobbyPanels, TheChosenCharactersButtonSaysSelectedAndTheOthersOfferIt) {
    // A locked card shows no select button, so character 2 must be owned before the two cards can
    // be compared. Character 1 is owned in a new save.
    PlayerDataManager::AddPlayer(2);
    for (int chosen : {1, 2}) {
        UserDataManager::SetCurrPlayer(chosen);
        UIChaSelect& panel = OpenCharacters();
        for (int id : {1, 2}) {
            UIChaUnit& card = ChaCard(id);
            ASSERT_TRUE(Active(card.selectButton));
            EXPECT_EQ(card.txtSelect->text(), id == chosen ? "Selected" : "Select") << id;
            EXPECT_EQ(card.selectButton->IsInteractable(), id != chosen) << id;
        }
        panel.closeButton->Press();
    }
}

TEST_F(LobbyPanels, ABoughtCharacterIsPaidOnceAndTheGoldCountsDown) {
    UserDataManager::SetGold(2000);
    UIChaSelect& panel = OpenCharacters();
    UIChaUnit& jane = ChaCard(2);
    jane.buyButton->Press();
    ASSERT_TRUE(panel.messagebox->IsShown());
    EXPECT_FALSE(ChaCard(1).selectButton->IsInteractable()) << "the cards wait behind the box";
    panel.messagebox->buyButton->Press();
    EXPECT_FALSE(panel.messagebox->IsShown());
    EXPECT_TRUE(PlayerDataManager::HasPlayer(2));
    // The saved gold is 2000 - 1500 = 500 as soon as the purchase is confirmed. Just the label on
    // the panel takes time to get there.
    EXPECT_EQ(UserDataManager::GetData().gold, 500);
    EXPECT_TRUE(game.Saw("character bought 2 price 1500 gold 500"));
    // After 0.5 s the label must lie strictly between 2000 and 500, and after 1.1 s in all it must
    // read 500. The count therefore has to last longer than half a second and end within 1.1 s.
    game.RunSeconds(0.5);
    const int shown = std::stoi(panel.txttotalCoin->text());
    EXPECT_LT(shown, 2000);
    EXPECT_GT(shown, 500) << "halfway through the count";
    game.RunSeconds(0.6);
    EXPECT_EQ(panel.txttotalCoin->text(), "500");
    EXPECT_TRUE(Active(jane.selectButton)) << "the bought card can be chosen";
    EXPECT_FALSE(Active(jane.buyButton));

    // A box left open while the gold went below the price sells nothing.
    UIChaUnit& cho = ChaCard(3);  // 2000
    UserDataManager::SetGold(2000);
    // The gold changed while the panel was open, so the card is told to set its buttons again
    // before the press.
    cho.ButtonSwtich();
    cho.buyButton->Press();
    // The gold falls from 2000 to 100 after the box has opened. The purchase has to compare price
    // and gold again when it is confirmed, or it would sell on an outdated check.
    UserDataManager::SetGold(100);
    panel.messagebox->buyButton->Press();
    EXPECT_FALSE(PlayerDataManager::HasPlayer(3));
    EXPECT_EQ(UserDataManager::GetData().gold, 100);

    // Cancel only closes the box.
    UserDataManager::SetGold(2000);
    // Refreshes the buttons of the open list, since the gold went from 100 back to 2000 without a
    // new opening.
    panel.chaScroll->CheckButtons();
    cho.buyButton->Press();
    panel.messagebox->cancelButton->Press();
    EXPECT_FALSE(PlayerDataManager::HasPlayer(3));
    EXPECT_EQ(UserDataManager::GetData().gold, 2000);
    EXPECT_TRUE(cho.buyButton->IsInteractable());
}

TEST_F(LobbyPanels, RewardedVideosUnlockACharacterAtItsCount) {
    OpenCharacters();
    UIChaUnit& grey = ChaCard(7);  // three videos
    ASSERT_EQ(grey.Row().adCount, 3);
    EXPECT_EQ(grey.txtADCount->text(), "0 / 3");
    // The callback is called directly, so no video has to play. An error text means the video
    // failed, an empty text with false means it was closed early, and an empty text with true is
    // the one combination that counts.
    grey.OnFinishedBuyCharacterVideo("the video did not load", false);
    EXPECT_EQ(PlayerDataManager::GetPlayerADCount(7), 0) << "a failed video counts nothing";
    EXPECT_TRUE(ui->videoFailPanel && ui->videoFailPanel->IsShown()) << "the player is told";
    if (ui->videoFailPanel) {
        ui->videoFailPanel->Hide();
    }
    // Two finished videos bring the count to 2 of 3 without unlocking. The early close after them
    // must leave it at 2, so that the next finished video is the third and unlocks the character.
    const char* counts[] = {"1 / 3", "2 / 3"};
    for (const char* expected : counts) {
        grey.OnFinishedBuyCharacterVideo("", true);
        EXPECT_EQ(grey.txtADCount->text(), expected);
        EXPECT_FALSE(PlayerDataManager::HasPlayer(7));
    }
    grey.OnFinishedBuyCharacterVideo("", false);
    EXPECT_EQ(PlayerDataManager::GetPlayerADCount(7), 2) << "a video closed early counts nothing";
    EXPECT_FALSE(PlayerDataManager::HasPlayer(7));
    grey.OnFinishedBuyCharacterVideo("", true);
    EXPECT_TRUE(PlayerDataManager::HasPlayer(7));
    EXPECT_TRUE(Active(grey.selectButton));
    EXPECT_FALSE(Active(grey.adButton));
    EXPECT_FALSE(Active(ChaCard(4).adButton)) << "Emma has no video unlock";
    EXPECT_TRUE(Active(ChaCard(2).adButton));
}

TEST_F(LobbyPanels, TheChosenCharacterIsTheOnlyOneMarkedAndDrivesAfterTheClose) {
    PlayerDataManager::AddPlayer(5);
    UIChaSelect& panel = OpenCharacters();
    // Collects the ids of all marked cards, so comparing with a list of one id proves both that
    // the right card is marked and that no second one is.
    auto marked = [&] {
        std::vector<int> ids;
        for (auto& unit : panel.chaScroll->units) {
            if (unit->IsMarked()) {
                ids.push_back(unit->CurrPlayerID());
            }
        }
        return ids;
    };
    EXPECT_EQ(marked(), std::vector<int>{1});
    ChaCard(5).selectButton->Press();
    EXPECT_TRUE(game.Saw("character chosen 5"));
    EXPECT_FALSE(panel.IsShown()) << "choosing closes the panel";
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(UserDataManager::GetData().selectedPlayerID, 5);
    game.RunSeconds(0.2);
    EXPECT_EQ(PlayerFacts::SelectedPlayerID(), 5) << "the chosen character is loaded";
    // Opens the panel twice, so that a mark left over from character 1, or one lost on reopening,
    // would show.
    for (int opening = 0; opening < 2; ++opening) {
        OpenCharacters();
        EXPECT_EQ(marked(), std::vector<int>{5}) << "opening " << opening;
        panel.closeButton->Press();
    }

    // The list opens where the chosen card is: the top for the first, the end for the last.
    struct Case {
        int id;
        float low;
        float high;
    };
    // A normalized position of 1 is the top of the list and 0 its end. Character 1 must open at
    // 0.99 or above, character 10 at 0.01 or below, and character 5 somewhere in the middle.
    for (const Case c : {Case{1, 0.99f, 1.f}, Case{10, 0.f, 0.01f}, Case{5, 0.3f, 0.7f}}) {
        PlayerDataManager::AddPlayer(c.id);
        UserDataManager::SetCurrPlayer(c.id);
        OpenCharacters();
        const float at = panel.chaScroll->scrollRect->verticalNormalizedPosition();
        EXPECT_GE(at, c.low) << "character " << c.id;
        EXPECT_LE(at, c.high) << "character " << c.id;
        panel.closeButton->Press();
    }
}

TEST_F(LobbyPanels, EveryPanelClosesBackToTheStartMenuWithTheBackKey) {
    // The return type is written out because the branches return different panel classes, which
    // are handled here through their common base.
    auto open = [&](int which) -> UILobbyPanel& {
        switch (which) {
            case 0:
                return OpenModes();
            case 1:
                return OpenCharacters();
            default:
                ui->OpenDailyRewardUI();
                game.RunSeconds(0.1);
                return *ui->dailyrewardselect;
        }
    };
    for (int which = 0; which < 3; ++which) {
        UILobbyPanel& panel = open(which);
        ASSERT_TRUE(panel.IsShown()) << which;
        engine::InputModule::Current()->script().PressKey(engine::Key::Escape, 2);
        game.RunSeconds(0.1);
        EXPECT_FALSE(panel.IsShown()) << which;
        EXPECT_TRUE(HomeShown()) << which;
        EXPECT_TRUE(test::GameHarness::InPlayState(State::READY)) << "the back key leaves the lobby as it is";
    }
    EXPECT_EQ(game.Count("panel close "), 4) << "the daily reward closed at start, then each panel once";
}

TEST_F(LobbyPanels, ADayPaysOnceAndStaysClaimedAfterARestart) {
    ui->OpenDailyRewardUI();
    game.RunSeconds(0.1);
    UIDailyRewardSelect& daily = *ui->dailyrewardselect;
    ASSERT_EQ(daily.dailyRewardScroll->units.size(), 7u);
    UIDailyRewardUnit& day1 = *daily.dailyRewardScroll->units[0];
    UIDailyRewardUnit& day2 = *daily.dailyRewardScroll->units[1];
    EXPECT_TRUE(day1.SelectButton->IsInteractable()) << "a new player's first day can be claimed";
    EXPECT_FALSE(day2.SelectButton->IsInteractable());
    UserDataManager::SetGold(250);
    day1.SelectButton->Press();
    // Calls the handler itself and not the button, so the claim must be refused even when the
    // button's disabled state is passed by. Day 1 pays 100: 250 becomes 350, while a second
    // payment would give 450.
    day1.ClickSelectBtn();  // a second press the same frame
    EXPECT_EQ(UserDataManager::GetData().gold, 350);
    EXPECT_EQ(game.Count("daily reward claimed day 1 gold 350"), 1);
    game.RunSeconds(0.5);
    const int shown = std::stoi(daily.totalUserCoin->text());
    EXPECT_GT(shown, 250);
    EXPECT_LT(shown, 350);
    game.RunSeconds(0.6);
    EXPECT_EQ(daily.totalUserCoin->text(), "350");
    EXPECT_TRUE(day1.Checkimg->enabled());

    game.Restart();
    ASSERT_TRUE(game.RunUntil([] { return test::GameHarness::InPlayState(State::READY); }, 10.0));
    game.RunSeconds(0.5);
    // The restart replaced the game's objects, so the instance is fetched again and the references
    // taken above are not used from here on.
    ui = UIPlayManager::Instance();
    EXPECT_FALSE(ui->dailyrewardselect->IsShown()) << "nothing is due: the panel stays closed";
    EXPECT_TRUE(UserDataManager::GetDailyCheck(1));
    EXPECT_EQ(UserDataManager::GetData().gold, 350);
    ui->OpenDailyRewardUI();
    game.RunSeconds(0.1);
    EXPECT_FALSE(ui->dailyrewardselect->dailyRewardScroll->units[0]->SelectButton->enabled());
}

TEST_F(LobbyPanels, TheDayAdvancesOnceForEachPassedWait) {
    const DateTime now = DailyRewardClock::Now();
    struct Case {
        const char* name;
        std::int64_t targetFromNow;
        int daysBefore;
        int daysAfter;
    };
    // The offset places the saved target relative to now: -1 is a wait that ended a second ago,
    // and -24 * 3600 one that ended a day ago, so two waits have passed. Positive offsets leave
    // time to go, and day 7 is where the counter stops.
    const Case cases[] = {
        {"24 h later", -1, 1, 2},          {"48 h later", -24 * 3600, 2, 3},  // one day, not two
        {"the wait not over", 3600, 3, 3}, {"the clock set back a day", 48 * 3600, 3, 3},
        {"the last day", -1, 7, 7},
    };
    for (const Case& c : cases) {
        UserDataManager::SetPlayDay(c.daysBefore);
        UserDataManager::SetTargetTime(now.AddSeconds(c.targetFromNow));
        game.RunSeconds(0.1);
        EXPECT_EQ(UserDataManager::GetData().play_days, c.daysAfter) << c.name;
        if (c.daysAfter > c.daysBefore) {
            // The new wait must run from now, not from the old target. In the 48 h case, adding a
            // day to the old target would give now itself, a difference of 0 where about 86400
            // seconds are required. Five seconds are allowed as slack.
            EXPECT_GE(DailyRewardClock::SavedTarget().SecondsSince(now), 24 * 3600 - 5) << c.name;
        }
    }
    // The game-time wait that ends before the wall clock reaches the target gives no day.
    UserDataManager::SetPlayDay(2);
    ui->TimeCheck();
    ui->OnTimePass();
    EXPECT_EQ(UserDataManager::GetData().play_days, 2);
    // The same call now gives the day, because the target lies ten seconds back. OnTimePass
    // therefore depends on the wall clock and not on merely being called.
    UserDataManager::SetTargetTime(now.AddSeconds(-10));
    ui->OnTimePass();
    EXPECT_EQ(UserDataManager::GetData().play_days, 3);
    EXPECT_TRUE(ui->dailyrewardselect->IsShown()) << "the new day opens the panel in the lobby";
}

// Any launch raises the counter by one at most, also the one that opens a save's first day.
TEST_F(LobbyPanels, ALaunchRaisesTheDayByOneAtMost) {
    struct Case {
        const char* name;
        int daysBefore;
        std::int64_t targetFromNow;
        int daysAfter;
    };
    // A save at day 0 goes to day 1 whether or not its wait is over. When the wait is long over,
    // opening the first day and passing the wait must not add up to day 2.
    const Case cases[] = {
        {"day 0, its wait long over", 0, -48 * 3600, 1},
        {"day 0, its wait not over", 0, 3600, 1},
        {"day 3, its wait long over", 3, -48 * 3600, 4},
        {"day 7, the last", 7, -48 * 3600, 7},
    };
    for (const Case& c : cases) {
        UserDataManager::SetPlayDay(c.daysBefore);
        UserDataManager::SetTargetTime(DailyRewardClock::Now().AddSeconds(c.targetFromNow));
        game.Restart();
        ASSERT_TRUE(game.RunUntil([] { return test::GameHarness::InPlayState(State::READY); }, 10.0));
        game.RunSeconds(0.5);
        EXPECT_EQ(UserDataManager::GetData().play_days, c.daysAfter) << c.name;
        // Checked where a passed wait raised the day. If the old target stayed in place, the next
        // check would raise the day again. The last day is left out, as no further day follows it.
        if (c.targetFromNow < 0 && c.daysAfter < UserDataManager::MAX_PLAY_DAYS) {
            EXPECT_GE(DailyRewardClock::SavedTarget().SecondsSince(DailyRewardClock::Now()), 24 * 3600 - 5)
                << c.name << ": the next day is a whole wait away";
        }
    }
}

TEST_F(LobbyPanels, AnOlderSaveInUniversalTimeIsReadAsTheLocalTimeItMeant) {
    // The value is copied into a string because changing the environment may invalidate the
    // pointer from getenv. Afterwards `keep` serves just to tell an unset variable from an empty
    // one. In the "JST-9" form the sign is reversed: the zone is nine hours ahead of universal
    // time.
    const char* keep = std::getenv("TZ");
    const std::string kept = keep ? keep : "";
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    UserDataManager::SetPlayDay(2);
    // Saved by an older build: an hour ahead, in universal time with a trailing "Z".
    UserDataManager::SetTargetTime(DateTime::UtcNow().AddSeconds(3600));
    game.RunSeconds(0.2);
    EXPECT_EQ(UserDataManager::GetData().play_days, 2)
        << "nine hours ahead of universal time, still an hour to go";
    EXPECT_NEAR(static_cast<double>(DailyRewardClock::SavedTarget().SecondsSince(DailyRewardClock::Now())),
                3600.0, 5.0);
    ui->TimeCheck();
    EXPECT_EQ(UserDataManager::GetData().targettime.ToDocumentString().find('Z'), std::string::npos)
        << "written without a trailing Z";
    // Puts the zone back for the tests that follow. The checks above are EXPECTs, which do not
    // leave the test early, so a failed one still reaches this line.
    keep ? ::setenv("TZ", kept.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
}

}  // namespace

namespace {

TEST_F(LobbyPanels, DayLabelsReadAsEachLanguageWritesADay) {
    struct Case {
        GD::LANGUAGE language;
        const char* text;
        const char* shown;
    };
    // Day1 to Day7 are the labels of real days. For other texts the languages differ: Japanese
    // shows nothing, while the English and Korean cases return the text unchanged.
    const Case cases[] = {
        {GD::LANGUAGE::Japanese, "Day3", "3日目"}, {GD::LANGUAGE::Japanese, "Day7", "7日目"},
        {GD::LANGUAGE::Japanese, "Bonus", ""},     {GD::LANGUAGE::Japanese, "Day8", ""},
        {GD::LANGUAGE::English, "Day3", "Day 3"},  {GD::LANGUAGE::Korean, "Day3", "3일차"},
        {GD::LANGUAGE::Korean, "Bonus", "Bonus"},  {GD::LANGUAGE::English, "Day8", "Day8"},
    };
    for (const Case& c : cases) {
        PreferencesDataManager::SetLanguage(c.language);
        EXPECT_EQ(UIDailyRewardUnit::GetDayLocalString(c.text), c.shown) << c.text;
    }
    // An open panel's cards follow the language at the next opening.
    PreferencesDataManager::SetLanguage(GD::LANGUAGE::Japanese);
    ui->OpenDailyRewardUI();
    game.RunSeconds(0.1);
    EXPECT_EQ(ui->dailyrewardselect->dailyRewardScroll->units[0]->txtDay->text(), "1日目");
    EXPECT_EQ(ui->dailyrewardselect->title->text(), "デイリーボーナス");
}

// The first start's panel says that day 1 waits, not how long until the next; the lobby's
// button opens the panel again, its dot shown exactly while a day's gold waits.
TEST_F(LobbyPanels, AWaitingDayIsSaidAndTheLobbyButtonReopensThePanel) {
    ui->OpenDailyRewardUI();
    game.RunSeconds(0.2);
    UIDailyRewardSelect* panel = ui->dailyrewardselect.get();
    EXPECT_EQ(panel->timeLeft->text(), "Today's reward is waiting!");
    StartMenu* start = ui->startMenu.get();
    panel->dailyRewardScroll->units[0]->SelectButton->Press();
    game.RunSeconds(0.2);
    // Searching backwards from position 0 can match at the very start or not at all, so this tests
    // the prefix. The remaining time after it changes and is not compared.
    EXPECT_EQ(panel->timeLeft->text().rfind("Next reward in ", 0), 0u) << panel->timeLeft->text();
    panel->closeButton->Press();
    game.RunSeconds(0.2);
    ASSERT_TRUE(Active(start->dailyRewardBtn));
    EXPECT_FALSE(start->dailyRewardBadge->activeSelf()) << "nothing waits once day 1 is claimed";
    // Just the day is changed and the saved target stays as it was. The dot must therefore follow
    // the unclaimed day 2, not the end of a wait.
    UserDataManager::SetPlayDay(2);
    game.RunSeconds(0.1);
    EXPECT_TRUE(start->dailyRewardBadge->activeSelf()) << "day 2 waits";
    start->dailyRewardBtn->Press();
    game.RunSeconds(0.2);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(start->IsShown());
    EXPECT_EQ(panel->timeLeft->text(), "Today's reward is waiting!");
}

}  // namespace
