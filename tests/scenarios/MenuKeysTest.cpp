// Menus by keys alone: a whole round from the lobby to a play, its finish and back to the lobby
// with the keyboard, and again with a gamepad's buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIModule.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/lobby/UIModeUnit.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using State = PlayManager::STATE;

namespace {

engine::ui::EventSystem& Events() {
    return engine::ui::UIModule::Current()->eventSystem();
}

std::string Focus() {
    engine::GameObject* go = Events().currentSelectedGameObject();
    return go ? go->name() : "";
}

std::string Candidates() {
    std::string out;
    for (engine::ui::Selectable* s : Events().navigation().CollectCandidates(Events())) {
        out += s->gameObject().name() + " ";
    }
    return out;
}

// One press of a key and a few frames for the menus to answer.
void Press(test::GameHarness& game, engine::Key key) {
    engine::InputModule::Current()->script().PressKey(key);
    game.RunSeconds(0.1);
}
void Press(test::GameHarness& game, engine::GamepadButton button) {
    engine::InputModule::Current()->script().PressGamepadButton(button);
    game.RunSeconds(0.1);
}

// Moves the focus with `move` until it is on `name` (at most a dozen presses).
template <class Move>
bool FocusOn(test::GameHarness& game, const std::string& name, Move move) {
    for (int i = 0; i < 12 && Focus() != name; ++i) {
        Press(game, move);
    }
    return Focus() == name;
}

bool InState(State s) {
    return test::GameHarness::InPlayState(s);
}

// The round both tests drive: claim the first day's reward and close its panel, start a main
// play, close its tutorial, let the horde end the play, give up the continue and go home from
// the finish menu. `focus(name)` puts the focus on a button, `press()` presses it.
template <class Focus, class Submit>
void Round(test::GameHarness& game, Focus focus, Submit press) {
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    ASSERT_TRUE(game.RunUntil([] { return Candidates().find("ClaimBtn") != std::string::npos; }, 3.0));
    ASSERT_TRUE(focus("ClaimBtn")) << Candidates();
    press();
    game.RunSeconds(1.0);
    ASSERT_TRUE(game.Saw("daily reward claimed day 1")) << "claimed by keys";
    ASSERT_TRUE(focus("CloseBtn")) << Candidates();
    press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("panel close UIDailyRewardSelect"); }, 2.0));
    game.RunSeconds(0.5);
    ASSERT_TRUE(focus("StartBtn")) << Candidates();
    press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("tutorial shown"); }, 3.0));
    game.RunSeconds(0.5);
    ASSERT_TRUE(focus("CloseBtn")) << Candidates();
    press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("tutorial closed"); }, 2.0));
    PlayManager::Instance()->IncreasetotalGold(30);  // as if coins were picked up on the way
    // Nothing steers: the horde ends the play and the continue is offered.
    ASSERT_TRUE(game.RunUntil([] { return InState(State::CONTINUE_MENU); }, 180.0));
    game.RunSeconds(0.5);
    ASSERT_TRUE(focus("GiveUpBtn")) << Candidates();
    press();
    ASSERT_TRUE(game.RunUntil([] { return InState(State::FINISH_MENU); }, 5.0));
    game.RunSeconds(1.0);
    // The finish shows the gold as saved after the play's payment.
    ASSERT_TRUE(game.Saw("gold paid 30 (collected)"));
    EXPECT_EQ(UIPlayManager::Instance()->startMenu->gold->text(),
              std::to_string(UserDataManager::GetData().gold));
    ASSERT_TRUE(focus("HomeBtn")) << Candidates();
    const int readies = game.Count("play state READY");
    press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state READY") > readies; }, 10.0))
        << "back in the lobby";
}

TEST(MenuKeys, ARoundFromTheLobbyToAFinishAndBackByTheKeyboard) {
    test::GameHarness game;
    Round(
        game, [&](const std::string& name) { return FocusOn(game, name, engine::Key::Tab); },
        [&] { Press(game, engine::Key::Return); });
}

