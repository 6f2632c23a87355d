/*
 * Layout runs in two stages: BreakLines cuts the text into half-open index ranges, then LayoutText
 * drops the lines that don't fit, measures the rest and places their glyphs. Lines hold indices
 * into the text, not copies of it. Dropping comes before measuring, so a hidden line doesn't widen
 * the result, and alignment comes last because it needs each line's width and the height of the
 * whole block.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) ||  // kana
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation never starts a line.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0xFF01:
        case 0xFF1F:
        case 0x30FC:
        case 0x3063:
        case 0x30C3:
        case ',':
        case '.':
        case '!':
        case '?':
        case ')':
        case ':':
        case ';':
            return true;
        default:
            return false;
    }
}

struct Line {
    std::size_t begin;
    std::size_t end;
};

// Greedy, in one pass: x is the pen position on the current line, lastBreak the latest index where
// a new line may begin. With advances of 10 and a width of 40, "aa bb" overflows at the last b (40
// + 10 > 40), is cut at index 3 and gives [0, 3) and [3, 5).
void BreakLines(Font& font, const std::vector<char32_t>& text, const TextSettings& s,
                std::vector<Line>& lines) {
    const std::size_t n = text.size();
    const float maxWidth = s.width;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;  // 0: none on this line yet
    float x = 0.f;
    auto advance = [&](std::size_t i) {
        return static_cast<float>(font.Advance(text[i], s.pixelSize, s.style));
    };
    for (std::size_t i = 0; i < n; ++i) {
        char32_t c = text[i];
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            lastBreak = 0;
            x = 0.f;
            continue;
        }
        float adv = advance(i);
        // A space never triggers a wrap: it hangs past the edge and the next word wraps instead.
        // With i > lineStart, a character wider than the box stays on its line rather than leaving
        // an empty line before it.
        if (s.wrap && x + adv > maxWidth && i > lineStart && !IsSpace(c)) {
            std::size_t cut = lastBreak > lineStart ? lastBreak : i;
            lines.push_back({lineStart, cut});
            lineStart = cut;
            while (lineStart < i && IsSpace(text[lineStart])) {
                ++lineStart;
            }
            x = 0.f;
            // The characters from the cut up to i now open the new line, so their advances are
            // summed again.
            for (std::size_t k = lineStart; k < i; ++k) {
                x += advance(k);
            }
            lastBreak = 0;
        }
        x += adv;
        if (i + 1 < n) {
            char32_t next = text[i + 1];
            // After a space a break is allowed whatever follows. Otherwise one neighbour from a
            // script without spaces is enough, so a Latin letter and a kana may be parted.
            if (IsSpace(c) ||
                ((BreaksAnywhere(c) || BreaksAnywhere(next)) && !NoBreakBefore(next) && !IsSpace(next))) {
                lastBreak = i + 1;
            }
        }
    }
    // Runs even when the text ends in '\n': "a\n" gives [0, 1) and the empty [2, 2), so there is
    // at least one line.
    lines.push_back({lineStart, n});
}

}  // namespace

void LayoutText(Font& font, const std::vector<char32_t>& text, const TextSettings& s, TextLayoutResult& out) {
    out.glyphs.clear();
    out.lineCount = 0;
    out.width = 0.f;
    out.height = 0.f;
    out.fits = true;
    if (!font.valid() || text.empty()) {
        return;
    }
    // Kept between calls: laying out a changed score or timer allocates nothing.
    thread_local std::vector<Line> lines;
    lines.clear();
    BreakLines(font, text, s, lines);

    const float lineHeight =
        std::round(static_cast<float>(font.lineHeight(s.pixelSize, s.style)) * s.lineSpacing);
    const float fontHeight = static_cast<float>(font.lineHeight(s.pixelSize, s.style));
    auto blockHeight = [&](std::size_t count) {
        // The last line counts with the plain font height: at font height 20 and spacing 1.5,
        // three lines take 2 * 30 + 20 = 80. A box 60 high then keeps two of them, 50 high.
        return count == 0 ? 0.f : static_cast<float>(count - 1) * lineHeight + fontHeight;
    };
    std::size_t shown = lines.size();
    if (s.truncate) {
        while (shown > 1 && blockHeight(shown) > s.height + 0.5f) {
            --shown;
        }
    }
    if (shown < lines.size() || blockHeight(shown) > s.height + 0.5f) {
        out.fits = false;
    }

    thread_local std::vector<float> widths;
    widths.assign(shown, 0.f);
    for (std::size_t l = 0; l < shown; ++l) {
        std::size_t end = lines[l].end;
        // Trailing spaces don't count, or a wrapped line ending in one would sit left of centre.
        // They still get glyphs below.
        while (end > lines[l].begin && IsSpace(text[end - 1])) {
            --end;
        }
        for (std::size_t i = lines[l].begin; i < end; ++i) {
            widths[l] += static_cast<float>(font.Advance(text[i], s.pixelSize, s.style));
        }
        out.width = std::max(out.width, widths[l]);
    }
    if (out.width > s.width + 0.5f) {
        out.fits = false;
    }
    out.lineCount = static_cast<int>(shown);
    out.height = blockHeight(shown);

    // Relies on the declaration order of TextAlignment, three columns to a row: MiddleRight is 5,
    // so column 2 and row 1.
    const int column = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(s.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    float top = 0.f;
    if (row == 1) {
        top = std::round((s.height - out.height) * 0.5f);
    } else if (row == 2) {
        top = s.height - out.height;
    }
    const float ascent = static_cast<float>(font.ascent(s.pixelSize, s.style));
    for (std::size_t l = 0; l < shown; ++l) {
        float x = 0.f;
        if (column == 1) {
            x = std::round((s.width - widths[l]) * 0.5f);
        } else if (column == 2) {
            x = s.width - widths[l];
        }
        const float baseline = top + ascent + static_cast<float>(l) * lineHeight;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            if (text[i] == '\r') {
                continue;
            }
            out.glyphs.push_back({text[i], x, baseline});
            x += static_cast<float>(font.Advance(text[i], s.pixelSize, s.style));
        }
    }
}

}  // namespace engine::ui
