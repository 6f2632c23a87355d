/*
 * Checks text at several depths: which characters the default font can draw, what a Text component
 * reports about its own layout, and which vertices and pixels come out in the end. MakeText puts a
 * Text on the fixture's canvas, and a test then asks the component directly or calls
 * BuildDrawLists and inspects the screen list. That list shows the text as it was at the call, so
 * a test that changes alignment or effects builds it again before looking. The UTF-8 test at the
 * end needs no application and calls the decoder alone.
 */
#include <gtest/gtest.h>

#include "SoftwareRaster.h"
#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

const char* const kKorean = "좀비를 피해 생존자를 구하세요";
const char* const kJapanese = "ゾンビから逃げて生存者を助けよう";

class TextTest : public UiFixture {
  protected:
    // Anchors and pivot are all zero, so (50, 600) is the lower left corner of the box with y
    // running up. On the fixture's 720 x 1280 screen a unit is one pixel, which is why the tests
    // can add these numbers to vertex positions directly.
    Text* MakeText(const std::string& s, Vector2 size, int fontSize = 32) {
        RectTransform& rt = Make("text", {0, 0}, {0, 0}, {0, 0}, {50, 600}, size);
        auto* t = rt.gameObject().AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(fontSize);
        return t;
    }
};

TEST_F(TextTest, KoreanAndJapaneseHaveRealGlyphsAndWidth) {
    auto font = Font::Default();
    ASSERT_TRUE(font->valid());
    ASSERT_TRUE(font->hasCjk()) << "Noto Sans CJK (fonts-noto-cjk) is needed for these texts";
    for (const char* s : {kKorean, kJapanese, "简体中文", "繁體中文", "Horde Runner"}) {
        EXPECT_GT(font->MeasureWidth(s, 32), 100) << s;
        std::vector<char32_t> cps;
        DecodeUtf8(s, cps);
        for (char32_t cp : cps) {
            // A space is exempt because it needs no visible glyph; the message prints the code
            // point in hex to name the one that failed.
            EXPECT_TRUE(cp == ' ' || font->HasGlyph(cp))
                << s << " U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
    EXPECT_GT(MakeText(kKorean, {2000, 100})->preferredWidth(), 0.f);
    EXPECT_GT(MakeText(kJapanese, {2000, 100})->preferredWidth(), 0.f);
}

TEST_F(TextTest, GlyphsRenderAsShapesNotBoxes) {
    // A missing character draws the font's box; real glyphs ink different pixels.
    auto font = Font::Default();
    // U+E000 lies in Unicode's private use area, so it stands here for a character the font does
    // not have.
    const GlyphQuad& box = font->Rasterize(0xE000, 48, FontStyle::Normal);
    const GlyphQuad han = font->Rasterize(U'한', 48, FontStyle::Normal);
    const GlyphQuad kana = font->Rasterize(U'ゾ', 48, FontStyle::Normal);
    ASSERT_NE(han.page, nullptr);
    ASSERT_NE(kana.page, nullptr);
    auto differs = [&](const GlyphQuad& a, const GlyphQuad& b) {
        return a.width != b.width || a.height != b.height || a.offsetX != b.offsetX || a.offsetY != b.offsetY;
    };
    // A null page means the missing character draws nothing, so there is no box to confuse with a
    // real glyph.
    EXPECT_TRUE(box.page == nullptr || differs(han, box));
    EXPECT_TRUE(box.page == nullptr || differs(kana, box));

    Text* t = MakeText(kKorean, {640, 80});
    ui_.BuildDrawLists();
    auto picture = engine::ui::testing::Rasterize(ui_.screenDrawList(), 720, 1280);
    int ink = engine::ui::testing::CountInk(*picture, {50, 600, 640, 80});
    // The box holds 640 x 80 = 51200 pixels, and the ink has to fall between 1500 and 25600 of
    // them.
    EXPECT_GT(ink, 1500);
    EXPECT_LT(ink, 640 * 80 / 2);  // strokes, not filled boxes
    EXPECT_EQ(t->lineCount(), 1);
}

TEST_F(TextTest, WrappingLineBreaksAndTruncation) {
    Text* t = MakeText("one two three four five six seven eight nine ten", {200, 1000});
    EXPECT_GT(t->lineCount(), 2);
    // Wrapped lines stay inside the box.
    ui_.BuildDrawLists();
    for (const UIVertex& v : ui_.screenDrawList().vertices) {
        // The right edge is 50 + 200 = 250, with one unit of slack.
        EXPECT_LE(v.position.x, 50 + 200 + 1);
    }
    t->SetText("first\nsecond");
    EXPECT_EQ(t->lineCount(), 2);
    // Japanese wraps between characters, with no spaces.
    t->SetText(kJapanese);
    EXPECT_GT(t->lineCount(), 2);

    // A box one line high shows the first line only.
    Text* one = MakeText("first\nsecond\nthird", {300, 50});
    // At size 32 a second line does not fit into 50 units, so lineCount reports the lines shown
    // and not the three in the string.
    EXPECT_EQ(one->lineCount(), 1);
    one->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(one->lineCount(), 3);
    one->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    one->SetText("a long line that runs past the edge of the box");
    // With horizontal overflow the text no longer wraps, so it stays one line although it is wider
    // than the 300 unit box.
    EXPECT_EQ(one->lineCount(), 1);
    EXPECT_GT(one->preferredWidth(), 300.f);
}

TEST_F(TextTest, BestFitShrinksToTheBox) {
    Text* t = MakeText("A sentence that is far too long for a small box at a large size", {300, 120}, 60);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(10);
    t->SetResizeTextMaxSize(60);
    int size = t->shownFontSize();
    EXPECT_LT(size, 40);
    EXPECT_GE(size, 10);
    // Short text keeps the largest size.
    t->SetText("Go");
    // The size is worked out again for the new text; a size kept from the long sentence would be
    // below 40.
    EXPECT_EQ(t->shownFontSize(), 60);
}

TEST_F(TextTest, AlignmentPlacesTheLine) {
    Text* t = MakeText("Centre", {600, 200});
    t->SetAlignment(TextAlignment::MiddleCenter);
    ui_.BuildDrawLists();
    // The bounds start inside out so that the first vertex replaces both. If nothing were drawn
    // the midpoint would come out as 0 and fail against 350.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const UIVertex& v : ui_.screenDrawList().vertices) {
        lo = glm::min(lo, Vector2(v.position));
        hi = glm::max(hi, Vector2(v.position));
    }
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 50 + 300, 4.f);
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 600 + 100, 12.f);

    t->SetAlignment(TextAlignment::LowerRight);
    ui_.BuildDrawLists();
    // Only the right edge is checked next, so only the maximum starts over; keeping the old one
    // could hide a line that did not move.
    hi = Vector2(-1e9f);
    for (const UIVertex& v : ui_.screenDrawList().vertices) {
        hi = glm::max(hi, Vector2(v.position));
    }
    EXPECT_NEAR(hi.x, 50 + 600, 4.f);
}