TEST(MenuKeys, ARoundFromTheLobbyToAFinishAndBackByGamepadButtons) {
    test::GameHarness game;
    Round(
        game,
        [&](const std::string& name) {
            // Down through a column, then right along a row.
            return FocusOn(game, name, engine::GamepadButton::DPadDown) ||
                   FocusOn(game, name, engine::GamepadButton::DPadRight) ||
                   FocusOn(game, name, engine::GamepadButton::DPadUp) ||
                   FocusOn(game, name, engine::GamepadButton::DPadLeft);
        },
        [&] { Press(game, engine::GamepadButton::A); });
}

TEST(MenuKeys, EscapeAtTheHomeAsksToQuitAndQuitsOnYes) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    game.RunSeconds(1.0);
    Press(game, engine::Key::Escape);  // closes the daily reward that opened first
    game.RunSeconds(0.5);
    EXPECT_FALSE(game.Saw("quit asked")) << "the key closed the panel over the home";
    Press(game, engine::Key::Escape);
    ASSERT_TRUE(game.Saw("quit asked"));
    EXPECT_EQ(Candidates(), "NoBtn YesBtn ") << "the box keeps the focus to itself";
    Press(game, engine::Key::Escape);
    EXPECT_TRUE(game.Saw("quit declined"));
    Press(game, engine::Key::Escape);
    ASSERT_EQ(game.Count("quit asked"), 2);
    ASSERT_TRUE(FocusOn(game, "NoBtn", engine::Key::Tab));
    Press(game, engine::Key::Return);
    EXPECT_EQ(game.Count("quit declined"), 2);
    EXPECT_FALSE(game.app().quitRequested());
    Press(game, engine::GamepadButton::B);
    ASSERT_EQ(game.Count("quit asked"), 3) << "gamepad B is the back key";
    ASSERT_TRUE(FocusOn(game, "YesBtn", engine::Key::Tab));
    Press(game, engine::Key::Return);
    EXPECT_TRUE(game.Saw("quit confirmed"));
    EXPECT_TRUE(game.app().quitRequested());
}

// The name of the object's parent: which box or panel a button belongs to.
std::string PanelOfFocus() {
    engine::GameObject* go = Events().currentSelectedGameObject();
    for (; go; go = go->Parent()) {
        if (go->name() == "ModeConfirm" || go->name() == "ChaConfirm" || go->name() == "UIModeSelect" ||
            go->name() == "UIChaSelect") {
            return go->name();
        }
    }
    return "";
}

TEST(MenuKeys, AConfirmationTakesTheFocusAndEscapeClosesOnlyIt) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InState(State::READY); }, 10.0));
    game.RunSeconds(1.0);
    Press(game, engine::Key::Escape);  // the daily reward that opened first
    game.RunSeconds(0.5);
    ASSERT_TRUE(FocusOn(game, "ModeBtn", engine::Key::Tab)) << Candidates();
    Press(game, engine::Key::Return);
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("panel open UIModeSelect"); }, 2.0));
    game.RunSeconds(0.5);
    // Down to a side mode's card, and press it: the confirmation opens over the list.
    auto onCard = [] {
        engine::GameObject* go = Events().currentSelectedGameObject();
        return go && go->GetComponent<UIModeUnit>() != nullptr;
    };
    for (int i = 0; i < 12 && !onCard(); ++i) {
        Press(game, engine::Key::Tab);
    }
    ASSERT_TRUE(onCard()) << Candidates();
    engine::GameObject* card = Events().currentSelectedGameObject();
    Press(game, engine::Key::Return);
    game.RunSeconds(0.2);
    UIPlayManager* ui = UIPlayManager::Instance();
    ASSERT_TRUE(ui->modeselect->messagebox->IsShown());
    EXPECT_EQ(PanelOfFocus(), "ModeConfirm") << "the box took the focus; it is on " << Focus();
    EXPECT_TRUE(Events().navigation().FrameShown());

    Press(game, engine::Key::Escape);
    EXPECT_FALSE(ui->modeselect->messagebox->IsShown()) << "Escape closed the box";
    EXPECT_TRUE(ui->modeselect->IsShown()) << "and left the mode select open";
    EXPECT_EQ(Events().currentSelectedGameObject(), card)
        << "the focus is back on the card that opened the box";
    Press(game, engine::Key::Escape);
    EXPECT_FALSE(ui->modeselect->IsShown()) << "a second Escape closes the mode select";
}

}  // namespace
