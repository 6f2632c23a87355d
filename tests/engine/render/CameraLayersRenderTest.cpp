// A camera draws only the particle systems on the layers of its culling mask. Two systems of
// big white particles, on layers 0 (left) and 1 (right), are looked at by cameras with
// different masks; the picture shows exactly the halves whose layer is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "support/SceneRender.h"

using namespace engine;

namespace {

int gMask = ~0;

void AddPuffs(Scene& scene, int layer, float x) {
    GameObject* go = scene.CreateGameObject("Puffs");
    go->SetLayer(layer);
    go->transform().SetLocalPosition(Vector3(x, 0.f, 6.f));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0.f;
    ps->startSpeed = 0.f;
    ps->startLifetime = 100.f;
    ps->startSize = 2.5f;
    ps->shapeRadius = 0.f;
    ps->shape = EmitterShape::Point;
    ps->Emit(4);
}

void BuildScene(Scene& scene) {
    GameObject* eye = scene.CreateGameObject("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
    camera->cullingMask = gMask;
    AddPuffs(scene, 0, -1.8f);
    AddPuffs(scene, 1, 1.8f);
}

// The brightest pixel of a column range of the picture.
int Brightness(const PixelImage& image, int x0, int x1) {
    int most = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &image.rgba[(y * image.width + x) * 4];
            most = std::max(most, (p[0] + p[1] + p[2]) / 3);
        }
    }
    return most;
}

}  // namespace

TEST(CameraLayersRender, ParticlesOnLayersOutsideTheMaskAreNotDrawn) {
    struct Case {
        int mask;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {~0, true, true}, {~(1 << 1), true, false}, {1 << 1, false, true}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask);
        gMask = c.mask;
        SceneManager::Register("camera-layers", BuildScene);
        test::RenderedFrame frame = test::RenderScene("camera-layers", 200, 100, 3);
        ASSERT_TRUE(frame.ok);
        const PixelImage& image = frame.image;
        EXPECT_EQ(Brightness(image, 0, 100) > 100, c.left) << Brightness(image, 0, 100);
        EXPECT_EQ(Brightness(image, 100, 200) > 100, c.right) << Brightness(image, 100, 200);
    }
}
