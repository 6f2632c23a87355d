#pragma once
// Lays out a run of characters in a box, in pixels: line breaks at '\n', word wrapping (at
// spaces, and between Chinese and Japanese characters, which need none), a word wider than the
// box broken where it overflows, the nine alignments, line spacing, and truncation of the
// lines below the box (the first line always stays).

#include <vector>

#include "engine/ui/Font.h"

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    int pixelSize = 16;
    FontStyle style = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.f;
    bool wrap = true;      // false: lines run past the box's width
    bool truncate = true;  // false: lines run past the box's height
    float width = 0.f;     // the box, in pixels
    float height = 0.f;
};

struct LaidGlyph {
    char32_t cp;
    float x;         // pen position from the box's left edge
    float baseline;  // from the box's top edge, downwards
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    int lineCount = 0;   // lines shown
    float width = 0.f;   // widest line shown
    float height = 0.f;  // height of the lines shown
    bool fits = true;    // nothing was cut and nothing runs past the box
};

void LayoutText(Font& font, const std::vector<char32_t>& text, const TextSettings& settings,
                TextLayoutResult& out);

}  // namespace engine::ui
