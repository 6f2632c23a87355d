// Fever mode in a real play: the gauge's fill and drain times by character, the fever charger,
// the pause, the blocked button's count, and the fever button pressed by a tap, the keyboard
// and gamepad without the tap steering the car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/play/FeverGuage.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlaySkillSlot.h"
#include "scenarios/PlayerPlay.h"

using namespace game;

namespace {

using GD = GlobalDefines;
using SlotState = UIPlaySkillSlot::STATE;

// The lookups are made afresh on each call instead of being kept, so a test reads whatever the
// running scene holds. They dereference the managers unchecked, so a play must have been started
// first.
class FeverPlay : public test::PlayerPlay {
  protected:
    PlayManager* pm() const { return PlayManager::Instance(); }
    FeverGuage* gauge() const { return FeverGuage::Instance(); }
    UIPlaySkillSlot* slot() const { return UIPlayManager::Instance()->topMenu->skillslot.get(); }

    // Seconds until `done`, stepping frames (at most `limit`).
    template <class F>
    double SecondsUntil(F done, double limit) {
        // The condition is tested before each step, so one that already holds gives 0. Running out
        // of time is not reported: the limit comes back as if it were the answer, so a caller has
        // to compare the result or check the condition itself.
        int frames = 0;
        while (!done() && frames < static_cast<int>(limit * 60.0)) {
            Step(1);
            ++frames;
        }
        return frames / 60.0;
    }
    // Fills from empty (after the start delay) until the skill is there.
    double FillSeconds() {
        // The time returned includes the start delay, about 11 s for the first character below. At
        // that moment the skill is there but the slot has not had a frame to see it, which is why
        // callers step once before they look at the button.
        gauge()->ResetFillAmount();
        return SecondsUntil([&] { return pm()->HasFeverSkill(); }, 40.0);
    }
    // The button's world centre without its depth, given as it is to the input script as the point
    // to press.
    engine::Vector2 ButtonCentre() const {
        const engine::Vector3 c =
            slot()->btnSkill->gameObject().GetComponent<engine::ui::RectTransform>()->worldCenter();
        return {c.x, c.y};
    }
};

// The expected times are written as sums: a fill of 1.5 + 9.5 is the delay and 95 % of 10 s, and a
// fever of 14.25 is 95 % of 15 s.
struct CharacterCase {
    GD::CHARACTER character;
    double fill;          // 1.5 s delay + 95 % of the fill time
    double fever;         // 95 % of the fever time
    const char* ability;  // the log line of the character's ability, if it has one here
};

// FeverPlay is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FeverTimes : public FeverPlay, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(FeverTimes, TheGaugeFillsAndDrainsInTheCharactersTimes) {
    const CharacterCase c = GetParam();
    // The capture has to exist before Start(), or the ability line logged while the play comes up
    // would be missed.
    engine::LogCapture log;
    Start(GD::TOUCH_MODE::ONE, c.character);
    ASSERT_NE(gauge(), nullptr);
    // The first character of the text decides: a case with an ability expects exactly one such
    // line, a case without expects none.
    EXPECT_EQ(log.Count("Character Ability("), c.ability[0] ? 1 : 0);
    EXPECT_TRUE(log.Contains(c.ability));
    EXPECT_NEAR(FillSeconds(), c.fill, 0.1);
    EXPECT_EQ(slot()->CurrentState(), SlotState::LOCK) << "the slot follows on its next frame";
    Step(1);
    EXPECT_EQ(slot()->CurrentState(), SlotState::IDLE);
    EXPECT_TRUE(slot()->goReady->activeSelf()) << "it glows when ready";

