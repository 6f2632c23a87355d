// The first levels of every mode show the horde of the title: a dozen zombies or more on the
// screen within a few seconds of GO, with the built-in driver at the wheel, started from the
// command line's --mode, --level and --autoplay as the program starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/core/GlobalDefines.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;

namespace {

constexpr int kHorde = 12;          // zombies at once on the screen
constexpr double kSoonAfterGo = 5;  // seconds

// Zombies (ordinary and dash) whose middle lies inside the main camera's view.
int ZombiesInView() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return 0;
    }
    int n = 0;
    for (const char* tag : {"ENEMY", "ENEMY_DASH"}) {
        for (engine::GameObject* z : engine::FindGameObjectsWithTag(tag)) {
            const engine::Vector3 v =
                camera->WorldToViewportPoint(z->transform().position() + engine::Vector3{0, 1, 0});
            n += v.z > camera->nearClipPlane && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f ? 1 : 0;
        }
    }
    return n;
}

struct Sight {
    int peak = 0;            // most zombies in view at once within kSoonAfterGo of GO
    double firstHorde = -1;  // seconds after GO when kHorde were first in view; -1: never
    double mean = 0;         // zombies in view, on average over those seconds
};

Sight WatchAfterGo(GD::PLAY_MODE mode, int level, unsigned seed) {
    test::GameHarness game(seed, test::GameHarness::Launch{mode, level, true});
    Sight sight;
    if (!game.RunUntil([&] { return game.Saw("message GO"); }, 20.0)) {
        ADD_FAILURE() << "no GO";
        return sight;
    }
    const int frames = static_cast<int>(kSoonAfterGo * 60.0);
    for (int f = 0; f < frames; ++f) {
        game.app().Step();
        const int n = ZombiesInView();
        sight.peak = std::max(sight.peak, n);
        sight.mean += static_cast<double>(n) / frames;
        if (n >= kHorde && sight.firstHorde < 0) {
            sight.firstHorde = (f + 1) / 60.0;
        }
    }
    return sight;
}

struct Case {
    GD::PLAY_MODE mode;
    const char* name;
};

class EarlyHorde : public ::testing::TestWithParam<Case> {};

TEST_P(EarlyHorde, ADozenZombiesAreInViewSoonAfterGoInLevelsOneToThree) {
    for (int level = 1; level <= 3; ++level) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const Sight s = WatchAfterGo(GetParam().mode, level, seed);
            std::printf(
                "early horde: %s level %d seed %u: peak %d in view, %d first after %.2f s, %.1f on "
                "average\n",
                GetParam().name, level, seed, s.peak, kHorde, s.firstHorde, s.mean);
            EXPECT_GE(s.peak, kHorde) << GetParam().name << " level " << level << " seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, EarlyHorde,
                         ::testing::Values(Case{GD::PLAY_MODE::SURVIVAL, "survival"},
                                           Case{GD::PLAY_MODE::DASH, "dash"},
                                           Case{GD::PLAY_MODE::RESCUE, "rescue"},
                                           Case{GD::PLAY_MODE::BOSS, "boss"},
                                           Case{GD::PLAY_MODE::MAIN, "main"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
