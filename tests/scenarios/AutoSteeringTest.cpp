// The built-in driver steers a real play in both touch modes: away from a zombie in its path,
// toward a human waiting to the side.
#include <gtest/gtest.h>

#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoSteering.h"
#include "scenarios/PlayerPlay.h"

using namespace game;

namespace {

using GD = GlobalDefines;
using engine::Vector3;

// Tries the steering choice as a pure function, from the origin with +z passed for both
// directions, so each case differs from the first just in what lies around.
TEST(AutoSteeringChoice, FleesWhatIsCloseAndHeadsForTheFirstGoal) {
    const Vector3 from(0.f);
    const Vector3 wander(0.f, 0.f, 1.f);
    AutoSteering::Around none;
    EXPECT_EQ(AutoSteering::Desired(from, wander, wander, none), wander) << "nothing around: wander";
    AutoSteering::Around threat;
    threat.threats = {{0.f, 0.f, 3.f}};
    // For a unit direction, z below -0.9 means within about 26 degrees of straight back.
    EXPECT_LT(AutoSteering::Desired(from, wander, wander, threat).z, -0.9f)
        << "a zombie just ahead: turn away";
    AutoSteering::Around far;
    far.threats = {{0.f, 0.f, 40.f}};
    EXPECT_EQ(AutoSteering::Desired(from, wander, wander, far), wander) << "one far off does not matter";
    AutoSteering::Around behind;
    behind.threats = {{0.f, 0.f, -3.f}};
    EXPECT_EQ(AutoSteering::Desired(from, wander, wander, behind), wander) << "one behind goes unseen";
    AutoSteering::Around goal;
    // Both goals are 30 units away, so distance cannot decide between them and their order in the
    // list must.
    goal.goals = {{30.f, 0.f, 0.f}, {-30.f, 0.f, 0.f}};
    EXPECT_GT(AutoSteering::Desired(from, wander, wander, goal).x, 0.99f) << "the first goal wins";
}

class AutoDriving : public test::PlayerPlay, public ::testing::WithParamInterface<GD::TOUCH_MODE> {
  protected:
    // The driver joins after Start has run, so it takes over a play that is already set up.
    void SetUp() override {
        Start(GetParam());
        game.app().AddModule<AutoPlayer>(AutoPlayOptions{0});
    }
};

TEST_P(AutoDriving, TurnsAwayFromAZombieInItsPath) {
    engine::GameObject* zombie = Body("ENEMY");
    const float start = heading();
    zombie->transform().SetPosition(player()->transform().position() +
                                    player()->transform().forward() * 14.f);
    RunSeconds(3.0);
    EXPECT_EQ(hp(), 30) << "never touched it";
    // DeltaAngle takes the short way round, so turning from 350 to 30 degrees counts as 40, not
    // 320. The absolute value accepts a turn to either side.
    EXPECT_GT(std::abs(engine::math::DeltaAngle(start, heading())), 30.f);
}

TEST_P(AutoDriving, ReachesAHumanWaitingToTheSide) {
    engine::GameObject* human = engine::GameObject::Create("Human");
    human->SetTag("FINDME");
    // The offset is along the world axes, not the vehicle's, and puts the human about 36 units
    // away.
    human->transform().SetPosition(player()->transform().position() + Vector3(35.f, 0.f, 10.f));
    EXPECT_TRUE(Run(
        [&] {
            return engine::math::Distance(player()->transform().position(), human->transform().position()) <
                   4.f;
        },
        12.0));
}

// Each test runs once per touch mode, and the lambda's result becomes the suffix of its name, for
// which googletest takes letters and digits.
INSTANTIATE_TEST_SUITE_P(TouchModes, AutoDriving,
                         ::testing::Values(GD::TOUCH_MODE::ONE, GD::TOUCH_MODE::DUAL), [](const auto& info) {
                             return info.param == GD::TOUCH_MODE::ONE ? "OneHanded" : "TwoHanded";
                         });

}  // namespace
