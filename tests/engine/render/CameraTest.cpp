/*
 * Checks the mapping between world and screen for perspective and orthographic cameras, then how
 * viewport, render target, tag and active state affect a camera. Both tests create an Application
 * first, whose headless screen supplies the pixel sizes that the expected numbers come from.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
    GameObject* go = GameObject::Create("Camera");
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    return go->AddComponent<Camera>();
}

}  // namespace

TEST(Camera, ProjectsThePointAheadToTheViewportCentreAndBack) {
    Application app;  // headless screen 720 × 1280
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera({0.f, 22.f, -15.2f}, {60.f, 0.f, 0.f});
        cam->orthographic = ortho;
        // Ten units along the view axis must land on the screen centre, 720 / 2 = 360 and 1280 / 2
        // = 640, with the distance 10 as depth in z.
        Vector3 ahead = cam->transform().position() + cam->transform().forward() * 10.f;
        Vector3 screen = cam->WorldToScreenPoint(ahead);
        EXPECT_NEAR(screen.x, 360.f, 1e-2f);
        EXPECT_NEAR(screen.y, 640.f, 1e-2f);
        EXPECT_NEAR(screen.z, 10.f, 1e-3f);

        // Right of the camera lands right on the screen, above lands higher (origin bottom-left).
        EXPECT_GT(cam->WorldToScreenPoint(ahead + cam->transform().right()).x, screen.x);
        EXPECT_GT(cam->WorldToScreenPoint(ahead + cam->transform().up()).y, screen.y);

        Vector3 p(3.f, 0.f, 4.f);
        // The depth kept in z is what lets the screen point be turned back into the same world
        // point.
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
        EXPECT_NEAR(math::Distance(back, p), 0.f, 1e-3f);
        Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
        // The cross product of two parallel unit vectors is zero. Measuring from the ray's own
        // origin makes the check fit orthographic rays too, which need not start at the camera.
        EXPECT_NEAR(math::Magnitude(math::Cross(ray.direction, math::Normalized(p - ray.origin))), 0.f,
                    1e-3f);
    }
}

TEST(Camera, ViewportAndMainCamera) {
    Application app;
    Camera* side = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    EXPECT_EQ(Camera::main(), nullptr) << "no camera is tagged MainCamera yet";
    side->rect = Rect{0.5f, 0.f, 0.5f, 1.f};
    Rect px = side->pixelRect();
    EXPECT_FLOAT_EQ(px.x, 360.f);
    EXPECT_FLOAT_EQ(px.width, 360.f);
    EXPECT_FLOAT_EQ(side->aspect(), 360.f / 1280.f);
    side->targetTexture = std::make_shared<RenderTexture>(256, 128);
    // The aspect now follows the texture: half of its 256 pixels of width is 128, over a height of
    // 128.
    EXPECT_FLOAT_EQ(side->aspect(), 128.f / 128.f);

    Camera* main = MakeCamera({0.f, 10.f, 0.f}, {90.f, 0.f, 0.f});
    main->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    main->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
