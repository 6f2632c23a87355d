// The 3D passes may draw below the window's size: the budget mode's steps, and a frame drawn
// at a quarter of the size whose 3D picture comes out smoother while the UI keeps its edges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScale.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "support/SceneRender.h"

using namespace engine;

namespace {

void Frames(RenderScale& scale, float ms, int n) {
    for (int i = 0; i < n; ++i) {
        scale.RecordFrame(ms);
    }
}

TEST(RenderScale, TheBudgetStepsTheScaleBySeconds) {
    RenderScale scale;
    Frames(scale, 40.f, 1000);  // fixed: frames don't matter
    EXPECT_EQ(scale.scale(), 1.f);
    scale.SetFixed(0.1f);
    EXPECT_EQ(scale.scale(), RenderScale::kMinScale);

    scale.SetBudget(16.f);
    EXPECT_EQ(scale.scale(), 1.f);
    Frames(scale, 30.f, RenderScale::kWindowFrames - 1);
    EXPECT_EQ(scale.scale(), 1.f) << "not before a whole window";
    Frames(scale, 30.f, 1);
    EXPECT_EQ(scale.scale(), 1.f - RenderScale::kStep);
    Frames(scale, 30.f, RenderScale::kWindowFrames * 10);
    EXPECT_EQ(scale.scale(), RenderScale::kMinAutomaticScale);

    // A few slow frames (under a tenth) don't count; within the band the scale stays.
    std::vector<float> mixed(RenderScale::kWindowFrames, 12.f);
    for (int i = 0; i < 5; ++i) {
        mixed[static_cast<std::size_t>(i) * 7] = 50.f;
    }
    for (float ms : mixed) {
        scale.RecordFrame(ms);
    }
    EXPECT_EQ(scale.scale(), RenderScale::kMinAutomaticScale);
    Frames(scale, 5.f, RenderScale::kWindowFrames);
    EXPECT_EQ(scale.scale(), RenderScale::kMinAutomaticScale + RenderScale::kStep);
    Frames(scale, 5.f, RenderScale::kWindowFrames * 10);
    EXPECT_EQ(scale.scale(), 1.f);
}

TEST(RenderScale, TheBudgetForLargeWindowsLeavesSmallerOnesAtFullSize) {
    RenderScale scale;
    scale.SetBudgetForLargeWindows(16.f, 1000);
    scale.SetWindowPixels(999);
    Frames(scale, 30.f, RenderScale::kWindowFrames * 3);
    EXPECT_EQ(scale.scale(), 1.f) << "a small window";

    scale.SetWindowPixels(1000);
    Frames(scale, 30.f, RenderScale::kWindowFrames * 2);
    EXPECT_EQ(scale.scale(), 1.f - 2.f * RenderScale::kStep) << "a large one";
    // Made smaller (leaving fullscreen, say), the window is drawn at full size again, and from
    // there once it is large again.
    scale.SetWindowPixels(500);
    EXPECT_EQ(scale.scale(), 1.f);
    Frames(scale, 30.f, RenderScale::kWindowFrames);
    EXPECT_EQ(scale.scale(), 1.f);
    scale.SetWindowPixels(2000);
    Frames(scale, 30.f, RenderScale::kWindowFrames - 1);
    EXPECT_EQ(scale.scale(), 1.f) << "a whole second of the large window first";
    Frames(scale, 30.f, 1);
    EXPECT_EQ(scale.scale(), 1.f - RenderScale::kStep);
}

constexpr int kSize = 320;

// A fine checkerboard of unlit tiles seen by a camera, and a red UI panel over the right half.
void BuildScene(Scene& scene) {
    GameObject* eye = scene.CreateGameObject("Camera");
    eye->transform().SetLocalPosition(Vector3(0.f, 0.f, -10.f));
    eye->AddComponent<Camera>()->backgroundColor = Color::Black();
    for (int i = -30; i <= 30; ++i) {
        for (int j = -30; j <= 30; ++j) {
            GameObject* tile = scene.CreateGameObject("Tile");
            tile->transform().SetLocalPosition(Vector3(i * 0.2f, j * 0.2f, 0.f));
            tile->transform().SetLocalScale(Vector3(0.2f));
            auto* r = tile->AddComponent<MeshRenderer>(PrimitiveType::Box,
                                                       (i + j) % 2 == 0 ? Color::White() : Color::Black());
            r->material().unlit = true;
        }
    }
    ui::Canvas* canvas = ui::Canvas::Create("Canvas");
    canvas->SetScaleMode(ui::CanvasScaleMode::ConstantPixelSize);
    GameObject* panel = ui::CreateUIObject("Panel", &canvas->transform());
    static_cast<ui::RectTransform&>(panel->transform())
        .SetLayout({0.5f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    panel->AddComponent<ui::Image>()->SetColor(Color(1.f, 0.f, 0.f, 1.f));
}

struct Picture {
    bool ok = false;
    PixelImage image;
    const std::uint8_t* At(int x, int y) const { return &image.rgba[(y * image.width + x) * 4]; }
};

Picture Render(float scale) {
    Picture out;
    auto window = test::OpenTestWindow(kSize, kSize);
    if (!window) {
        return out;
    }
    WindowedBackend& w = *window;
    Application app(std::move(window));
    app.AddModule<ui::UIModule>();
    Renderer& renderer = app.AddModule<Renderer>(w);
    renderer.SetKeepLastFrame(true);
    renderer.renderScale().SetFixed(scale);
    SceneManager::Register("render-scale", BuildScene);
    EXPECT_TRUE(app.LoadFirstScene("render-scale"));
    app.Run({3, -1.0});
    out.ok = renderer.ReadLastFrame(out.image);
    return out;
}

// Mean absolute difference between horizontal neighbours over the left (3D only) half.
double Roughness(const Picture& p) {
    double sum = 0.0;
    long n = 0;
    for (int y = 10; y < kSize - 10; ++y) {
        for (int x = 10; x < kSize / 2 - 10; ++x) {
            sum += std::abs(p.At(x, y)[1] - p.At(x + 1, y)[1]);
            ++n;
        }
    }
    return sum / static_cast<double>(n);
}

TEST(RenderScale, ASmallerSceneUnderAFullSizeUi) {
    Picture full = Render(1.f);
    Picture quarter = Render(0.25f);
    ASSERT_TRUE(full.ok && quarter.ok);
    EXPECT_LT(Roughness(quarter) * 1.5, Roughness(full))
        << "full " << Roughness(full) << ", quarter " << Roughness(quarter);
    // The panel's edge stays sharp: plain red from its first column on, and no red at all in
    // the grey checkerboard's column beside it.
    for (const Picture* p : {&full, &quarter}) {
        for (int y : {20, kSize / 2, kSize - 20}) {
            const std::uint8_t* inside = p->At(kSize / 2, y);
            const std::uint8_t* beside = p->At(kSize / 2 - 1, y);
            EXPECT_EQ(inside[0], 255);
            EXPECT_EQ(inside[1], 0);
            EXPECT_EQ(beside[0], beside[1]) << "at y " << y;
        }
    }
}

}  // namespace
