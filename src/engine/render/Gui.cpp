/*
 * Records rectangles, text and textured quads as a vertex list plus draw commands, and works out
 * button clicks from the pointer state. The public drawing calls end in Use, which picks or opens
 * a command for a texture, followed by Quad, which appends vertices to that command. SetPointer
 * gathers press and release edges during a frame, Button reads them, and EndFrame drops them
 * together with the list. EndFrame must therefore come after both the GUI calls and the drawing of
 * the list. All state is static and unlocked, so calls belong on one thread.
 */
#include "engine/render/Gui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/RenderTexture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// The bitmap font's capitals are 7 units tall; a font size is about 1.4 capital heights.
constexpr float kFontUnitsPerPixel = 10.f;
constexpr float kFontLineUnits = 12.f;

std::uint8_t Byte(float v) {
    // Adding 0.5 before truncation rounds to the nearest step: 0.55 becomes 140.25, then 140.
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

Color Tint(const Color& c) {
    return Color(c.r * GUI::color.r, c.g * GUI::color.g, c.b * GUI::color.b, c.a * GUI::color.a);
}

// stb's font wants a writable, NUL-terminated string.
std::array<char, 1024>& TextBuffer(std::string_view text) {
    // The buffer is shared by all callers, so a result holds just until the next call. Text beyond
    // 1023 bytes is cut.
    static std::array<char, 1024> buffer;
    std::size_t n = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.data(), n, buffer.data());
    buffer[n] = '\0';
    return buffer;
}

// Matches the 16-byte vertex that stb_easy_font writes, three floats and four colour bytes;
// changing the layout would misread its output.
struct FontQuadVertex {
    float x, y, z;
    std::uint8_t color[4];
};

}  // namespace

// The default styles are returned by mutable reference, so an edit changes all later calls that
// pass no style.
GUIStyle& GUI::boxStyle() {
    static GUIStyle style{14.f, Color::White(), Color(0.f, 0.f, 0.f, 0.55f), TextAnchor::UpperCenter, 4.f};
    return style;
}

GUIStyle& GUI::labelStyle() {
    static GUIStyle style{14.f, Color::White(), Color::Clear(), TextAnchor::UpperLeft, 2.f};
    return style;
}

GUIStyle& GUI::buttonStyle() {
    static GUIStyle style{14.f, Color::White(), Color(0.22f, 0.24f, 0.28f, 0.9f), TextAnchor::MiddleCenter,
                          4.f};
    return style;
}

void GUI::Use(unsigned texture) {
    auto first = static_cast<std::uint32_t>(vertices_.size());
    // Consecutive quads with the same texture share one command, so a panel of boxes and labels
    // stays one batch until a texture interrupts it.
    if (commands_.empty() || commands_.back().texture != texture) {
        commands_.push_back({texture, first, 0});
    }
}

// Appends two triangles that share the diagonal from (x0, y0) to (x1, y1). Use must have run
// first, because the count goes to the last command.
void GUI::Quad(float x0, float y0, float x1, float y1, const Color& c, float u0, float v0, float u1,
               float v1) {
    std::uint8_t r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a);
    const detail::GuiVertex quad[6] = {{x0, y0, u0, v0, r, g, b, a}, {x1, y0, u1, v0, r, g, b, a},
                                       {x1, y1, u1, v1, r, g, b, a}, {x0, y0, u0, v0, r, g, b, a},
                                       {x1, y1, u1, v1, r, g, b, a}, {x0, y1, u0, v1, r, g, b, a}};
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
    commands_.back().count += 6;
}

float GUI::TextWidth(std::string_view text, float fontSize) {
    // Font units scale by fontSize / 10, so text 50 units wide at size 14 measures 70 pixels.
    return stb_easy_font_width(TextBuffer(text).data()) * fontSize / kFontUnitsPerPixel;
}

