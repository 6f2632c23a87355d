#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientedLayout.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

class OrientedLayoutTest : public UiFixture {
  protected:
    // A 200 x 100 button centred 300 units above the canvas's middle in portrait and 200 units in
    // from the right edge in landscape.
    Button* MakeOrientedButton(const std::string& name, int& clicks, Transform* parent = nullptr) {
        RectTransform& rt =
            Make(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {200, 100}, parent);
        rt.gameObject().AddComponent<Image>();
        auto* button = rt.gameObject().AddComponent<Button>();
        button->onClick.Subscribe([&clicks] { ++clicks; });
        rt.gameObject().AddComponent<OrientedLayout>()->SetLandscape(
            {{1.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {-200.f, 0.f}, {200.f, 100.f}});
        return button;
    }
};

TEST_F(OrientedLayoutTest, APlaceFollowsTheWindowsShapeBothWaysAndTapsFindIt) {
    int clicks = 0;
    Button* button = MakeOrientedButton("b", clicks);
    auto& rt = static_cast<RectTransform&>(button->transform());
    struct Case {
        int w, h;
        Vector2 centre;  // in screen pixels
    };
    // 540 x 960: scale 0.75, portrait; 1000 x 600: scale 600 / 720, landscape; back again.
    const float s = 600.f / 720.f;
    for (Case c :
         {Case{540, 960, {270.f, 480.f + 300.f * 0.75f}}, Case{1000, 600, {1000.f - 200.f * s, 300.f}},
          Case{540, 960, {270.f, 480.f + 300.f * 0.75f}}}) {
        const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
        Resize(c.w, c.h);
        EXPECT_EQ(canvas_->orientation(),
                  c.w > c.h ? CanvasOrientation::Landscape : CanvasOrientation::Portrait)
            << at;
        EXPECT_NEAR(rt.worldCenter().x, c.centre.x, 0.01f) << at;
        EXPECT_NEAR(rt.worldCenter().y, c.centre.y, 0.01f) << at;
        // A tap at the new place presses it; one at the other orientation's place does not.
        const int before = clicks;
        const Vector2 other =
            c.w > c.h ? Vector2(500.f, 300.f + 300.f * s) : Vector2(540.f - 200.f * 0.75f, 480.f);
        script().Tap(other);
        Step(3);
        EXPECT_EQ(clicks, before) << at;
        script().Tap(c.centre);
        Step(3);
        EXPECT_EQ(clicks, before + 1) << at;
    }
}

TEST_F(OrientedLayoutTest, APanelShownOrBuiltWhileTheCanvasIsTurnedTakesItsPlace) {
    Resize(1000, 600);
    int clicks = 0;
    // Built under a landscape canvas, and one built beside it then moved under the canvas.
    Button* built = MakeOrientedButton("built", clicks);
    GameObject* loose = CreateUIObject("loose", nullptr);
    static_cast<RectTransform&>(loose->transform()).Stretch();
    Button* moved = MakeOrientedButton("moved", clicks, &loose->transform());
    loose->transform().SetParent(&canvas_->transform(), false);
    // One hidden while the window turns, shown afterwards.
    Resize(540, 960);
    Button* hidden = MakeOrientedButton("hidden", clicks);
    hidden->gameObject().SetActive(false);
    Resize(1000, 600);
    hidden->gameObject().SetActive(true);
    ui_.UpdateLayout();
    const float s = 600.f / 720.f;
    for (Button* b : {built, moved, hidden}) {
        EXPECT_NEAR(static_cast<RectTransform&>(b->transform()).worldCenter().x, 1000.f - 200.f * s, 0.01f)
            << b->gameObject().name();
    }
    // Without a landscape layout the built one is its portrait self in both.
    auto* plain = Make("plain", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {200, 100})
                      .gameObject()
                      .AddComponent<OrientedLayout>();
    ui_.UpdateLayout();
    EXPECT_NEAR(static_cast<RectTransform&>(plain->transform()).worldCenter().y, 300.f + 300.f * s, 0.01f);
}

}  // namespace