    slot()->btnSkill->Press();
    Step(1);
    EXPECT_TRUE(pm()->IsFeverMode());
    EXPECT_FALSE(pm()->HasFeverSkill());
    EXPECT_FLOAT_EQ(player()->fevermoveSpeed, gauge()->GetFeverMoveSpeed());
    // The step after the press is not counted, which the tolerance of 0.1 s (six frames) easily
    // covers.
    EXPECT_NEAR(SecondsUntil([&] { return !pm()->IsFeverMode(); }, 30.0), c.fever, 0.1);
    EXPECT_TRUE(game.Saw("fever start speed=26"));
    EXPECT_TRUE(game.Saw("fever end"));
    Step(2);
    EXPECT_LT(gauge()->fevertimeGuage->fillAmount(), 0.01f) << "filling starts again from empty";
    EXPECT_EQ(slot()->CurrentState(), SlotState::LOCK);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, FeverTimes,
    ::testing::Values(CharacterCase{GD::CHARACTER::HUN, 1.5 + 9.5, 9.5, ""},
                      CharacterCase{GD::CHARACTER::JANE, 1.5 + 4.75, 9.5, "Character Ability(Jane) - "},
                      CharacterCase{GD::CHARACTER::EMMA, 1.5 + 9.5, 14.25, "Character Ability(Emma) - "}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.character)); });

TEST_F(FeverPlay, TheChargerFillsAtOnceButNotDuringFeverAndAPauseOnlyAddsTheDelay) {
    Start();
    gauge()->ResetFillAmount();
    // Four seconds are past the 1.5 s delay but well short of the 11 s of a whole fill, so the
    // charger meets a partly filled gauge.
    RunSeconds(4.0);
    const float before = gauge()->timer;
    UIPlayManager::Instance()->PickUpFillFeverGuageItem();
    EXPECT_TRUE(pm()->HasFeverSkill()) << "a charger makes the skill available at once";
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(gauge()->timer, before) << "the fill stopped where it was";

    slot()->btnSkill->Press();
    Step(2);
    ASSERT_TRUE(pm()->IsFeverMode());
    UIPlayManager::Instance()->PickUpFillFeverGuageItem();
    EXPECT_FALSE(pm()->HasFeverSkill()) << "a charger during fever changes nothing";
    // A fever lasts 9.5 s here, so 12 s is enough to see it end before the next part refills the
    // gauge.
    ASSERT_TRUE(Run([&] { return !pm()->IsFeverMode(); }, 12.0));

    // Paused for five seconds while filling: the skill comes 1.5 s later than without a pause.
    gauge()->ResetFillAmount();
    // Again past the delay, so the pause falls in the middle of the filling.
    RunSeconds(3.0);
    pm()->Pause(true);
    UIPlayManager::Instance()->HideFeverGuage();
    RunSeconds(5.0);
    EXPECT_FALSE(pm()->HasFeverSkill());
    pm()->Pause(false);
    UIPlayManager::Instance()->HidePauseMenu();
    const double rest = SecondsUntil([&] { return pm()->HasFeverSkill(); }, 20.0);
    // The paused seconds are in neither term. 3.0 s before the pause and about 9.5 s after it make
    // 12.5 s: the usual 11 s and one more delay of 1.5 s.
    EXPECT_NEAR(3.0 + rest, 1.5 + 9.5 + 1.5, 0.1);
}

