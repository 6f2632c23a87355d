#pragma once
// A font for UI text: a list of faces tried in order for each character (the default is Noto
// Sans CJK for Korean, Japanese and Chinese with Latin, then DejaVu Sans), metrics and
// advances at any pixel size, and glyph bitmaps rasterised on first use into a shared atlas
// (CPU images the renderer uploads). Without Noto Sans CJK the default font is DejaVu Sans
// alone, with one warning; without any font file texts measure zero and draw nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Texture2D.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold };

struct FontFaceFile {
    std::string path;
    int index = 0;         // face inside a collection (.ttc)
    std::string boldPath;  // empty: the regular face is used for bold
    int boldIndex = 0;
};

// A glyph's bitmap in an atlas page.
struct GlyphQuad {
    const Texture2D* page = nullptr;  // null: nothing to draw (space, missing font)
    int offsetX = 0;                  // bitmap's top-left from the pen on the baseline, y down
    int offsetY = 0;
    int width = 0;
    int height = 0;
    Vector2 uvTopLeft{0.f};
    Vector2 uvBottomRight{0.f};
};

class Font {
  public:
    // Shared by every text that names no font.
    static std::shared_ptr<Font> Default();
    // Faces that cannot be opened are skipped (logged); none at all gives an invalid font.
    static std::shared_ptr<Font> FromFiles(const std::vector<FontFaceFile>& faces, std::string name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const;
    bool valid() const;
    // Whether the CJK faces were found (false: the Latin fallback only).
    bool hasCjk() const;

    // Metrics of the first face at a pixel size.
    int ascent(int pixelSize, FontStyle style = FontStyle::Normal);
    int lineHeight(int pixelSize, FontStyle style = FontStyle::Normal);
    // Horizontal advance of a character in pixels.
    int Advance(char32_t cp, int pixelSize, FontStyle style = FontStyle::Normal);
    // Whether some face has a real glyph for it (not the missing-glyph box).
    bool HasGlyph(char32_t cp);
    // Width of a single line of UTF-8 text in pixels (no wrapping).
    int MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal);

    // The glyph's bitmap, drawn on first use; `outline` > 0 gives the outline's bitmap.
    const GlyphQuad& Rasterize(char32_t cp, int pixelSize, FontStyle style, int outline = 0);
    const std::vector<std::shared_ptr<Texture2D>>& atlasPages() const;

  private:
    struct Impl;
    Font();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
