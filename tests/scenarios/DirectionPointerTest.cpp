// The direction pointers in a real play: the arrow's angle toward the target, hiding when the
// target is near or the game is paused, one pointer a kind, the exit pointer over the boss's,
// and the settings' way home when there is no pointer at all.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/rescue/PointerKeepOut.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/UISetting.h"
#include "scenarios/RescuePlay.h"

using namespace game;

namespace {

using test::RescuePlay;
using GD = GlobalDefines;
using engine::Vector3;

// ArrowRotation is called on the class with plain vectors, so no play has to run. A turn to the
// right is negative: a target at (30, 0, 0) gives -90 degrees and one at (-30, 0, 0) gives 90. The
// case (20, 5, 20) still expects exactly -45, so the target's height must not affect the angle.
TEST(DirectionPointer, AheadIsNoTurnAndToTheRightIsMinusNinetyDegrees) {
    struct Case {
        Vector3 direction;
        float angle;
    };
    const Case cases[] = {{{0.f, 0.f, 30.f}, 0.f},
                          {{30.f, 0.f, 0.f}, -90.f},
                          {{-30.f, 0.f, 0.f}, 90.f},
                          {{20.f, 5.f, 20.f}, -45.f},
                          {{0.f, 0.f, -30.f}, 180.f}};
    for (const Case& c : cases) {
        const Vector3 euler = engine::math::EulerAngles(EnemyPointer::ArrowRotation(c.direction));
        // Brings an angle from the 0 to 360 range into -180 to 180, so 270 becomes -90. The small
        // slack leaves a result a hair over 180 as it is.
        const float z = euler.z > 180.f + 1e-3f ? euler.z - 360.f : euler.z;
        EXPECT_NEAR(std::abs(z), std::abs(c.angle), 0.05f) << c.direction.x << "," << c.direction.z;
        // Straight behind can come out as 180 or -180, which are the same turn, so the sign is
        // compared just for the other cases.
        if (std::abs(c.angle) < 179.f) {
            EXPECT_NEAR(z, c.angle, 0.05f);
        }
        // The arrow may turn in the plane of the screen but must not tilt out of it.
        EXPECT_NEAR(euler.x, 0.f, 0.05f);
        EXPECT_NEAR(euler.y, 0.f, 0.05f);
    }
}

// Holds the waiting human at `offset` from the vehicle while the play runs.
void HoldHuman(RescuePlay& play, FindMe& human, const Vector3& offset, double seconds) {
    // The condition moves the human and then returns false, so the run goes on for the full time
    // instead of ending early. The offset is added along the world axes, not the vehicle's
    // heading, and is applied again from the vehicle's current position, so the distance stays the
    // same while the vehicle drives.
    play.Run(
        [&] {
            human.transform().SetPosition(RescuePlay::PlayerPos() + offset);
            return false;
        },
        seconds);
}

TEST(DirectionPointer, TheHumanPointerTurnsTowardTheHumanAndHidesWhenNearOrPaused) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    FindMe* human = RescuePlay::WaitingHuman();
    TellEnemiesLocations* pointers = RescuePlay::pointers();
    ASSERT_NE(pointers, nullptr);

