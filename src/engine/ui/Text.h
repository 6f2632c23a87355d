#pragma once
// UTF-8 text over the rectangle, in any of the game's languages: font size in canvas units
// (drawn at the canvas's pixel scale, so it stays sharp), style, colour, alignment, line
// spacing, wrapping and truncation, best fit (the largest size between the minimum and maximum
// at which the text fits), and an optional outline and drop shadow.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The same, copying into the text's own storage (no allocation once it has the room).
    void AssignText(std::string_view text);
    // Room for a text of `bytes` bytes, so assigning one later allocates nothing.
    void Reserve(std::size_t bytes);
    static constexpr std::size_t kTextRoom = 32;

    // Null means the default font.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return minSize_; }
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    // Outline width and shadow offset are in canvas units; a width of 0 turns it off.
    void SetOutline(const Color& color, float width);
    bool hasOutline() const { return outlineWidth_ > 0.f; }
    const Color& outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetShadow(const Color& color, const Vector2& offset);
    void ClearShadow() { shadow_ = false; }
    bool hasShadow() const { return shadow_; }

    // In canvas units: the width of the longest line without wrapping, and the height of the
    // text wrapped to the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size used by the last layout (differs from fontSize with best fit).
    int shownFontSize() const;
    // The glyphs' size on the screen in pixels, as last laid out.
    int shownPixelSize() const;
    int lineCount() const;

    void Populate(UIMesh& mesh) const override;

  private:
    struct Cache {
        bool valid = false;
        float scale = 0.f;
        float width = 0.f;
        float height = 0.f;
        int pixelSize = 0;
        TextLayoutResult layout;
    };
    float PixelScale() const;
    Font& UsedFont() const;
    TextSettings Settings(int pixelSize, float scale) const;
    const Cache& Layout() const;
    void Invalidate() { cache_.valid = false; }

    void KeepRoom();
    std::string text_;
    std::vector<char32_t> codepoints_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 28;
    FontStyle style_ = FontStyle::Normal;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    float lineSpacing_ = 1.f;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.f;
    Color shadowColor_ = Color(0.f, 0.f, 0.f, 0.5f);
    Vector2 shadowOffset_{2.f, -2.f};
    bool shadow_ = false;
    mutable Cache cache_;
};

}  // namespace engine::ui