TEST_F(FeverPlay, TheBlockedButtonCountsThreeTwoOneAndNeverShowsFour) {
    Start();
    FillSeconds();
    Step(1);
    ASSERT_EQ(slot()->CurrentState(), SlotState::IDLE);
    pm()->SetDisableFever(true);
    EXPECT_TRUE(game.Saw("fever blocked"));
    ASSERT_EQ(slot()->CurrentState(), SlotState::DISABLE);
    EXPECT_TRUE(slot()->disableBtn->gameObject().activeSelf());
    EXPECT_FALSE(slot()->btnSkill->IsInteractable()) << "blocked: no fever from it";
    // Starts with the text shown right after the block, since the loop below adds only changes.
    std::vector<std::string> shown{slot()->txtCount->text()};
    const double blocked = SecondsUntil(
        [&] {
            // Compared on every frame, so a number shown for a single frame would still enter the
            // list. The text is read before the state, so the frame that ends the block is covered
            // too.
            if (shown.back() != slot()->txtCount->text()) {
                shown.push_back(slot()->txtCount->text());
            }
            return slot()->CurrentState() != SlotState::DISABLE;
        },
        5.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(blocked, 3.0, 0.05);
    EXPECT_EQ(slot()->CurrentState(), SlotState::IDLE) << "back to ready: the skill is still there";
    EXPECT_FALSE(slot()->disableBtn->gameObject().activeSelf());
}

// The player's contacts in real fever mode (started from the button) and out of it.
TEST_F(FeverPlay, FeverContactRules) {
    Start();
    pm()->SetBossMode(true);
    struct Case {
        const char* tag;
        bool fever;
        bool hurts;
    };
    // The fever rows come first and can share one fever; the first row without fever then waits
    // for it to run out, and the later ones go on at once.
    const Case cases[] = {
        {"ENEMY", true, false},      {"ENEMY_DASH", true, false}, {"ENEMYBOSS", true, false},
        {"Projectile", true, false}, {"ENEMY", false, true},      {"ENEMYBOSS", false, true},
        {"Projectile", false, true},
    };
    for (const Case& c : cases) {
        // Starts fever only when none is running, so a fever that ends between two rows is
        // replaced by a new one.
        if (c.fever && !pm()->IsFeverMode()) {
            FillSeconds();
            Step(1);
            slot()->btnSkill->Press();
            Step(1);
        }
        if (!c.fever) {
            ASSERT_TRUE(Run([&] { return !pm()->IsFeverMode(); }, 12.0));
        }
        // Invincibility left from an earlier contact would hide a hit, so each contact waits until
        // it is over and the car is moving again.
        ASSERT_TRUE(Run([&] { return !pm()->IsInvincibilityMode() && Is(State::MOVE); }, 4.0));
        // The wait above may outlast the fever, so the mode is checked once more just before the
        // contact.
        ASSERT_EQ(pm()->IsFeverMode(), c.fever) << c.tag;
        const int before = hp();
        Bump(Body(c.tag, std::string(c.tag) == "Projectile"));
        EXPECT_EQ(hp() < before, c.hurts) << c.tag << (c.fever ? " in fever" : " outside fever");
    }
}

// A new play and a continued one both get the fever button, the continued one showing the gold
// it carries; in both the button starts fever.
TEST(FeverButton, ANewPlayAndAContinuedPlayBothHaveIt) {
    test::GameHarness game;
    // Polled while the scene is still loading, when there may be no manager yet or one without a
    // state.
    auto inState = [](PlayManager::STATE s) {
        PlayManager* pm = PlayManager::Instance();
        return pm && pm->HasCurrentState() && pm->CurrentState() == s;
    };
    // Looks the slot up itself because it runs once in each play. A failed ASSERT in here leaves
    // only the lambda, and the test goes on.
    auto feverStartsFromTheButton = [&] {
        UIPlaySkillSlot* slot = UIPlayManager::Instance()->topMenu->skillslot.get();
        ASSERT_TRUE(slot);
        EXPECT_NE(engine::FindWithTag("FEVERBUTTON"), nullptr);
        // The charger saves waiting for a whole fill; the few frames after it let the slot turn to
        // IDLE.
        FeverGuage::Instance()->PickUpFillFeverGuageItem();
        game.RunSeconds(0.05);
        ASSERT_EQ(slot->CurrentState(), SlotState::IDLE);
        slot->btnSkill->Press();
        EXPECT_TRUE(PlayManager::Instance()->IsFeverMode());
    };
    ASSERT_TRUE(game.RunUntil([&] { return inState(PlayManager::STATE::READY); }, 10.0));
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
    UIPlayManager* ui = UIPlayManager::Instance();
    ui->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
    ui->tutorialMsg->closeBtn->Press();
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
    feverStartsFromTheButton();
    // An amount to recognise after the continue, where the gold text must read 7.
    PlayManager::Instance()->IncreasetotalGold(7);
    PlayManager::Instance()->GameOver();
    ASSERT_TRUE(game.RunUntil([&] { return inState(PlayManager::STATE::CONTINUE_MENU); }, 3.0));
    EXPECT_EQ(engine::FindWithTag("FEVERBUTTON"), nullptr) << "hidden with the HUD";
    // The video's finish callback is called directly with success. The first play has already
    // traced one PLAY line, so the count reaches 2 only when the continued play begins.
    UIContinueMenu::Instance()->OnFinishedContinueVideo("", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state PLAY") == 2; }, 10.0));
    // Fetched again instead of using the pointer from before the continue; the lambda below
    // captures the variable by reference and sees the new value.
    ui = UIPlayManager::Instance();
    auto tutorialShown = [&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); };
    // The continued play may or may not show the tutorial, so either outcome ends the wait and the
    // message is closed only if it is up.
    ASSERT_TRUE(game.RunUntil([&] { return GlobalData::isNowReadyToPlay || tutorialShown(); }, 5.0));
    if (tutorialShown()) {
        ui->tutorialMsg->closeBtn->Press();
    }
    ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 5.0));
    EXPECT_EQ(UIPlayManager::Instance()->topMenu->gold->text(), "7") << "the continued play's gold";
    feverStartsFromTheButton();
}

