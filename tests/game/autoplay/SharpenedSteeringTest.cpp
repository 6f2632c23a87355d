// The driver holds the joystick past the heading it wants, twice the turn, at most 170 degrees.
#include <gtest/gtest.h>

#include "game/autoplay/AutoSteering.h"

namespace {

TEST(SharpenedSteering, TheTurnIsDoubledUpToAlmostAUTurn) {
    struct Case {
        float want;   // degrees right of the heading
        float stick;  // degrees right of the heading
    };
    const Case cases[] = {{0.f, 0.f},    {30.f, 60.f},   {-40.f, -80.f},
                          {84.f, 168.f}, {120.f, 170.f}, {-150.f, -170.f}};
    const engine::Vector3 forward = engine::math::Euler(0.f, 25.f, 0.f) * engine::math::kForward;
    for (const Case& c : cases) {
        const engine::Vector3 desired = engine::math::Euler(0.f, 25.f + c.want, 0.f) * engine::math::kForward;
        const engine::Vector3 stick = game::AutoSteering::Sharpened(forward, desired);
        EXPECT_NEAR(engine::math::SignedAngle(forward, stick, engine::math::kUp), c.stick, 0.1f) << c.want;
        EXPECT_NEAR(engine::math::Magnitude(stick), 1.f, 1e-4f);
    }
}

}  // namespace
