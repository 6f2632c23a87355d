/*
 * Tests the geometry and colours an image puts into the draw list. Each test sets up an image,
 * rebuilds the lists and then judges the result in one of three ways: by the area and bounds of
 * the triangles, by reading vertices and index counts directly, or by rasterizing the list and
 * looking at pixels. The lists do not follow later changes by themselves, so BuildDrawLists has to
 * run after the last setter and before any of these readings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoftwareRaster.h"
#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

struct Extent {
    float area = 0.f;
    Rect bounds;
};

// Area and bounds of what the list draws, from its triangles.
Extent Measure(const UIDrawList& list) {
    // Triangle areas are summed, so overlapping triangles would count twice and show up as too
    // large an area. An empty list leaves the bounds inverted at their starting values, so they
    // mean something only when the area is above zero.
    Extent e;
    Vector2 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        Vector2 a(list.vertices[list.indices[i]].position);
        Vector2 b(list.vertices[list.indices[i + 1]].position);
        Vector2 c(list.vertices[list.indices[i + 2]].position);
        // Half the cross product of two edges. The absolute value makes the winding of the
        // triangle irrelevant.
        e.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        for (const Vector2& p : {a, b, c}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    e.bounds = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return e;
}

class ImageTest : public UiFixture {
  protected:
    // A 200 x 100 image with its bottom-left corner at (100, 100).
    Image* MakeImage() {
        RectTransform& rt = Make("img", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
        return rt.gameObject().AddComponent<Image>();
    }
};

TEST_F(ImageTest, FillMethodsDrawTheFilledPart) {
    Image* image = MakeImage();
    image->SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;  // fraction of the rectangle
        Rect bounds;
    };
    // The image spans x 100 to 300 and y 100 to 200, with its centre at (200, 150). The radial
    // amounts are whole quarter turns, for which the share of the angle equals the share of the
    // area. Three quarters clockwise from the right leaves out only the top-right quarter, so its
    // bounds are the full rectangle and the area alone shows the gap.
    const Case cases[] = {
        {FillMethod::Horizontal, Image::Left, true, 0.25f, 0.25f, {100, 100, 50, 100}},
        {FillMethod::Horizontal, Image::Right, true, 0.5f, 0.5f, {200, 100, 100, 100}},
        {FillMethod::Vertical, Image::Bottom, true, 0.3f, 0.3f, {100, 100, 200, 30}},
        {FillMethod::Vertical, Image::Top, true, 1.f, 1.f, {100, 100, 200, 100}},
        // From the top, clockwise a quarter turn: the top-right quarter.
        {FillMethod::Radial360, Image::RadialTop, true, 0.25f, 0.25f, {200, 150, 100, 50}},
        // From the bottom, counter-clockwise half a turn: the right half.
        {FillMethod::Radial360, Image::RadialBottom, false, 0.5f, 0.5f, {200, 100, 100, 100}},
        {FillMethod::Radial360, Image::RadialRight, true, 0.75f, 0.75f, {100, 100, 200, 100}},
        {FillMethod::Radial360, Image::RadialLeft, true, 0.f, 0.f, {}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        ui_.BuildDrawLists();
        Extent e = Measure(ui_.screenDrawList());
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                                 std::to_string(c.origin) + " amount " + std::to_string(c.amount);
        EXPECT_NEAR(e.area, c.area * 200 * 100, 1.f) << what;
        // The case with amount 0 draws nothing and has no bounds to compare.
        if (c.area > 0.f) {
            EXPECT_NEAR(e.bounds.x, c.bounds.x, 0.01f) << what;
            EXPECT_NEAR(e.bounds.y, c.bounds.y, 0.01f) << what;
            EXPECT_NEAR(e.bounds.width, c.bounds.width, 0.01f) << what;
            EXPECT_NEAR(e.bounds.height, c.bounds.height, 0.01f) << what;
        }
    }
    // Amounts are clamped.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.f);
}

TEST_F(ImageTest, RadialFillCoversTheRightPixels) {
    Image* image = MakeImage();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    // The direction is left at its default, which the pixels below require to be clockwise.
    image->SetFillOrigin(Image::RadialTop);
    image->SetFillAmount(0.625f);  // top, right, bottom, and half the lower-left quarter
    ui_.BuildDrawLists();
    auto picture = engine::ui::testing::Rasterize(ui_.screenDrawList(), 720, 1280);
    // The sampled boxes hold 80 x 30 = 2400 pixels and stay 10 away from the centre lines, so
    // pixels on the edge of the fill do not matter.
    EXPECT_GT(engine::ui::testing::CountInk(*picture, {210, 160, 80, 30}), 2000);  // upper right
    EXPECT_GT(engine::ui::testing::CountInk(*picture, {210, 110, 80, 30}), 2000);  // lower right
    EXPECT_EQ(engine::ui::testing::CountInk(*picture, {110, 160, 80, 30}), 0);     // upper left
}

TEST_F(ImageTest, NineSliceKeepsTheCornersAndClampsThem) {
    Image* image = MakeImage();
    auto sprite = ShapeSprites::Get(SpriteShape::RoundedRect, 64);  // 24-pixel borders
    ASSERT_TRUE(sprite->hasBorder());
    image->SetSprite(sprite);
    image->SetType(ImageType::Sliced);
    ui_.BuildDrawLists();
    const UIDrawList& list = ui_.screenDrawList();
    // Three columns by three rows of quads, six indices each.
    ASSERT_EQ(list.indices.size(), 9u * 6u);
    // The first quad is the bottom-left corner at its pixel size.
    Extent corner =
        Measure(UIDrawList{{list.vertices.begin(), list.vertices.begin() + 4}, {0, 1, 2, 2, 3, 0}, {}});
    EXPECT_NEAR(corner.bounds.width, 24, 1e-3f);
    EXPECT_NEAR(corner.bounds.height, 24, 1e-3f);
    EXPECT_NEAR(Measure(list).area, 200 * 100, 1.f);

    // Narrower than both borders: they shrink to share the width.
    static_cast<RectTransform&>(image->transform()).SetSizeDelta({30, 100});
    // This drops just the middle cell of the nine. The cells above and below it vanish for another
    // reason: two 24-pixel borders do not fit into 30, so each shrinks to 15 and the middle column
    // has no width. Two columns of three cells remain.
    image->SetFillCenter(false);
    ui_.BuildDrawLists();
    const UIDrawList& narrow = ui_.screenDrawList();
    EXPECT_NEAR(Measure(narrow).bounds.width, 30, 1e-3f);
    EXPECT_EQ(narrow.indices.size(), 6u * 6u);  // no middle column left
}

TEST_F(ImageTest, ColoursClampAndTintMultiply) {
    Image* image = MakeImage();
    image->SetColor(Color(225, 255, 255, 0.2f));
    EXPECT_EQ(image->drawColor(), Color(1, 1, 1, 0.2f));
    image->SetColor(Color(225, 255, 255, 255));
    image->SetTint(Color(0.5f, 0.5f, 0.5f, 1));
    // The colour is clamped before the tint is applied. The other way round, 225 * 0.5 would clamp
    // to 1 and the tint would be lost.
    EXPECT_EQ(image->drawColor(), Color(0.5f, 0.5f, 0.5f, 1));
    ui_.BuildDrawLists();
    // 0.5 * 255 = 127.5 is rounded up, not cut to 127.
    EXPECT_EQ(ui_.screenDrawList().vertices[0].r, 128);
    EXPECT_EQ(ui_.screenDrawList().vertices[0].a, 255);
}

TEST_F(ImageTest, DrawingFollowsTheHierarchyAndSkipsInactiveObjects) {
    RectTransform& back = Make("back", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    auto* backImage = back.gameObject().AddComponent<Image>();
    backImage->SetColor(Color(1, 0, 0));
    RectTransform& front = Make("front", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, &back);
    front.gameObject().AddComponent<Image>()->SetColor(Color(0, 1, 0));
    ui_.BuildDrawLists();
    auto picture = engine::ui::testing::Rasterize(ui_.screenDrawList(), 720, 1280);
    // Picture rows run downwards, so a height of about 50 on the screen is found near row 1230.
    // Parent and child cover the same square, and the child has to be drawn later to win.
    EXPECT_EQ(picture->GetPixel(50, 1280 - 50), Color(0, 1, 0, 1));
    front.gameObject().SetActive(false);
    ui_.BuildDrawLists();
    picture = engine::ui::testing::Rasterize(ui_.screenDrawList(), 720, 1280);
    EXPECT_EQ(picture->GetPixel(50, 1280 - 50), Color(1, 0, 0, 1));
}

}  // namespace