    HoldHuman(play, *human, {0.f, 0.f, 40.f}, 1.0);
    EnemyPointer* pointer = pointers->humanpt.get();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsShown());
    EXPECT_EQ(pointer->_identity, human->identity);
    EXPECT_NEAR(pointer->ArrowAngle(), 0.f, 1.f) << "ahead";
    // The second image is read by index further down, so the size is asserted before that.
    ASSERT_GE(pointer->pointerimg.size(), 2u);
    for (const auto& image : pointer->pointerimg) {
        EXPECT_TRUE(image->enabled());
    }
    HoldHuman(play, *human, {40.f, 0.f, 0.f}, 1.0);
    EXPECT_NEAR(pointer->ArrowAngle(), -90.f, 1.f) << "to the right";
    // Euler angles wrap at 360, so an upright icon may read 0.2 or 359.8. Both count as upright,
    // while the arrow itself is turned by about -90 here.
    const Vector3 icon = engine::math::EulerAngles(pointer->pointerimg[1]->transform().rotation());
    EXPECT_TRUE(icon.z < 1.f || icon.z > 359.f) << "the icon stays upright: " << icon.z;
    // At the screen edge on the target's side.
    const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(&pointer->transform());
    ASSERT_NE(rt, nullptr);
    const auto* layer = dynamic_cast<const engine::ui::RectTransform*>(&pointers->transform());
    // On a layer 800 wide, x has to exceed 600 for a target to the right.
    EXPECT_GT(rt->anchoredPosition().x, layer->size().x * 0.75f);

    // Pausing switches the images off, and resuming must bring them back within one step without
    // the pointer being created again.
    RescuePlay::pm()->Pause(true);
    play.Step(2);
    for (const auto& image : pointer->pointerimg) {
        EXPECT_FALSE(image->enabled()) << "paused";
    }
    RescuePlay::pm()->Pause(false);
    play.Step(1);
    for (const auto& image : pointer->pointerimg) {
        EXPECT_TRUE(image->enabled()) << "resumed";
    }

    // From 40 units ahead to 10, the target comes near while staying in view, which puts the
    // pointer into its disabled state. Moving it back to 40 must show the same pointer again,
    // hence at least two "shown" entries in the log.
    HoldHuman(play, *human, {0.f, 0.f, 10.f}, 0.2);
    EXPECT_EQ(pointer->CurrentState(), ZombiePointer::STATE::DISABLE_POINTER) << "near";
    for (const auto& image : pointer->pointerimg) {
        EXPECT_FALSE(image->enabled());
    }
    EXPECT_TRUE(play.game->Saw("pointer human hidden"));
    HoldHuman(play, *human, {0.f, 0.f, 40.f}, 0.2);
    EXPECT_TRUE(pointer->IsShown()) << "far again";
    EXPECT_GE(play.game->Count("pointer human shown"), 2);
}

// Takes two opposite corners through the transform and builds a rectangle from them. For a turned
// element the size is not its true extent, but the centre still is right. The component must sit
// on a RectTransform, since the reference cast throws otherwise.
engine::Rect ScreenRect(const engine::Component& c) {
    const auto& rt = dynamic_cast<const engine::ui::RectTransform&>(c.transform());
    const engine::Rect r = rt.rect();
    const Vector3 lo = rt.TransformPoint({r.x, r.y, 0.f});
    const Vector3 hi = rt.TransformPoint({r.x + r.width, r.y + r.height, 0.f});
    // Either corner may end up lower or further left after the transform, so the minimum and
    // absolute values keep the width and height from going negative.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

// Whichever way the human is, its arrow stays clear of the fever button, the minimap and the
// joystick.
TEST(DirectionPointer, AnArrowNeverSitsUnderTheHud) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    FindMe* human = RescuePlay::WaitingHuman();
    const std::vector<PointerKeepOut*> hud = engine::FindObjectsOfType<PointerKeepOut>();
    // The exact count guards the loop below: a HUD piece that lost its PointerKeepOut would
    // otherwise drop out of the check unnoticed.
    ASSERT_EQ(hud.size(), 3u) << "the minimap, the fever button and the joystick";
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float a = static_cast<float>(degrees) * engine::math::kDeg2Rad;
        // Sine goes to x and cosine to z, so 0 degrees is ahead and 90 is to the right, (60, 0,
        // 0). At 60 units the target is far enough away for the pointer to stay shown in each
        // direction.
        HoldHuman(play, *human, Vector3{std::sin(a), 0.f, std::cos(a)} * 60.f, 0.3);
        EnemyPointer* pointer = RescuePlay::pointers()->humanpt.get();
        ASSERT_TRUE(pointer && pointer->IsShown()) << degrees;
        const engine::Rect arrow = ScreenRect(*pointer);
        const float x = arrow.x + arrow.width * 0.5f;
        const float y = arrow.y + arrow.height * 0.5f;
        for (PointerKeepOut* piece : hud) {
            const engine::Rect r = ScreenRect(*piece);
            // The test is on the arrow's centre, so an edge of the arrow may overlap a piece. A
            // centre exactly on the border passes too.
            EXPECT_FALSE(x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height)
                << "the arrow at " << degrees << " degrees sits on " << piece->gameObject().name();
        }
    }
}

