/*
 * Paints a UI draw list's triangles, in command order, into a float pixel buffer that starts as
 * the background, then converts it to an 8-bit texture; a second function counts the pixels of
 * such an image that stand out from a background. Screen coordinates have y up while the image
 * keeps its top row first, so drawing and counting both flip y and must change together.
 */
#include "SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::ui::testing {
namespace {

// Picks the nearest texel. A null texture counts as white, which leaves the vertex colour
// unchanged.
Vector4 Sample(const Texture2D* t, const Vector2& uv) {
    if (!t) {
        return Vector4(1.f);
    }
    // A uv of 1 gives an index one past the end: at width 4 it is 4, clamped to 3.
    int x = std::clamp(static_cast<int>(uv.x * t->width()), 0, t->width() - 1);
    int y = std::clamp(static_cast<int>(uv.y * t->height()), 0, t->height() - 1);
    const Color c = t->GetPixel(x, y);
    return Vector4(c.r, c.g, c.b, c.a);
}

Vector4 ColorOf(const UIVertex& v) {
    return Vector4(v.r, v.g, v.b, v.a) / 255.f;
}

}  // namespace

std::shared_ptr<Texture2D> Rasterize(const UIDrawList& list, int width, int height, const Color& background) {
    std::vector<Vector4> pixels(static_cast<std::size_t>(width) * height, background.ToVector());
    for (const UIDrawCommand& cmd : list.commands) {
        // An incomplete last triangle is dropped: 5 indices draw one triangle.
        for (std::uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 3) {
            const UIVertex& a = list.vertices[list.indices[i]];
            const UIVertex& b = list.vertices[list.indices[i + 1]];
            const UIVertex& c = list.vertices[list.indices[i + 2]];
            Vector2 pa(a.position), pb(b.position), pc(c.position);
            float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
            // The weights below divide by the area, so a flat triangle has to be skipped.
            if (std::abs(area) < 1e-8f) {
                continue;
            }
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
            int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
            int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    Vector2 p(x + 0.5f, y + 0.5f);
                    if (cmd.clipped && !cmd.clip.Contains(p.x, p.y)) {
                        continue;
                    }
                    // The area keeps its sign, so the weights are positive inside for either
                    // winding.
                    float w0 = ((pb.x - p.x) * (pc.y - p.y) - (pc.x - p.x) * (pb.y - p.y)) / area;
                    float w1 = ((pc.x - p.x) * (pa.y - p.y) - (pa.x - p.x) * (pc.y - p.y)) / area;
                    float w2 = 1.f - w0 - w1;
                    if (w0 < 0.f || w1 < 0.f || w2 < 0.f) {
                        continue;
                    }
                    Vector2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
                    Vector4 col =
                        (ColorOf(a) * w0 + ColorOf(b) * w1 + ColorOf(c) * w2) * Sample(cmd.texture, uv);
                    Vector4& dst = pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
                    dst = Vector4(Vector3(col) * col.w + Vector3(dst) * (1.f - col.w), 1.f);
                }
            }
        }
    }
    std::vector<std::uint8_t> rgba(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            rgba[i * 4 + c] =
                static_cast<std::uint8_t>(std::lround(std::clamp(pixels[i][c], 0.f, 1.f) * 255.f));
        }
    }
    return std::make_shared<Texture2D>(width, height, std::move(rgba));
}

int CountInk(const Texture2D& image, const Rect& r, const Color& background) {
    int count = 0;
    // Both bounds are truncated and the upper one is excluded: 10.6 to 12.2 covers 10 and 11.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            Color c = image.GetPixel(x, image.height() - 1 - y);
            // The three differences are summed: 0.04 in each channel counts, 0.03 does not.
            if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) >
                0.1f) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace engine::ui::testing
