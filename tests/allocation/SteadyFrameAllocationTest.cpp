// A steady frame of a play allocates nothing from the heap: a survival play with its horde, a
// boss fight with the boss using its skills, and a rescue play, once the play has run long
// enough for its pools and lists to reach their size. Frames that make or destroy scene
// objects (an item picked up and the next one placed) count like any other. The program
// replaces the global allocation functions to count every allocation, on every thread (the
// store's writer too).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/actors/enemy/Enemy.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/player/Player.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "scenarios/GameHarness.h"

// The benchmarks' counting allocation functions (g_allocations).
#include "../../bench/AllocationCount.h"

namespace {

using GD = game::GlobalDefines;
using game::PlayManager;

struct Case {
    const char* name;
    GD::PLAY_MODE mode;
    int level;        // long enough for the whole count (level 1 opens the tutorial)
    bool bossAtHand;  // the boss kept within skill range of the vehicle
};

struct Counted {
    int frames = 0;
    long long allocations = 0;
    int allocatingFrames = 0;
    int objectFrames = 0;  // frames that made or destroyed scene objects
};

Counted PlayAndCount(const Case& c) {
    test::GameHarness game(7, test::GameHarness::Launch{c.mode, c.level, false});
    engine::Trace::SetEnabled(false);  // the harness keeps every trace line; the program prints none
    Counted out;
    if (!game.RunUntil([] { return PlayManager::Instance() && PlayManager::Instance()->IsPlayState(); },
                       15.0)) {
        ADD_FAILURE() << c.name << ": the play did not start";
        return out;
    }
    auto step = [&] {
        PlayManager* pm = PlayManager::Instance();
        if (!pm || !pm->player) {
            return;
        }
        pm->_isInvincibilityMode = true;
        if (engine::GameObject* boss = c.bossAtHand ? engine::FindWithTag("ENEMYBOSS") : nullptr) {
            const engine::Transform& car = pm->player->transform();
            boss->transform().SetPosition(car.position() + car.right() * 7.f);
        }
        game.app().Step();
    };
    for (int i = 0; i < 60 * 40; ++i) {  // the pools and the buffers grow to the play's size
        step();
    }
    engine::Scene& scene = engine::Scene::Current();
    for (int i = 0; i < 60 * 20; ++i) {
        const std::size_t objects = scene.ObjectCount();
        const std::uint64_t created = scene.objectsCreated();
        const long long before = g_allocations.load();
        step();
        const long long allocations = g_allocations.load() - before;
        ++out.frames;
        out.allocations += allocations;
        out.allocatingFrames += allocations > 0 ? 1 : 0;
        if (scene.ObjectCount() != objects || scene.objectsCreated() != created) {
            ++out.objectFrames;
        }
    }
    EXPECT_TRUE(PlayManager::Instance() && PlayManager::Instance()->IsPlayState())
        << c.name << ": the play ended";
    return out;
}

TEST(SteadyFrameAllocations, ASurvivalPlayABossFightAndARescuePlayAllocateNothing) {
    const Case cases[] = {
        {"survival", GD::PLAY_MODE::SURVIVAL, 50, false},
        {"boss fight", GD::PLAY_MODE::BOSS, 2, true},
        {"rescue", GD::PLAY_MODE::RESCUE, 2, false},
    };
    for (const Case& c : cases) {
        const Counted n = PlayAndCount(c);
        EXPECT_GT(n.objectFrames, 0) << c.name
                                     << ": no item was picked up or placed, so pooling went untested";
        EXPECT_EQ(n.allocations, 0) << c.name << ": in " << n.allocatingFrames << " of " << n.frames
                                    << " frames";
        std::printf("%s: %d frames (%d making or destroying objects), %lld allocations in %d of them\n",
                    c.name, n.frames, n.objectFrames, n.allocations, n.allocatingFrames);
    }
}

}  // namespace
