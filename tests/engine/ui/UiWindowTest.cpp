/*
 * Runs the gallery's UI scene through a real window and the GL renderer, then judges the pixels
 * that come back and the reactions to SDL events. SetUp builds the window, the application and its
 * modules and steps one frame, so a picture exists before a test body starts. Shot reads the last
 * drawn frame, so a change to the scene shows up only after another step. Where no window or
 * renderer can be had, the tests are skipped instead of failing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "SoftwareRaster.h"
#include "engine/app/Application.h"
#include "engine/app/WindowedBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/gallery/Gallery.h"
#include "engine/render/gallery/UiPage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/VirtualJoystick.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Ink and Differences use this width as the row length and this height to flip rows, and the event
// coordinates are scaled by both, so pictures and window have to keep this size.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The gallery's UI page in an offscreen window (SDL_VIDEODRIVER=offscreen), drawn by the
// renderer, with the window's events feeding the input module.
class UiWindowTest : public ::testing::Test {
  protected:
    // A skip or a failed ASSERT here keeps the test body from running, but TearDown still runs, so
    // it has to cope with an application that was not created.
    void SetUp() override {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.sizeGiven = true;
        options.vsync = false;
        std::string error;
        auto window = WindowedBackend::Create(options, &error);
        if (!window) {
            GTEST_SKIP() << "no GL window: " << error;
        }
        // The plain pointer is taken before the move, because the application owns the window from
        // the next line on and the renderer and input module still need to refer to it.
        window_ = window.get();
        app_ = std::make_unique<Application>(std::move(window));
        renderer_ = &app_->AddModule<Renderer>(*window_);
        if (!renderer_->ok()) {
            GTEST_SKIP() << "the renderer did not start";
        }
        renderer_->SetKeepLastFrame(true);
        input_ = &app_->AddModule<InputModule>();
        input_->ListenTo(*window_);
        ui_ = &app_->AddModule<UIModule>();
        gallery::RegisterScenes();
        ASSERT_TRUE(app_->LoadFirstScene("gallery-ui"));
        // One frame has to be drawn before Shot has anything to read.
        app_->Step();
    }
    void TearDown() override { app_.reset(); }

    engine::PixelImage Shot() {
        engine::PixelImage shot;
        EXPECT_TRUE(renderer_->ReadLastFrame(shot));
        return shot;
    }
    // The cast is unchecked, so the name has to belong to a UI object, whose transform is a
    // RectTransform.
    RectTransform& Find(const char* name) {
        GameObject* go = app_->scene().Find(name);
        EXPECT_NE(go, nullptr) << name;
        return static_cast<RectTransform&>(go->transform());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            app_->Step();
        }
    }
    // Pixels inside a screen rectangle (y up) that are far from the panel colour.
    static int Ink(const engine::PixelImage& shot, const Rect& r) {
        Color panel = shot.rgba.empty() ? Color() : Color::Hex(0x1D2B3A);
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                // Pictures store the top row first while y runs up, so the row is flipped. For x =
                // 10, y = 0 the row is 959 and the byte offset is (959 * 540 + 10) * 4 = 2071480.
                // The rectangle is not clamped and must lie inside the picture.
                const std::uint8_t* p =
                    &shot.rgba[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4];
                float d = std::abs(p[0] / 255.f - panel.r) + std::abs(p[1] / 255.f - panel.g) +
                          std::abs(p[2] / 255.f - panel.b);
                // The three channel differences are summed on a 0 to 1 scale, so faint antialiased
                // edges stay below the limit and are not counted.
                count += d > 0.3f;
            }
        }
        return count;
    }
    // Pixels of the rectangle that differ between two pictures.
    static int Differences(const engine::PixelImage& a, const engine::PixelImage& b, const Rect& r) {
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
                // The bytes are promoted to int before the subtraction, so a negative difference
                // survives until abs. Alpha is left out, and the limit of 90 out of 765 is about
                // 0.35 on the scale Ink uses.
                int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                        std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
                count += d > 90;
            }
        }
        return count;
    }

    WindowedBackend* window_ = nullptr;
    // Owns the window; the plain pointers around it are borrowed and must not be used once
    // TearDown has reset this.
    std::unique_ptr<Application> app_;
    Renderer* renderer_ = nullptr;
    InputModule* input_ = nullptr;
    UIModule* ui_ = nullptr;
};

TEST_F(UiWindowTest, TheScreenshotShowsWhatTheDrawListSays) {
    engine::PixelImage shot = Shot();
    // The same frame drawn on the CPU from the same list.
    auto soft = ui::testing::Rasterize(ui_->screenDrawList(), kWidth, kHeight);
    // The CPU picture is copied into the renderer's image type, 540 * 960 * 4 = 2073600 bytes, so
    // that Differences can compare the two pixel by pixel.
    engine::PixelImage cpu{kWidth, kHeight,
                           std::vector<std::uint8_t>(soft->data(), soft->data() + kWidth * kHeight * 4)};
    const int differing = Differences(shot, cpu, Rect{0, 0, kWidth, kHeight});
    // Edges differ a little (filtering); about 0.4 % of the pixels here.
    EXPECT_LT(differing, kWidth * kHeight / 100) << "GL and CPU pictures disagree";
}

TEST_F(UiWindowTest, KoreanAndJapaneseRenderAsGlyphsNotBoxes) {
    engine::PixelImage shot = Shot();
    for (const char* name : {gallery::kUiPageKorean, gallery::kUiPageJapanese}) {
        RectTransform& rt = Find(name);
        const Rect r = rt.worldRect();
        const int ink = Ink(shot, r);
        EXPECT_GT(ink, 800) << name;

        // The same number of characters the font has no glyph for draws its boxes instead:
        // a different picture.
        Text* text = rt.gameObject().GetComponent<Text>();
        const std::string original = text->text();
        std::string boxes;
        for (int i = 0; i < 14; ++i) {
            boxes += "\xEE\x80\x80";  // U+E000
        }
        text->SetText(boxes);
        Steps(1);
        engine::PixelImage boxed = Shot();
        // The limit grows with the amount of ink: a text with 900 inked pixels must change in more
        // than 300.
        EXPECT_GT(Differences(shot, boxed, r), ink / 3) << name;
        // The first picture is taken once for both names, so the page has to look like it again
        // before the next name is tried.
        text->SetText(original);
        Steps(1);
    }
}

TEST_F(UiWindowTest, MouseAndTouchReachTheButtonAndTheJoystick) {
    // SDL copies the event into its queue, so pushing the address of this by-value parameter is
    // enough.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    // Window points are pixels here (no high-DPI scaling offscreen); SDL's y runs down.
    RectTransform& button = Find(gallery::kUiPageButton);
    const Vector3 c = button.worldCenter();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = static_cast<int>(c.x);
    // A centre 200 pixels above the bottom becomes 960 - 200 = 760 in SDL's coordinates.
    down.button.y = static_cast<int>(kHeight - c.y);
    push(down);
    Steps(2);
    // The release copies the press, so it has the same button and position and the pair counts as
    // a click on one object. The steps in between put press and release into different frames.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    push(up);
    Steps(2);
    Text* clicks = app_->scene().Find(gallery::kUiPageClicks)->GetComponent<Text>();
    EXPECT_EQ(clicks->text(), "Clicks: 1");

    // A finger on the joystick, dragged to the right edge of the ring.
    RectTransform& stick = Find(gallery::kUiPageJoystick);
    const Rect r = stick.worldRect();
    const Vector3 centre = stick.worldCenter();
    auto finger = [&](Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        // SDL gives touch positions as fractions of the window: a finger at (135, 240) is sent as
        // (0.25, 0.75), with y flipped.
        e.tfinger.x = x / kWidth;
        e.tfinger.y = 1.f - y / kHeight;
        push(e);
    };
    finger(SDL_FINGERDOWN, centre.x, centre.y);
    Steps(1);
    // A quarter of the width is half the way from the centre to the rectangle's edge, hence the
    // expected x of 0.5.
    finger(SDL_FINGERMOTION, centre.x + r.width * 0.25f, centre.y);
    Steps(1);
    auto* joystick = stick.gameObject().GetComponent<VirtualJoystick>();
    EXPECT_NEAR(joystick->InputDirection().x, 0.5f, 0.02f);
    EXPECT_NEAR(joystick->InputDirection().z, 0.f, 0.02f);
    EXPECT_TRUE(VirtualJoystick::IsDragActive());
    finger(SDL_FINGERUP, centre.x + r.width * 0.25f, centre.y);
    Steps(2);
    // An exact comparison works here because the released joystick goes to a fixed direction and
    // not to a computed one.
    EXPECT_EQ(joystick->InputDirection(), Vector3(0, 0, -1));
    EXPECT_FALSE(VirtualJoystick::IsDragActive());
    // The finger's press and release on the joystick must not count as another click on the
    // button.
    EXPECT_EQ(clicks->text(), "Clicks: 1");
}

}  // namespace