class FeverPress : public FeverPlay, public ::testing::WithParamInterface<GD::TOUCH_MODE> {};

TEST_P(FeverPress, ATapOnTheButtonStartsFeverWithoutSteering) {
    Start(GetParam());
    FillSeconds();
    Step(1);
    const float start = heading();
    script().Hold(ButtonCentre(), 20);
    ASSERT_TRUE(Run([&] { return pm()->IsFeverMode(); }, 1.0));
    // Runs on after fever has begun, so a turn that sets in late would still show in the heading.
    RunSeconds(0.3);
    EXPECT_NEAR(engine::math::DeltaAngle(start, heading()), 0.f, 0.5f) << "the tap steered the car";
}

TEST_P(FeverPress, AHoldOnTheLockedButtonDoesNotSteerWhereTheSameHalfElsewhereDoes) {
    Start(GetParam());
    gauge()->ResetFillAmount();
    Step(1);
    ASSERT_EQ(slot()->CurrentState(), SlotState::LOCK);
    float start = heading();
    script().Hold(ButtonCentre(), 30);
    RunSeconds(0.4);
    EXPECT_NEAR(engine::math::DeltaAngle(start, heading()), 0.f, 0.5f)
        << "a hold on the locked button steered";
    // The counter-check: the same kind of hold does turn the car, so the unchanged heading above
    // is not just input that never arrived.
    if (GetParam() == GD::TOUCH_MODE::DUAL) {
        // The same half of the screen away from the button turns the car.
        RunSeconds(0.2);
        start = heading();
        // Same x, so the same half of the screen, but 250 units off in y and clear of the button.
        const engine::Vector2 beside{ButtonCentre().x, ButtonCentre().y + 250.f};
        script().Hold(beside, 30);
        RunSeconds(0.4);
        EXPECT_GT(std::abs(engine::math::DeltaAngle(start, heading())), 5.f);
    }
}

TEST_P(FeverPress, SpaceAndGamepadAPressTheButton) {
    Start(GetParam());
    // Each round must end its fever: if the first were still running, the second would find
    // IsFeverMode() true without its press having done anything.
    for (bool key : {true, false}) {
        FillSeconds();
        Step(1);
        if (key) {
            script().PressKey(engine::Key::Space);
        } else {
            script().PressGamepadButton(engine::GamepadButton::A);
        }
        ASSERT_TRUE(Run([&] { return pm()->IsFeverMode(); }, 0.5)) << (key ? "Space" : "gamepad A");
        ASSERT_TRUE(Run([&] { return !pm()->IsFeverMode(); }, 12.0));
    }
}

INSTANTIATE_TEST_SUITE_P(TouchModes, FeverPress, ::testing::Values(GD::TOUCH_MODE::ONE, GD::TOUCH_MODE::DUAL),
                         [](const auto& info) {
                             return info.param == GD::TOUCH_MODE::ONE ? "OneHanded" : "TwoHanded";
                         });

}  // namespace
