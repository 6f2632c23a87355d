// Steering a real play: the joystick of the one-handed mode (its dead zone, drag and release),
// the screen halves of the two-handed mode, the keys beside both, and the abilities that act
// on driving.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RectTransform.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/play/PlayManager.h"
#include "scenarios/PlayerPlay.h"

using namespace game;

namespace {

using test::PlayerPlay;
using GD = GlobalDefines;
using engine::Key;
using engine::Vector2;

constexpr float kHalfWidth = 360.f;  // the headless screen is 720 wide

// Signed heading change the short way round, positive to the right. This keeps a turn across north
// small: 350 to 10 gives 20, not -340, and a heading of 270 read against 0 gives -90.
float Turned(float from, float to) {
    return engine::math::DeltaAngle(from, to);
}

// Adds the joystick's geometry and a heading measure to the play. The stick helpers read the
// play's own joystick, so they are for use after Start.
class Steering : public PlayerPlay {
  protected:
    // The joystick's centre and half size on the screen.
    Vector2 StickCentre() const {
        auto* rt = PlayJoystick::InstanceOrNull()->virtualJoystick->background()->rectTransform();
        const engine::Vector3 c = rt->worldCenter();
        return {c.x, c.y};
    }
    float StickHalf() const {
        return PlayJoystick::InstanceOrNull()->virtualJoystick->background()->rectTransform()->rect().width *
               0.5f;
    }
    // Heading change over `seconds` of driving.
    float TurnOver(double seconds) {
        // Measuring drives the game on: 0.5 s is 30 stepped frames, so calls in a row measure
        // consecutive stretches. Only the net turn is seen, and more than half a circle would
        // wrap.
        const float before = heading();
        RunSeconds(seconds);
        return Turned(before, heading());
    }
};

TEST_F(Steering, TwoHandedTouchesTurnByTheirHalfAndTheMiddleColumnDrivesStraight) {
    Start(GD::TOUCH_MODE::DUAL);
    struct Case {
        float x;
        int sign;
    };
    for (const Case& c : {Case{kHalfWidth, 0}, Case{kHalfWidth + 150.f, 1}, Case{kHalfWidth - 150.f, -1}}) {
        // The touch lasts 40 frames: 30 are measured below and 12 more pass before the next case,
        // so one touch has ended when the next begins.
        script().Hold({c.x, 700.f}, 40);
        const float turned = TurnOver(0.5);
        if (c.sign == 0) {
            EXPECT_FLOAT_EQ(turned, 0.f) << "x = " << c.x;
        } else {
            // The sign folds both sides into one check: a left turn of -30 degrees times -1 passes
            // as 30.
            EXPECT_GT(turned * static_cast<float>(c.sign), 20.f) << "x = " << c.x;
        }
        RunSeconds(0.2);
    }
    EXPECT_FLOAT_EQ(player()->moveSpeed, player()->_tbplayer.moveSpeed);
}

TEST_F(Steering, TwoHandedLeftAndRightKeysActAsTouchesOnTheHalves) {
    Start(GD::TOUCH_MODE::DUAL);
    // Each key is held for 30 frames and TurnOver(0.6) steps 36, so the first key is up before the
    // second goes down, and the last stretch has none.
    script().PressKey(Key::Right, 30);
    EXPECT_GT(TurnOver(0.6), 20.f);
    script().PressKey(Key::A, 30);
    EXPECT_LT(TurnOver(0.6), -20.f);
    EXPECT_FLOAT_EQ(TurnOver(0.3), 0.f) << "no key, no turn";
}

TEST_F(Steering, AJoystickDeflectionBelowTheDeadZoneSteersNothing) {
    Start(GD::TOUCH_MODE::ONE);
    const Vector2 c = StickCentre();
    const float small = 0.07f * StickHalf();
    // The last argument keeps the finger down, so the drag is still active when it is checked and
    // can then be moved on.
    script().Drag(c, c + Vector2(small, 0.f), 6, false);
    EXPECT_FLOAT_EQ(TurnOver(0.5), 0.f);
    EXPECT_TRUE(engine::ui::VirtualJoystick::IsDragActive());
    EXPECT_FLOAT_EQ(player()->moveSpeed, player()->_tbplayer.moveSpeed)
        << "a drag drives at the table's speed";

    script().MoveTo(c + Vector2(0.8f * StickHalf(), 0.f), 2);
    RunSeconds(1.5);
    EXPECT_NEAR(heading(), 90.f, 10.f) << "turned towards the joystick's right";

    script().Release();
    RunSeconds(0.1);
    EXPECT_FALSE(player()->moveJoystick->HasInput());
    EXPECT_FALSE(engine::ui::VirtualJoystick::IsDragActive());
    EXPECT_FLOAT_EQ(player()->moveSpeed, 10.f) << "released, the vehicle slows";
    EXPECT_FLOAT_EQ(TurnOver(0.5), 0.f) << "and keeps its heading";
}

TEST_F(Steering, OneHandedArrowKeysSteerAsTheJoystickDoes) {
    Start(GD::TOUCH_MODE::ONE);
    // Held for 90 frames: the first check comes at frame 30, the heading check at frame 102,
    // shortly after the key is up. That works because a released vehicle keeps its heading.
    script().PressKey(Key::Left, 90);
    RunSeconds(0.5);
    EXPECT_TRUE(engine::ui::VirtualJoystick::IsDragActive());
    RunSeconds(1.2);
    EXPECT_NEAR(Turned(0.f, heading()), -90.f, 10.f);
    RunSeconds(0.2);
    EXPECT_FALSE(engine::ui::VirtualJoystick::IsDragActive()) << "letting go releases the joystick";
    EXPECT_FLOAT_EQ(player()->moveSpeed, 10.f);
}

TEST_F(Steering, OneHandedEveryWayOfHoldingStraightDownTurnsTheVehicleAround) {
    Start(GD::TOUCH_MODE::ONE);
    struct Case {
        const char* input;
        std::function<void()> hold;  // about 1.5 s of input
    };
    constexpr int kFrames = 90;
    // Straight down is the exact opposite of heading 0, where neither way round is shorter, and
    // each input must still bring a turn. The lambdas only script the input; its frames run in the
    // loop below.
    const Case cases[] = {
        {"Down", [&] { script().PressKey(Key::Down, kFrames); }},
        {"S", [&] { script().PressKey(Key::S, kFrames); }},
        {"d-pad down", [&] { script().PressGamepadButton(engine::GamepadButton::DPadDown, kFrames); }},
        {"stick down",
         [&] {
             // The axis keeps its value until it is set again, so the second call centres the
             // stick and keeps it out of the next case.
             script().SetGamepadAxis(engine::GamepadAxis::LeftY, -1.f).Wait(kFrames);
             script().SetGamepadAxis(engine::GamepadAxis::LeftY, 0.f);
         }},
        // Past the rim the joystick reports exactly (0, 0, -1), as the keys do.
        {"a drag straight down past the rim",
         [&] {
             const Vector2 c = StickCentre();
             script().Drag(c, c - Vector2(0.f, 1.5f * StickHalf()), 4, false).Wait(kFrames).Release();
         }},
    };
    for (const Case& c : cases) {
        // Every case starts from heading 0, so the turn left by the one before does not count.
        player()->transform().SetRotation(engine::math::LookRotation({0.f, 0.f, 1.f}));
        c.hold();
        RunSeconds(1.8);
        // The turn may end on either side of 180, so only its size is checked: 175 and -175 both
        // pass.
        EXPECT_GT(std::abs(Turned(0.f, heading())), 150.f) << c.input << ": heading " << heading();
        RunSeconds(0.2);
    }
}

TEST_F(Steering, ChoDrivesFasterTwoHandedUnlessTheFeverButtonIsBlocked) {
    Start(GD::TOUCH_MODE::DUAL, GD::CHARACTER::CHO);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(player()->moveSpeed, 22.f);
    PlayManager::Instance()->SetDisableFever(true);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(player()->moveSpeed, player()->_tbplayer.moveSpeed - 2.f);
    // With the 0.1 s above this makes 3.1 s, just past the block.
    RunSeconds(3.f);
    EXPECT_FLOAT_EQ(player()->moveSpeed, 22.f) << "the block lasts 3 s";
}

TEST_F(Steering, IsabellaHealsOnceAMinuteUpToFullHealth) {
    Start(GD::TOUCH_MODE::DUAL, GD::CHARACTER::ISABELLA);
    // One touch costs 10 of the 30 hit points. The body comes from Body, so the arena clean-up
    // leaves it active despite its ENEMY tag.
    Bump(Body("ENEMY"));
    ASSERT_EQ(hp(), 20);
    // 61 s spans a full minute wherever the timer stood at the hit; the second 61 s below gives a
    // further heal its chance.
    ASSERT_TRUE(Run([&] { return hp() == 30; }, 61.0));
    EXPECT_TRUE(game.Saw("player healed hp=30"));
    RunSeconds(61.0);
    EXPECT_EQ(hp(), 30) << "nothing more at full health";
}

}  // namespace
