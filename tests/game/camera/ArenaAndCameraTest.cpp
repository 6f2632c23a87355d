/*
 * Checks the two things that keep up with the player: a floor of nine tiles that recentres itself
 * under a given position, and a camera that trails a target and can shake. The floor tests build
 * bare tiles, pass positions straight to CheckTiles and read the outcome from the tiles'
 * transforms and tags. The camera tests set up the component and then step the application, since
 * following and shaking happen frame by frame. Each Application is created before the objects that
 * live in it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/camera/BaseObj.h"
#include "game/camera/SmoothFollowCam.h"
#include "game/core/GlobalData.h"

using namespace game;
using engine::Vector3;

namespace {

// Nine bare tiles of size 60 under a BaseObj, the centre one tagged "MAINBASE".
BaseObj* MakeFloor(engine::Scene& scene) {
    scene.BeginConstruction();
    engine::GameObject* root = scene.CreateGameObject("BaseObj");
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* tile = scene.CreateGameObject("Base" + std::to_string(i));
        // Index 4 is the middle of 0..8. The tiles get no positions here, so the grid the tests
        // find is laid out by BaseObj.
        tile->SetTag(i == 4 ? "MAINBASE" : "BASE");
        tile->transform().SetLocalScale({60.f, 0.2f, 60.f});
        tile->transform().SetParent(&root->transform(), false);
    }
    // Added last, when all nine tiles are tagged and parented, so the component can find them
    // whenever it first looks.
    auto* base = root->AddComponent<BaseObj>();
    scene.EndConstruction();
    return base;
}

std::vector<Vector3> TilePositions(BaseObj& base) {
    std::vector<Vector3> out;
    // Starts at 1 because slot 0 holds no tile: nine tiles make an array of ten.
    for (std::size_t i = 1; i < base.baseArray.size(); ++i) {
        out.push_back(base.baseArray[i]->position());
    }
    return out;
}

bool HasTileAt(const std::vector<Vector3>& tiles, Vector3 p) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](const Vector3& t) { return engine::math::Distance(t, p) < 1e-3f; });
}

TEST(BaseObjTest, LaysTheEightNeighboursAroundTheMainBase) {
    engine::Application app;
    BaseObj* base = MakeFloor(app.scene());
    EXPECT_EQ(GlobalData::cubeSize, 60);
    ASSERT_EQ(base->baseArray.size(), 10u);
    auto tiles = TilePositions(*base);
    // Nine different spots for nine tiles, so finding one at each also proves that no two tiles
    // overlap.
    for (float x : {-60.f, 0.f, 60.f}) {
        for (float z : {-60.f, 0.f, 60.f}) {
            EXPECT_TRUE(HasTileAt(tiles, {x, 0.f, z})) << x << "," << z;
        }
    }
}

TEST(BaseObjTest, ANeighbourBecomesTheMainBaseOnlyWithinHalfATile) {
    engine::Application app;
    BaseObj* base = MakeFloor(app.scene());
    EXPECT_FALSE(base->CheckTiles({29.5f, 0.f, 0.f})) << "30.5 units from the east tile's centre";
    EXPECT_EQ(base->GetMainBaseTransform()->position().x, 0.f);
    EXPECT_TRUE(base->CheckTiles({30.5f, 0.f, 0.f})) << "29.5 units from it";
    EXPECT_FLOAT_EQ(base->GetMainBaseTransform()->position().x, 60.f);
    // Exactly one tag means the old main base gave its own up when the east tile took over.
    EXPECT_EQ(engine::FindGameObjectsWithTag("MAINBASE").size(), 1u);
    auto tiles = TilePositions(*base);
    // The floor moved east: the old main base is a neighbour, the far west column is gone.
    EXPECT_TRUE(HasTileAt(tiles, {0.f, 0.f, 0.f}));
    EXPECT_TRUE(HasTileAt(tiles, {120.f, 0.f, 60.f}));
    EXPECT_FALSE(HasTileAt(tiles, {-60.f, 0.f, 0.f}));
}

// A player who missed the neighbour's circle (crossing near a corner) or drove beyond the
// nine tiles between two checks still finds the floor under them.
TEST(BaseObjTest, TheFloorFollowsAPlayerWhoMissedTheCircles) {
    struct Case {
        Vector3 player;
        Vector3 mainBase;
    };
    // In the first case the player is about 35.4 from the north-east centre and 43 from the east
    // one, so outside each circle of 30. In the last, 200 / 60 rounds to 3 and -130 / 60 to -2,
    // which gives 180 and -120.
    const Case cases[] = {
        {{35.f, 0.f, 35.f}, {60.f, 0.f, 60.f}},        // over the north-east tile, 35 units from its centre
        {{-50.f, 0.f, -40.f}, {-60.f, 0.f, -60.f}},    // over the south-west tile
        {{200.f, 0.f, -130.f}, {180.f, 0.f, -120.f}},  // beyond all nine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player.x << "," << c.player.z);
        engine::Application app;
        BaseObj* base = MakeFloor(app.scene());
        EXPECT_TRUE(base->CheckTiles(c.player));
        EXPECT_NEAR(engine::math::Distance(base->GetMainBaseTransform()->position(), c.mainBase), 0.f, 1e-3f);
        EXPECT_EQ(engine::FindGameObjectsWithTag("MAINBASE").size(), 1u);
        auto tiles = TilePositions(*base);
        for (float x : {-60.f, 0.f, 60.f}) {
            for (float z : {-60.f, 0.f, 60.f}) {
                EXPECT_TRUE(HasTileAt(tiles, c.mainBase + Vector3{x, 0.f, z})) << x << "," << z;
            }
        }
        EXPECT_FALSE(base->CheckTiles(c.player)) << "the player is over the main base now";
    }
}

TEST(BaseObjTest, NoTileCheckOutsideAPlay) {
    engine::Application app;
    BaseObj* base = MakeFloor(app.scene());
    // 200 steps are over three seconds, so a clock that ran outside PLAY would show.
    for (int i = 0; i < 200; ++i) {
        app.Step();
    }
    EXPECT_FALSE(base->pausecheck);
    EXPECT_FLOAT_EQ(base->timespan, 0.f) << "the check's clock only runs in PLAY";
}

TEST(SmoothFollowCamTest, StaysWithoutATargetAndFollowsFromBehind) {
    engine::Application app;
    engine::GameObject* cam = engine::GameObject::Create("cam");
    cam->transform().SetPosition({0.f, 22.f, -15.f});
    auto* follow = cam->AddComponent<SmoothFollowCam>();
    app.Step();
    EXPECT_EQ(cam->transform().position(), (Vector3{0.f, 22.f, -15.f}));

    engine::GameObject* car = engine::GameObject::Create("car");
    car->transform().SetPosition({10.f, 0.f, 10.f});
    car->transform().SetRotation(engine::math::Euler(0.f, 90.f, 0.f));
    follow->playerTransform = &car->transform();
    app.Step();
    // The default dampings keep the camera's yaw (0) and height: it slides 18 behind along -z.
    Vector3 p = cam->transform().position();
    // The car faces +x, so a camera that had turned with it would stand at x = 10 - 18 = -8. It
    // keeps yaw 0 instead and ends up at z = -8, straight below the car in z.
    EXPECT_NEAR(p.x, 10.f, 1e-3f);
    EXPECT_NEAR(p.z, 10.f - 18.f, 1e-3f);
    EXPECT_NEAR(p.y, 22.f, 1e-3f);
    // From (10, 22, -8) to the car at (10, 0, 10) is (0, -22, 18); a dot product above 0.999
    // allows about 2.5 degrees of error.
    EXPECT_GT(
        engine::math::Dot(cam->transform().forward(), engine::math::Normalized(Vector3{0.f, -22.f, 18.f})),
        0.999f);
}

TEST(SmoothFollowCamTest, ShakeLastsAFrameOrTwoAndRestartsFromRest) {
    engine::Application app;
    engine::GameObject* cam = engine::GameObject::Create("cam");
    auto* follow = cam->AddComponent<SmoothFollowCam>();
    follow->yPos = 50.f;  // a visible shake for the test
    follow->StartShakeCamera(100.f, 0.7f);
    EXPECT_TRUE(follow->isShaking());
    int frames = 0;
    // The limit of 10 turns a shake that never ends into a failed check instead of a hang.
    while (follow->isShaking() && frames < 10) {
        app.Step();
        ++frames;
    }
    EXPECT_LE(frames, 2) << "0.7 of budget drains at 100 per second";
    EXPECT_EQ(cam->transform().localPosition(), Vector3(0.f)) << "back at rest";
    EXPECT_FLOAT_EQ(follow->shakeDuration, 5.f) << "the budget is restored";

    // A long shake, then a second hit: the new one replaces it and ends on its own budget.
    follow->StartShakeCamera(100.f, 10.f);
    // One step takes 100 / 60, about 1.7, from the budget of 10, so the camera is still shaking
    // when the second hit comes.
    app.Step();
    EXPECT_NE(cam->transform().localPosition(), Vector3(0.f));
    follow->StartShakeCamera(1.f, 0.7f);
    EXPECT_FLOAT_EQ(follow->shakeAmount, 1.f);
    // An offset left over from the first shake, with its amount of 100, could exceed this limit.
    EXPECT_LT(engine::math::Magnitude(cam->transform().localPosition()), 1.01f)
        << "restarted from the rest position";
    // Two steps are enough for 0.7, while what was left of the first budget would have needed
    // about five.
    app.Step();
    app.Step();
    EXPECT_FALSE(follow->isShaking());
    EXPECT_EQ(cam->transform().localPosition(), Vector3(0.f));
}

}  // namespace