TEST(DirectionPointer, APointerHidesOnlyOnceItsTargetIsNearAndInsideTheView) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    FindMe* human = RescuePlay::WaitingHuman();
    HoldHuman(play, *human, {0.f, 0.f, 40.f}, 0.5);
    EnemyPointer* pointer = RescuePlay::pointers()->humanpt.get();
    ASSERT_NE(pointer, nullptr);
    // inView is a precondition the test checks for itself, and shown is the result expected of the
    // pointer.
    struct Case {
        const char* where;
        Vector3 offset;
        bool inView;
        bool shown;
    };
    // The portrait view reaches about 10 units to either side of the vehicle.
    const Case cases[] = {
        {"near, ahead", {0.f, 0.f, 10.f}, true, false},
        {"near, off the right edge", {15.f, 0.f, 0.f}, false, true},
        {"near, off the left edge", {-15.f, 0.f, 3.f}, false, true},
        {"near, beside the vehicle", {4.f, 0.f, 4.f}, true, false},
        {"far ahead, still seen", {0.f, 0.f, 40.f}, true, true},
    };
    // One pointer goes through the cases in order, so it has to hide, come back, and hide again,
    // not just start out in the right state.
    for (const Case& c : cases) {
        HoldHuman(play, *human, c.offset, 0.5);
        const Vector3 v = engine::Camera::main()->WorldToViewportPoint(human->transform().position());
        // Depth is checked as well because a point behind the camera can still project to x and y
        // between 0 and 1.
        const bool inView = v.z > 0.f && v.x > 0.f && v.x < 1.f && v.y > 0.f && v.y < 1.f;
        // Asserted before the pointer is looked at: if the camera's view changed, a case would no
        // longer test what its name says.
        ASSERT_EQ(inView, c.inView) << c.where << " (view " << v.x << ", " << v.y << ")";
        EXPECT_EQ(pointer->IsShown(), c.shown) << c.where;
    }
}

