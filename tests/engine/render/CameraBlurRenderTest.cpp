// The blur works in place on the part of the picture its camera drew: two side-by-side
// cameras look at the same checkerboard of unlit tiles; only the one with the blur on comes
// out smooth, whichever of the two draws first. A camera blurred all over is drawn straight at
// half size: its part still shows the checkerboard's mean grey, not an empty picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/SceneRender.h"

using namespace engine;

namespace {

bool gBlurLeft = true;

void AddCamera(Scene& scene, float x, bool blur, float depth) {
    GameObject* eye = scene.CreateGameObject("Camera");
    eye->transform().SetLocalPosition(Vector3(0.f, 0.f, -10.f));
    auto* camera = eye->AddComponent<Camera>();
    camera->rect = Rect{x, 0.f, 0.5f, 1.f};
    camera->backgroundColor = Color::Black();
    camera->blur = blur;
    camera->depth = depth;
}

void BuildScene(Scene& scene) {
    // Left camera first, then the right one; the blurred one alternates.
    AddCamera(scene, 0.f, gBlurLeft, 0.f);
    AddCamera(scene, 0.5f, !gBlurLeft, 1.f);
    for (int i = -12; i <= 12; ++i) {
        for (int j = -12; j <= 12; ++j) {
            GameObject* tile = scene.CreateGameObject("Tile");
            tile->transform().SetLocalPosition(Vector3(i * 0.5f, j * 0.5f, 0.f));
            tile->transform().SetLocalScale(Vector3(0.5f));
            auto* r = tile->AddComponent<MeshRenderer>(PrimitiveType::Box,
                                                       (i + j) % 2 == 0 ? Color::White() : Color::Black());
            r->material().unlit = true;
        }
    }
}

// Mean absolute difference between neighbouring pixels in a column range.
double Roughness(const PixelImage& image, int x0, int x1) {
    double sum = 0.0;
    long n = 0;
    for (int y = 10; y + 11 < image.height; ++y) {
        for (int x = x0; x + 1 < x1; ++x) {
            const std::uint8_t* p = &image.rgba[(y * image.width + x) * 4];
            const std::uint8_t* r = p + 4;
            const std::uint8_t* d = p + image.width * 4;
            sum += std::abs(p[0] - r[0]) + std::abs(p[0] - d[0]);
            ++n;
        }
    }
    return sum / static_cast<double>(n);
}

double MeanRed(const PixelImage& image, int x0, int x1) {
    double sum = 0.0;
    long n = 0;
    for (int y = 10; y + 10 < image.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            sum += image.rgba[(y * image.width + x) * 4];
            ++n;
        }
    }
    return sum / static_cast<double>(n);
}

}  // namespace

TEST(CameraBlurRender, OnlyTheBlurredCamerasPartComesOutSmooth) {
    for (bool blurLeft : {true, false}) {
        SCOPED_TRACE(blurLeft ? "left blurred" : "right blurred");
        gBlurLeft = blurLeft;
        SceneManager::Register("camera-blur", BuildScene);
        test::RenderedFrame frame = test::RenderScene("camera-blur", 320, 160, 3);
        ASSERT_TRUE(frame.ok);
        const PixelImage& image = frame.image;
        // Margins keep the seam between the two viewports out of the measure.
        double left = Roughness(image, 10, 150);
        double right = Roughness(image, 170, 310);
        double blurred = blurLeft ? left : right;
        double sharp = blurLeft ? right : left;
        EXPECT_GT(sharp, 10.0) << "the sharp camera shows the checkerboard";
        EXPECT_LT(blurred * 4.0, sharp) << "sharp " << sharp << ", blurred " << blurred;
        const double grey = blurLeft ? MeanRed(image, 10, 150) : MeanRed(image, 170, 310);
        EXPECT_NEAR(grey, 127.0, 40.0) << "the blurred part shows the tiles";
    }
}