TEST_F(TextTest, OutlineAndShadowDrawUnderTheLetters) {
    Text* t = MakeText("Outline", {400, 80});
    ui_.BuildDrawLists();
    const std::size_t plain = ui_.screenDrawList().vertices.size();
    t->SetOutline(Color::Black(), 2);
    t->SetShadow(Color(0, 0, 0, 0.5f), {2, -2});
    ui_.BuildDrawLists();
    // Outline and shadow together add two more sets of the letters' vertices to the plain one.
    EXPECT_EQ(ui_.screenDrawList().vertices.size(), plain * 3);
    // The letters come last, in the text's colour.
    EXPECT_EQ(ui_.screenDrawList().vertices.back().r, 255);
    EXPECT_EQ(ui_.screenDrawList().vertices.front().r, 0);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    std::vector<char32_t> out;
    // C3 A9 is a whole two-byte character, while E2 82 is a three-byte one cut short and gives one
    // replacement for each of its two bytes.
    DecodeUtf8("a\xC3\xA9\xE2\x82", out);
    EXPECT_EQ(out, (std::vector<char32_t>{U'a', U'é', 0xFFFD, 0xFFFD}));
    // F0 9F 98 80 is a valid four-byte character; C0 AF is an overlong form, which UTF-8 forbids.
    // The same vector is passed again, so the expected value also shows that decoding replaces the
    // old contents.
    DecodeUtf8("\xF0\x9F\x98\x80\xC0\xAF", out);
    EXPECT_EQ(out, (std::vector<char32_t>{0x1F600, 0xFFFD, 0xFFFD}));
}

}  // namespace