TEST(DirectionPointer, OneAKindIsMadeAndReusedAndTheExitPointerHidesTheBossPointer) {
    RescuePlay play(GD::PLAY_MODE::MAIN, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    TellEnemiesLocations* pointers = RescuePlay::pointers();
    FindMe* human = RescuePlay::WaitingHuman();
    HoldHuman(play, *human, {0.f, 0.f, 40.f}, 0.2);
    ASSERT_TRUE(pointers->humanpt);
    EnemyPointer* first = pointers->humanpt.get();
    // A second call with the same tag must hand the existing pointer over to the new identity
    // instead of adding another.
    pointers->CreatePointer("FINDME", &human->transform(), 4321);
    EXPECT_EQ(pointers->humanpt.get(), first) << "the same pointer";
    EXPECT_EQ(first->_identity, 4321) << "moved to the new identity";
    pointers->CreatePointer("ENEMY", &human->transform(), 1);
    pointers->CreatePointer("ITEM", &human->transform(), 2);
    EXPECT_EQ(pointers->gameObject().GetComponentsInChildren<EnemyPointer>().size(), 1u)
        << "other tags make nothing";

    // A boss stand-in while the stage is in boss mode.
    engine::GameObject* boss = engine::GameObject::Create("BossStandIn");
    boss->SetTag("ENEMYBOSS");
    boss->transform().SetPosition(RescuePlay::PlayerPos() + Vector3(-40.f, 0.f, 0.f));
    EnemyManager::InstanceOrNull()->_enemyBoss = boss;
    RescuePlay::pm()->SetBossMode(true);
    pointers->CreatePointer("ENEMYBOSS", &boss->transform(), 1500);
    // Repeated on purpose: a duplicate boss pointer would raise the count of three checked after
    // the exit appears.
    pointers->CreatePointer("ENEMYBOSS", &boss->transform(), 1500);
    ASSERT_TRUE(pointers->enemybosspt);
    EXPECT_TRUE(pointers->enemybosspt->IsShown());
    // The boss is moved along with the vehicle, as HoldHuman does for the human, so that the angle
    // settles at 90.
    play.Run(
        [&] {
            boss->transform().SetPosition(RescuePlay::PlayerPos() + Vector3(-40.f, 0.f, 0.f));
            return false;
        },
        0.5);
    EXPECT_NEAR(pointers->enemybosspt->ArrowAngle(), 90.f, 1.f) << "the boss to the left";

    RescuePlay::pm()->ShowExit();
    ASSERT_TRUE(RescuePlay::escape()->exitObject);
    play.Step(2);  // the escape manager makes the exit pointer
    ASSERT_TRUE(pointers->exitpt);
    // The exit pointer exists by now, so this call has to cope with a null target, and the boss
    // pointer must be disabled afterwards.
    pointers->CreatePointer("EXIT", nullptr, RescuePlay::escape()->exitObject->identity);
    EXPECT_EQ(pointers->enemybosspt->CurrentState(), ZombiePointer::STATE::DISABLE_POINTER);
    // The human, boss and exit pointers are counted here. The disabled boss pointer is among them,
    // so hiding one does not remove it from the layer.
    EXPECT_EQ(pointers->gameObject().GetComponentsInChildren<EnemyPointer>().size(), 3u)
        << "one of each kind";
    EXPECT_TRUE(play.game->Saw("pointer exit shown"));

    // The boss dies: its pointer goes for good.
    RescuePlay::pm()->SetBossMode(true);
    EnemyManager::InstanceOrNull()->_enemyBoss.reset();
    engine::Destroy(boss);
    play.Step(1);
    // The pointer is addressed by the identity it was created with, 1500, as the boss object
    // itself is gone.
    pointers->InactivePointer(1500);
    EXPECT_EQ(pointers->enemybosspt->CurrentState(), ZombiePointer::STATE::DISABLE_POINTER);

    RescuePlay::pm()->GameOver();
    play.Step(1);
    EXPECT_FALSE(pointers->gameObject().activeSelf()) << "the layer goes off at the end of the play";
}

TEST(DirectionPointer, HomeFromTheLobbysSettingsIsSafeWithoutAPointer) {
    // The bare harness is used instead of RescuePlay because no play may start: the pointer's
    // instance has to be null here.
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return RescuePlay::InState(PlayManager::STATE::READY); }, 10.0));
    EXPECT_EQ(EnemyPointer::Instance(), nullptr);
    EnemyPointer::StopPointing();  // nothing to stop, and no crash
    // The lobby settings' Home button itself: the scene reloads to the lobby.
    UIPlayManager* ui = UIPlayManager::Instance();
    ui->OpenSettingUI();
    ASSERT_TRUE(game.RunUntil([&] { return ui->setting && ui->setting->HomeBtn; }, 3.0));
    // The count is taken before the press, since an earlier load may already be in the log.
    // Waiting for it to grow also keeps the READY check below from passing on the state before the
    // reload.
    const int loads = game.Count("play state LOADING");
    ui->setting->HomeBtn->Press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state LOADING") > loads; }, 5.0));
    EXPECT_TRUE(game.RunUntil([] { return RescuePlay::InState(PlayManager::STATE::READY); }, 10.0));
}

TEST(DirectionPointer, HomeDuringAPlayStopsThePointer) {
    RescuePlay play(GD::PLAY_MODE::RESCUE, 2);
    ASSERT_TRUE(play.Run([] { return RescuePlay::WaitingHuman() != nullptr; }, 3.0));
    HoldHuman(play, *RescuePlay::WaitingHuman(), {0.f, 0.f, 40.f}, 0.3);
    EnemyPointer* pointer = EnemyPointer::Instance();
    ASSERT_NE(pointer, nullptr);
    EnemyPointer::StopPointing();
    EXPECT_TRUE(pointer->stopPoint);
    // The angle is read after the stop, with the human ahead. The human then moves to the right,
    // where a running pointer would turn to about -90, so an unchanged angle shows that the stop
    // holds.
    const float before = pointer->ArrowAngle();
    HoldHuman(play, *RescuePlay::WaitingHuman(), {40.f, 0.f, 0.f}, 0.5);
    EXPECT_NEAR(pointer->ArrowAngle(), before, 1e-3f) << "a stopped pointer no longer turns";
}

}  // namespace
