/*
 * Checks where UI rectangles land on the screen for given anchors, pivots, offsets and sizes. The
 * fixture supplies the canvas and builds the elements; tests then resize the screen, change a
 * parent or write a position, and compare world rectangles with hand-worked numbers. Those numbers
 * assume a 720 x 1280 screen at scale 1 until Resize is called. The last test covers a canvas
 * placed in the world, which keeps its own transform and goes to a separate draw list.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

// Here x and y are the lower-left corner, with y growing upwards.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}

class CanvasLayoutTest : public UiFixture {};

TEST_F(CanvasLayoutTest, AnchoredCornersAndCentresAtThreeScreenSizes) {
    // 100 x 100 boxes 20 units in from each corner, a centred 200 x 100 box and a panel that
    // fills the screen inside a 10-unit margin.
    RectTransform& topLeft = Make("tl", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 100});
    // Each corner box has its pivot on the same corner as its anchor, so the offset runs from
    // screen corner to box corner, and is negative where inwards means left or down.
    RectTransform& topRight = Make("tr", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100});
    RectTransform& bottomLeft = Make("bl", {0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 100});
    RectTransform& bottomRight = Make("br", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 100});
    RectTransform& centre = Make("c", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // With anchors spanning the whole screen, the size is added to that span: 720 - 20 leaves 700
    // wide, 10 free on each side.
    RectTransform& panel = Make("panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});

    struct Case {
        int w, h;
        float scale;  // the whole reference fits: 720 x 1280 upright, 1024 x 720 wider than tall
    };
    // The smaller of the two ratios wins. For 800 x 600 that is min(800 / 1024, 600 / 720) =
    // 0.78125; for 600 x 800 it is min(600 / 720, 800 / 1280) = 0.625.
    for (Case c :
         {Case{720, 1280, 1.f}, Case{540, 960, 0.75f}, Case{1280, 720, 1.f}, Case{1000, 600, 0.8333333f},
          Case{800, 600, 0.78125f}, Case{600, 800, 0.625f}, Case{2400, 600, 0.8333333f}}) {
        Resize(c.w, c.h);
        const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
        const float s = c.scale;
        const float W = static_cast<float>(c.w);
        const float H = static_cast<float>(c.h);
        EXPECT_NEAR(canvas_->scaleFactor(), s, 1e-5f) << at;
        // The top edge is 20 units below the screen's and the box is 100 high, so its bottom lies
        // 120 scaled units down from H.
        ExpectRect(topLeft.worldRect(), 20 * s, H - 120 * s, 100 * s, 100 * s, "top-left " + at);
        ExpectRect(topRight.worldRect(), W - 120 * s, H - 120 * s, 100 * s, 100 * s, "top-right " + at);
        ExpectRect(bottomLeft.worldRect(), 20 * s, 20 * s, 100 * s, 100 * s, "bottom-left " + at);
        ExpectRect(bottomRight.worldRect(), W - 120 * s, 20 * s, 100 * s, 100 * s, "bottom-right " + at);
        ExpectRect(centre.worldRect(), W / 2 - 100 * s, H / 2 - 50 * s, 200 * s, 100 * s, "centre " + at);
        ExpectRect(panel.worldRect(), 10 * s, 10 * s, W - 20 * s, H - 20 * s, "panel " + at);
        // A UI object's world position is its screen position.
        EXPECT_NEAR(centre.position().x, W / 2, 0.01f) << at;
        EXPECT_NEAR(centre.position().y, H / 2, 0.01f) << at;
    }
}

TEST_F(CanvasLayoutTest, ChildrenFollowTheirParentsRectangle) {
    RectTransform& panel = Make("panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    RectTransform& badge = Make("badge", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 40}, &panel);
    // The panel's right edge is at 560 and its bottom at 490. The badge ends 10 inside that, at
    // 550, and is 50 wide, so it starts at x = 500, y = 500.
    ExpectRect(badge.worldRect(), 360 + 200 - 60, 640 - 150 + 10, 50, 40, "badge");

    // Growing the parent carries the bottom-right anchored child with it.
    panel.SetSizeDelta({600, 300});
    // The panel grows about its centre, so 200 more width moves its right edge, and the badge, by
    // only 100.
    ExpectRect(badge.worldRect(), 360 + 300 - 60, 640 - 150 + 10, 50, 40, "badge after resize");
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, 10));
}

TEST_F(CanvasLayoutTest, PositionsWrittenDirectlyUpdateTheAnchoredPosition) {
    RectTransform& box = Make("box", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    box.SetPosition({300, 400, 0});
    EXPECT_NEAR(box.anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(box.anchoredPosition().y, 400, 1e-3f);
    // Still holds after the screen changes: the anchored position is what is kept.
    Resize(540, 960);
    // The scale is now 540 / 720 = 0.75, so 300 and 400 units become 225 and 300 pixels.
    EXPECT_NEAR(box.position().x, 225, 1e-3f);
    EXPECT_NEAR(box.position().y, 300, 1e-3f);
}

TEST_F(CanvasLayoutTest, ParentingWithoutKeepingTheWorldPoseKeepsTheLayout) {
    // As a template is built away from the canvas and then put under it.
    GameObject* go = GameObject::Create("panel");
    auto* rt = go->UseTransform<RectTransform>();
    rt->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {300, 80});
    // Passing false keeps the layout numbers and applies them to the new parent: top centre of the
    // canvas, 40 down.
    rt->SetParent(&canvas_->transform(), false);
    ExpectRect(rt->worldRect(), 360 - 150, 1280 - 40 - 80, 300, 80, "panel");

    // Keeping the world pose keeps the screen rectangle instead.
    RectTransform& other = Make("other", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // The new parent is a 10 x 10 box in the corner, so keeping the old layout numbers here would
    // move the panel.
    rt->SetParent(&other, true);
    ExpectRect(rt->worldRect(), 360 - 150, 1280 - 40 - 80, 300, 80, "panel under other");
}

TEST_F(CanvasLayoutTest, MatchWidthOrHeightBlendsTheRatios) {
    // The width ratio is 1440 / 720 = 2 and the height ratio 1280 / 1280 = 1; a match of 0 takes
    // the first, 1 the second.
    EXPECT_NEAR(Canvas::ScaleFor(CanvasScaleMode::MatchWidthOrHeight, {720, 1280}, 0.f, 1.f, 1440, 1280), 2.f,
                1e-5f);
    EXPECT_NEAR(Canvas::ScaleFor(CanvasScaleMode::MatchWidthOrHeight, {720, 1280}, 1.f, 1.f, 1440, 1280), 1.f,
                1e-5f);
    // Halfway is the geometric mean, sqrt(2 * 1), about 1.414, not the average 1.5.
    EXPECT_NEAR(Canvas::ScaleFor(CanvasScaleMode::MatchWidthOrHeight, {720, 1280}, 0.5f, 1.f, 1440, 1280),
                std::sqrt(2.f), 1e-5f);
    // Expand takes the smaller of 1.5 and 1.875 and ignores the match value, which would otherwise
    // give about 1.68.
    EXPECT_NEAR(Canvas::ScaleFor(CanvasScaleMode::Expand, {720, 1280}, 0.5f, 1.f, 1080, 2400), 1.5f, 1e-5f);
}

}  // namespace

namespace {

class WorldCanvasTest : public UiFixture {};

TEST_F(WorldCanvasTest, AWorldSpaceCanvasKeepsItsTransformAndDrawsApart) {
    Canvas* world = Canvas::Create("Marker");
    world->SetRenderMode(CanvasRenderMode::WorldSpace);
    auto& rt = world->rectTransform();
    rt.SetSizeDelta({2, 2});
    rt.SetPosition({10, 0.2f, 5});
    // The turn about x lays the rectangle's height along the depth axis, so every vertex shares y
    // = 0.2.
    rt.SetLocalEulerAngles({90, 0, 0});  // lying on the ground
    rt.gameObject().AddComponent<Image>();
    Make("hud", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50}).gameObject().AddComponent<Image>();
    ui_.BuildDrawLists();
    EXPECT_EQ(world->scaleFactor(), 1.f);
    EXPECT_NEAR(rt.position().x, 10, 1e-4f);
    // An image here is one quad of four vertices, so four in each list shows that neither canvas
    // leaked into the other's.
    ASSERT_EQ(ui_.worldDrawList().vertices.size(), 4u);
    ASSERT_EQ(ui_.screenDrawList().vertices.size(), 4u);
    for (const UIVertex& v : ui_.worldDrawList().vertices) {
        EXPECT_NEAR(v.position.y, 0.2f, 1e-4f);
    }
    // World-space canvases take no pointer events.
    EXPECT_FALSE(ui_.eventSystem().IsScreenPointOverUI({10, 0.2f}));
    // The hud image covers 100 to 150 on both axes, so this point is inside it.
    EXPECT_TRUE(ui_.eventSystem().IsScreenPointOverUI({120, 120}));
}

}  // namespace
