/*
 * Turns a UTF-8 string into textured glyph quads. The text is decoded to code points when it is
 * set, while layout waits until something asks for it: Layout() keeps one result and redoes it
 * after Invalidate() or when the canvas scale or the rectangle's size in pixels changes. Layout
 * works in screen pixels, and the measuring methods and Populate divide by the scale to return to
 * canvas units. Setters that affect glyph positions must call Invalidate().
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

// Setting the same text again keeps the layout. Moving the string in can replace the storage that
// Reserve() set aside; AssignText copies into it instead.
void Text::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    KeepRoom();
    DecodeUtf8(text_, codepoints_);
    Invalidate();
}

// Call after text_ has its new value: its byte count is an upper limit for the code points, so
// decoding then needs no further growth.
void Text::KeepRoom() {
    // A counter that gains a digit (a score, a timer) keeps using the same storage.
    if (codepoints_.capacity() < text_.size()) {
        codepoints_.reserve(std::max(text_.size(), kTextRoom));
    }
}

void Text::Reserve(std::size_t bytes) {
    text_.reserve(bytes);
    codepoints_.reserve(bytes);  // a code point takes at least one byte
}

void Text::AssignText(std::string_view text) {
    if (text == text_) {
        return;
    }
    if (text_.capacity() < text.size()) {
        text_.reserve(std::max(text.size(), kTextRoom));
    }
    text_.assign(text);
    KeepRoom();
    DecodeUtf8(text_, codepoints_);
    Invalidate();
}

std::shared_ptr<Font> Text::font() const {
    return font_ ? font_ : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    style_ = style;
    Invalidate();
}

void Text::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontal_ = mode;
    Invalidate();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    vertical_ = mode;
    Invalidate();
}

void Text::SetResizeTextForBestFit(bool on) {
    bestFit_ = on;
    Invalidate();
}

// The minimum may exceed the maximum here; Layout() puts the two in order.
void Text::SetResizeTextMinSize(int size) {
    minSize_ = std::max(size, 1);
    Invalidate();
}

void Text::SetResizeTextMaxSize(int size) {
    maxSize_ = std::max(size, 1);
    Invalidate();
}

// Leaves the layout valid, as the outline and shadow do not move glyphs; Populate reads their
// settings when it draws.
void Text::SetOutline(const Color& color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0.f);
}

void Text::SetShadow(const Color& color, const Vector2& offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadow_ = true;
}

// Screen pixels per canvas unit, or 1 without a canvas. The lower limit keeps later divisions by
// the scale finite.
float Text::PixelScale() const {
    const Canvas* c = canvas();
    return c ? std::max(c->scaleFactor(), 1e-3f) : 1.f;
}

// Returns a plain reference and holds no owner, so the default font has to be kept alive by Font.
Font& Text::UsedFont() const {
    return font_ ? *font_ : *Font::Default();
}

TextSettings Text::Settings(int pixelSize, float scale) const {
    TextSettings s;
    s.pixelSize = pixelSize;
    s.style = style_;
    s.alignment = alignment_;
    s.lineSpacing = lineSpacing_;
    s.wrap = horizontal_ == HorizontalWrapMode::Wrap;
    s.truncate = vertical_ == VerticalWrapMode::Truncate;
    if (const RectTransform* rt = rectTransform()) {
        Rect r = rt->rect();
        // Whole pixels also steady the cache: at scale 1, widths of 100.2 and 100.3 both become
        // 100 and cause no new layout.
        s.width = std::round(r.width * scale);
        s.height = std::round(r.height * scale);
    }
    return s;
}

const Text::Cache& Text::Layout() const {
    const float scale = PixelScale();
    // Only the width and height of this are used, to compare with the cached ones, so the size of
    // 1 is arbitrary.
    TextSettings probe = Settings(1, scale);
    if (cache_.valid && cache_.scale == scale && cache_.width == probe.width &&
        cache_.height == probe.height) {
        return cache_;
    }
    Font& font = UsedFont();
    auto toPixels = [&](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    int pixelSize = toPixels(fontSize_);
    if (bestFit_) {
        // The largest size that fits, searched between the two bounds.
        int lo = toPixels(std::min(minSize_, maxSize_));
        int hi = toPixels(std::max(minSize_, maxSize_));
        thread_local TextLayoutResult trial;  // kept: a best-fit search allocates nothing
        while (lo < hi) {
            // Rounds up so that `lo = mid` makes progress: with 10 and 11 left, rounding down
            // would try 10 for ever. If nothing fits, 10 to 40 goes through 25, 17, 13 and 11 and
            // ends at 10, which is used untested.
            int mid = (lo + hi + 1) / 2;
            TextSettings s = Settings(mid, scale);
            // Each trial has to measure the whole text, not a version cut to the rectangle.
            s.truncate = false;
            LayoutText(font, codepoints_, s, trial);
            if (trial.fits) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        pixelSize = lo;
    }
    // Truncation follows the component's setting again here. The returned reference is to cache_,
    // so the next new layout overwrites what it shows.
    LayoutText(font, codepoints_, Settings(pixelSize, scale), cache_.layout);
    cache_.valid = true;
    cache_.scale = scale;
    cache_.width = probe.width;
    cache_.height = probe.height;
    cache_.pixelSize = pixelSize;
    return cache_;
}

// Measures with fontSize_ even when best fit is on, and leaves the cache alone. A line of 300
// pixels at scale 1.5 gives 200 units.
float Text::preferredWidth() const {
    const float scale = PixelScale();
    TextSettings s = Settings(std::max(1, static_cast<int>(std::lround(fontSize_ * scale))), scale);
    s.wrap = false;
    s.truncate = false;
    thread_local TextLayoutResult r;  // kept between calls
    LayoutText(UsedFont(), codepoints_, s, r);
    return r.width / scale;
}

float Text::preferredHeight() const {
    const float scale = PixelScale();
    TextSettings s = Settings(std::max(1, static_cast<int>(std::lround(fontSize_ * scale))), scale);
    s.truncate = false;
    thread_local TextLayoutResult r;  // kept between calls
    LayoutText(UsedFont(), codepoints_, s, r);
    return r.height / scale;
}

// Converted back from whole pixels, so it can differ from fontSize_ without best fit: 28 at scale
// 0.1 is drawn with 3 pixels and reported as 30.
int Text::shownFontSize() const {
    const Cache& c = Layout();
    return static_cast<int>(std::lround(c.pixelSize / c.scale));
}

int Text::shownPixelSize() const {
    return Layout().pixelSize;
}

int Text::lineCount() const {
    return Layout().layout.lineCount;
}

void Text::Populate(UIMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt || codepoints_.empty()) {
        return;
    }
    const Cache& cache = Layout();
    Font& font = UsedFont();
    const Rect r = rt->rect();
    const float inv = 1.f / cache.scale;
    const Color fill = drawColor();
    mesh.SnapToPixels({r.x, r.yMax()});

    // Draws the glyphs once in one colour. Each pass uses the same laid-out positions, so shadow,
    // outline and fill line up; the texture is set again only when the glyph page changes.
    auto pass = [&](int outlinePx, const Color& color, const Vector2& offset) {
        const Texture2D* current = nullptr;
        for (const LaidGlyph& g : cache.layout.glyphs) {
            const GlyphQuad& q = font.Rasterize(g.cp, cache.pixelSize, style_, outlinePx);
            if (!q.page) {
                continue;
            }
            if (q.page != current) {
                mesh.SetTexture(q.page);
                current = q.page;
            }
            // Layout counts y down from the top edge, the rectangle counts it up. With the top at
            // 100, scale 2, baseline 40 and offsetY -30, the quad's top is at 100 - 10 / 2 = 95.
            Vector2 topLeft(r.x + (g.x + q.offsetX) * inv + offset.x,
                            r.yMax() - (g.baseline + q.offsetY) * inv + offset.y);
            Vector2 bottomRight(topLeft.x + q.width * inv, topLeft.y - q.height * inv);
            mesh.AddQuad({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y},
                         {q.uvTopLeft.x, q.uvBottomRight.y}, {q.uvBottomRight.x, q.uvTopLeft.y}, color);
        }
    };
    // Ties the colour to the text's own alpha, so outline and shadow fade out with it: 0.5 under a
    // text at 0.5 becomes 0.25.
    auto faded = [&](Color c) {
        c.a = std::clamp(c.a, 0.f, 1.f) * fill.a;
        return c;
    };
    // At least one pixel, so a thin outline survives a small scale: width 1 at scale 0.3 would
    // round to 0.
    const int outlinePx =
        hasOutline() ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * cache.scale))) : 0;
    // Back to front: shadow, outline, fill. The shadow takes the outline's width too, so it
    // matches the outlined shape.
    if (shadow_) {
        pass(outlinePx, faded(shadowColor_), shadowOffset_);
    }
    if (outlinePx > 0) {
        pass(outlinePx, faded(outlineColor_), Vector2(0.f));
    }
    pass(0, fill, Vector2(0.f));
}

}  // namespace engine::ui