void GUI::Text(const Rect& r, std::string_view text, const GUIStyle& style) {
    if (text.empty()) {
        return;
    }
    // Allocated once and reused, with room for 4096 glyph quads; stb stops writing when the space
    // is full.
    static std::vector<FontQuadVertex> quads(4 * 4096);
    auto& buffer = TextBuffer(text);
    int count = stb_easy_font_print(0.f, 0.f, buffer.data(), nullptr, quads.data(),
                                    static_cast<int>(quads.size() * sizeof(FontQuadVertex)));
    float scale = style.fontSize / kFontUnitsPerPixel;
    float width = stb_easy_font_width(buffer.data()) * scale;
    float height = stb_easy_font_height(buffer.data()) * scale;
    float x = r.x + style.padding;
    float y = r.y + style.padding;
    if (style.alignment == TextAnchor::UpperCenter || style.alignment == TextAnchor::MiddleCenter) {
        x = r.x + (r.width - width) * 0.5f;
    }
    if (style.alignment == TextAnchor::MiddleLeft || style.alignment == TextAnchor::MiddleCenter) {
        y = r.y + (r.height - std::min(height, kFontLineUnits * scale)) * 0.5f + scale;
    }
    x = std::round(x);
    y = std::round(y);
    Color c = Tint(style.textColor);
    Use(0);
    for (int q = 0; q < count; ++q) {
        const FontQuadVertex* v = &quads[q * 4];
        // Corners 0 and 2 of an stb quad are opposite, which is enough to rebuild the rectangle.
        Quad(x + v[0].x * scale, y + v[0].y * scale, x + v[2].x * scale, y + v[2].y * scale, c);
    }
}

void GUI::DrawRect(const Rect& r, const Color& c) {
    if (!recording_) {
        return;
    }
    Use(0);
    Quad(r.x, r.y, r.xMax(), r.yMax(), Tint(c));
}

void GUI::DrawTexture(const Rect& r, const RenderTexture& texture) {
    // Texture 0 means solid colour in a command, so a target without a texture is skipped, not
    // drawn as a plain block.
    if (!recording_ || texture.colorTexture() == 0) {
        return;
    }
    // Render textures are stored bottom-up.
    Use(texture.colorTexture());
    Quad(r.x, r.y, r.xMax(), r.yMax(), Tint(Color::White()), 0.f, 1.f, 1.f, 0.f);
}

void GUI::Box(const Rect& r, std::string_view text) {
    Box(r, text, boxStyle());
}

void GUI::Box(const Rect& r, std::string_view text, const GUIStyle& style) {
    if (!recording_) {
        return;
    }
    DrawRect(r, style.background);
    Text(r, text, style);
}

void GUI::Label(const Rect& r, std::string_view text) {
    Label(r, text, labelStyle());
}

void GUI::Label(const Rect& r, std::string_view text, const GUIStyle& style) {
    if (!recording_) {
        return;
    }
    if (style.background.a > 0.f) {
        DrawRect(r, style.background);
    }
    Text(r, text, style);
}

bool GUI::Button(const Rect& r, std::string_view text) {
    return Button(r, text, buttonStyle());
}

bool GUI::Button(const Rect& r, std::string_view text, const GUIStyle& style) {
    bool hover = r.Contains(pointerX_, pointerY_);
    // Worked out even when recording is off, so scripted input can click buttons headless. Both
    // the press point and the release point must lie inside, so dragging on or off the button does
    // not count.
    bool clicked = releasedThisFrame_ && hover && r.Contains(pressX_, pressY_);
    if (recording_) {
        Color bg = style.background;
        if (hover && pointerDown_ && r.Contains(pressX_, pressY_)) {
            bg = Color::Lerp(bg, Color::Black().WithAlpha(bg.a), 0.35f);
        } else if (hover) {
            bg = Color::Lerp(bg, Color::White().WithAlpha(bg.a), 0.15f);
        }
        DrawRect(r, bg);
        Text(r, text, style);
    }
    return clicked;
}

void GUI::SetPointer(float x, float y, bool down) {
    pointerX_ = x;
    pointerY_ = y;
    // The press point is stored on the change from up to down and stays put while the button is
    // held, so Button can tell where a drag began.
    if (down && !pointerDown_) {
        pressedThisFrame_ = true;
        pressX_ = x;
        pressY_ = y;
    } else if (!down && pointerDown_) {
        // The flag stays set until EndFrame, so a further pointer update in the same frame does
        // not lose the click.
        releasedThisFrame_ = true;
    }
    pointerDown_ = down;
}

// The pointer position, button state and press point survive, so a press can be released in a
// later frame.
void GUI::EndFrame() {
    vertices_.clear();
    commands_.clear();
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
}

}  // namespace engine
