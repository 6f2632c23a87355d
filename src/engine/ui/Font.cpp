/*
 * Turns characters into advances and atlas bitmaps through SDL_ttf, doing the slow work once per
 * character, size, style and outline and keeping the result in maps. A request clamps its size,
 * packs a key and looks in the map; on a miss it picks a face, sets it to the size and outline
 * wanted and asks SDL_ttf. The open TTF_Font objects are shared state: their size and outline are
 * whatever the last request set, so a request goes through Use before it measures or draws.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// Both limits keep Key's fields apart: 4096 needs 13 bits and has 14, 31 fills the five lowest.
// Raising either means moving the shifts in Key.
constexpr int kMaxPixelSize = 4096;
constexpr int kMaxOutline = 31;

// Plain handles without a destructor, so copying a Face into the list closes nothing; Impl closes
// them. fonts[0] is set in every listed face, fonts[1] may be null.
struct Face {
    TTF_Font* fonts[2] = {nullptr, nullptr};  // regular, bold
    int size[2] = {0, 0};
    int outline[2] = {0, 0};

    // Bold without a bold file falls back to the regular font. The size and outline last set are
    // remembered because changing either makes SDL_ttf drop its cached glyphs. The pointer
    // returned is the shared font, so a later Use of the same face changes it under the caller.
    TTF_Font* Use(FontStyle style, int px, int outlinePx) {
        int i = (style == FontStyle::Bold && fonts[1]) ? 1 : 0;
        if (size[i] != px) {
            TTF_SetFontSize(fonts[i], px);
            size[i] = px;
        }
        if (outline[i] != outlinePx) {
            TTF_SetFontOutline(fonts[i], outlinePx);
            outline[i] = outlinePx;
        }
        return fonts[i];
    }
};

// Packs the character from bit 20, the size from bit 6, bold in bit 5 and the outline in bits 0 to
// 4. Bold 'A' (65) at 16 pixels with outline 2 gives 65 * 2^20 + 1024 + 32 + 2. Size and outline
// must be clamped first, or they would run into their neighbours.
std::uint64_t Key(char32_t cp, int px, FontStyle style, int outline) {
    return (static_cast<std::uint64_t>(cp) << 20) | (static_cast<std::uint64_t>(px) << 6) |
           (static_cast<std::uint64_t>(style == FontStyle::Bold) << 5) | static_cast<std::uint64_t>(outline);
}

// Characters that get no bitmap, among them the ideographic (0x3000) and no-break (0xA0) spaces.
// Advance does not ask this, so they still take up width.
bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0 || cp < 0x20;
}

// An empty path gives null without a warning, since a missing bold file is normal; a path that
// fails to open is logged.
TTF_Font* Open(const std::string& path, int index) {
    if (path.empty()) {
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, index);
    if (!f) {
        Log::Warning("Font: cannot open {0} (face {1}): {2}", path, index, TTF_GetError());
    }
    return f;
}

// The first existing file: a copy under the asset roots, then the system's font folders.
std::string FindFont(std::string_view fileName, std::initializer_list<const char*> systemDirs) {
    std::filesystem::path bundled = Paths::FindAsset(std::filesystem::path("Fonts") / std::string(fileName));
    if (!bundled.empty()) {
        return bundled.string();
    }
    // The error_code overload makes an unreadable folder count as a miss instead of throwing.
    std::error_code ec;
    for (const char* dir : systemDirs) {
        std::filesystem::path candidate = std::filesystem::path(dir) / std::string(fileName);
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    return {};
}

// The collection's faces differ in regional glyph forms: pick the one for the device.
int CjkFaceIndex() {
    // Noto Sans CJK orders its faces Japanese, Korean, Simplified Chinese, Traditional Chinese. A
    // "zh" code with "TW" in the locale gives 3, with none of the three marks 2; other languages
    // get 0.
    const std::string code = SystemLanguage::Code();
    if (code == "ko") {
        return 1;
    }
    if (code == "zh") {
        const std::string locale = SystemLanguage::Locale();
        bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                           locale.find("Hant") != std::string::npos;
        return traditional ? 3 : 2;
    }
    return 0;
}

}  // namespace

struct Font::Impl {
    std::string name;
    std::vector<Face> faces;
    bool cjk = false;
    GlyphAtlas atlas;
    std::unordered_map<std::uint64_t, int> advances;
    // The quads hold raw page pointers into the atlas above, which keeps its pages as long as it
    // lives.
    std::unordered_map<std::uint64_t, GlyphQuad> quads;
    std::unordered_map<char32_t, int> faceOf;

    ~Impl() {
        for (Face& f : faces) {
            for (TTF_Font* font : f.fonts) {
                if (font) {
                    TTF_CloseFont(font);
                }
            }
        }
    }

    // The first face that has the character (the first face draws it as a box otherwise).
    int FaceFor(char32_t cp) {
        // Misses are remembered as -1 too, so an unknown character searches the faces only once.
        // HasGlyph needs that -1, while Advance and Rasterize raise it to face 0.
        if (auto it = faceOf.find(cp); it != faceOf.end()) {
            return it->second;
        }
        int chosen = -1;
        for (std::size_t i = 0; i < faces.size() && chosen < 0; ++i) {
            // Only the regular font is asked, so it decides for bold as well.
            if (TTF_GlyphIsProvided32(faces[i].fonts[0], cp)) {
                chosen = static_cast<int>(i);
            }
        }
        faceOf.emplace(cp, chosen);
        return chosen;
    }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFiles(const std::vector<FontFaceFile>& files, std::string name) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Font: SDL_ttf cannot start: {0}", TTF_GetError());
    }
    std::shared_ptr<Font> font(new Font());
    font->impl_->name = std::move(name);
    // Without SDL_ttf no face can open; the caller gets a named font with no faces, not null.
    if (!TTF_WasInit()) {
        return font;
    }
    for (const FontFaceFile& file : files) {
        Face face;
        face.fonts[0] = Open(file.path, file.index);
        // Dropping a face without its regular font is what lets Use and FaceFor read fonts[0]
        // unchecked.
        if (!face.fonts[0]) {
            continue;
        }
        face.fonts[1] = Open(file.boldPath, file.boldIndex);
        // Must match the size Open passes, or Use would skip a change that is needed.
        face.size[0] = face.size[1] = 16;
        font->impl_->faces.push_back(face);
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Built on the first call and shared from then on, so a later change of the system language
    // does not change the face.
    static std::shared_ptr<Font> font = [] {
        const auto noto = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                           "/usr/share/fonts/google-noto-cjk"};
        const auto dejavu = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                             "/usr/share/fonts/dejavu"};
        std::vector<FontFaceFile> files;
        const int cjkIndex = CjkFaceIndex();
        // Noto goes first, so it also supplies the Latin characters it has and the line metrics;
        // DejaVu fills the gaps.
        std::string cjk = FindFont("NotoSansCJK-Regular.ttc", noto);
        if (!cjk.empty()) {
            files.push_back({cjk, cjkIndex, FindFont("NotoSansCJK-Bold.ttc", noto), cjkIndex});
        }
        std::string latin = FindFont("DejaVuSans.ttf", dejavu);
        if (!latin.empty()) {
            files.push_back({latin, 0, FindFont("DejaVuSans-Bold.ttf", dejavu), 0});
        }
        auto f = FromFiles(files, "Default");
        f->impl_->cjk = !cjk.empty() && !f->impl_->faces.empty() && files.front().path == cjk;
        if (!f->valid()) {
            Log::Error("Font: neither Noto Sans CJK nor DejaVu Sans was found; texts will not show");
        } else if (!f->impl_->cjk) {
            Log::Warning(
                "Font: Noto Sans CJK not found; using DejaVu Sans (Korean, Japanese and Chinese show as "
                "boxes)");
        }
        return f;
    }();
    return font;
}

const std::string& Font::name() const {
    return impl_->name;
}
bool Font::valid() const {
    return !impl_->faces.empty();
}
bool Font::hasCjk() const {
    return impl_->cjk;
}

// The first face sets the metrics whichever face draws the characters. Asking for outline 0 undoes
// an outline left by an earlier Rasterize.
int Font::ascent(int pixelSize, FontStyle style) {
    if (!valid()) {
        return 0;
    }
    return TTF_FontAscent(impl_->faces[0].Use(style, std::clamp(pixelSize, 1, kMaxPixelSize), 0));
}

int Font::lineHeight(int pixelSize, FontStyle style) {
    if (!valid()) {
        return 0;
    }
    return TTF_FontLineSkip(impl_->faces[0].Use(style, std::clamp(pixelSize, 1, kMaxPixelSize), 0));
}

int Font::Advance(char32_t cp, int pixelSize, FontStyle style) {
    if (!valid() || cp == '\n' || cp == '\r') {
        return 0;
    }
    // Clamping comes before the key, so 5000 and 4096 share one entry and 0 counts as 1.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::uint64_t key = Key(cp, pixelSize, style, 0);
    if (auto it = impl_->advances.find(key); it != impl_->advances.end()) {
        return it->second;
    }
    int faceIndex = std::max(impl_->FaceFor(cp), 0);
    TTF_Font* f = impl_->faces[static_cast<std::size_t>(faceIndex)].Use(style, pixelSize, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        advance = 0;
    }
    // A failed measurement is kept as 0 and not tried again.
    impl_->advances.emplace(key, advance);
    return advance;
}

bool Font::HasGlyph(char32_t cp) {
    return valid() && impl_->FaceFor(cp) >= 0;
}

// A plain sum of advances without kerning. Line breaks add 0, so two lines measure as if joined.
int Font::MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) {
    std::vector<char32_t> cps;
    DecodeUtf8(utf8, cps);
    int width = 0;
    for (char32_t cp : cps) {
        width += Advance(cp, pixelSize, style);
    }
    return width;
}

// The reference stays good as long as the font: entries are not erased, and an unordered_map does
// not move its elements when it grows.
const GlyphQuad& Font::Rasterize(char32_t cp, int pixelSize, FontStyle style, int outline) {
    static const GlyphQuad kNothing{};
    if (!valid() || IsBlank(cp)) {
        return kNothing;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    std::uint64_t key = Key(cp, pixelSize, style, outline);
    if (auto it = impl_->quads.find(key); it != impl_->quads.end()) {
        return it->second;
    }
    GlyphQuad quad;
    Face& face = impl_->faces[static_cast<std::size_t>(std::max(impl_->FaceFor(cp), 0))];
    // Metrics and baseline are read with outline 0, before the same font is switched to the wanted
    // outline; the offsets below subtract the outline themselves.
    TTF_Font* f = face.Use(style, pixelSize, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance);
    const int baseline = TTF_FontAscent(f);
    f = face.Use(style, pixelSize, outline);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    // RGBA32 fixes the byte order in memory, so alpha is the fourth byte on any platform.
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        // Crop to the covered pixels.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        auto alphaAt = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        }
        // With no covered pixel x1 is still -1, and the quad keeps its null page.
        if (x1 >= x0) {
            const int w = x1 - x0 + 1;
            const int h = y1 - y0 + 1;
            GlyphAtlas::Slot slot = impl_->atlas.Allocate(w, h);
            if (slot.page) {
                // White, with the coverage in alpha.
                std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(w) * h * 2, 255);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        bitmap[(static_cast<std::size_t>(y) * w + x) * 2 + 1] = alphaAt(x0 + x, y0 + y);
                    }
                }
                slot.page->Blit(slot.x, slot.y, w, h, bitmap.data(), w * 2);
                // The surface's pen sits right of any overhang; an outline grows it on every side.
                quad.page = slot.page;
                // With minx -2, x0 0 and no outline this gives -2: the bitmap starts two pixels
                // left of the pen. With minx 3, x0 3 and outline 2 it gives 1, the outline
                // reaching two pixels further left.
                quad.offsetX = x0 - std::max(0, -minx) - outline;
                // With y0 4, baseline 15 and no outline this gives -11, eleven pixels above the
                // baseline.
                quad.offsetY = y0 - baseline - outline;
                quad.width = w;
                quad.height = h;
                const float inv = 1.f / GlyphAtlas::kPageSize;
                // The coordinates span the glyph alone, without its border: x 1 and width 10 give
                // 1/1024 to 11/1024.
                quad.uvTopLeft = Vector2(slot.x * inv, slot.y * inv);
                quad.uvBottomRight = Vector2((slot.x + w) * inv, (slot.y + h) * inv);
            }
        }
    }
    if (rgba) {
        SDL_FreeSurface(rgba);
    }
    if (rendered) {
        SDL_FreeSurface(rendered);
    }
    // Empty quads are stored too, so a glyph that failed to draw or fit is not tried on every
    // call.
    return impl_->quads.emplace(key, quad).first->second;
}

const std::vector<std::shared_ptr<Texture2D>>& Font::atlasPages() const {
    return impl_->atlas.pages();
}

}  // namespace engine::ui
