/*
 * Paints shapes into a buffer of premultiplied colour and turns the result into a texture or
 * sprite. Each shape gives Fill a bounding box and a signed distance, negative inside and in
 * pixels, and Fill turns that distance into soft-edged coverage. Shapes are blended in call order,
 * so later ones lie on top. Finish leaves the buffer as it is, so painting can go on after it.
 */
#include "game/content/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace game::content {

using V2 = IconPainter::V2;

IconPainter::IconPainter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), engine::Vector4(0.f)) {}

template <class Sdf>
void IconPainter::Fill(V2 min, V2 max, const engine::Color& c, Sdf&& sdf) {
    // The box is widened by a pixel for the soft edge and cut to the picture, so a shape may hang
    // over the border or lie wholly outside, where the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1.f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1.f)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x + 1.f)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y + 1.f)));
    const engine::Vector4 colour(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Sampled at the pixel's middle. The edge blends over one pixel: a distance of -0.2
            // gives 0.7 coverage, 0 gives 0.5, and 0.5 or more gives none.
            const float cover = std::clamp(0.5f - sdf(V2(x + 0.5f, y + 0.5f)), 0.f, 1.f);
            if (cover <= 0.f) {
                continue;
            }
            engine::Vector4& px = pixels_[static_cast<std::size_t>(y * width_ + x)];
            // Source-over blending on premultiplied values: with alpha 0.5 and coverage 0.7 the
            // old pixel keeps 1 - 0.35 = 0.65 of itself.
            px = colour * cover + px * (1.f - colour.w * cover);
        }
    }
}

void IconPainter::Circle(V2 centre, float radius, const engine::Color& c) {
    Fill(centre - V2(radius), centre + V2(radius), c, [&](V2 p) { return glm::length(p - centre) - radius; });
}

void IconPainter::Ellipse(V2 centre, V2 radii, const engine::Color& c) {
    Fill(centre - radii, centre + radii, c, [&](V2 p) {
        // Scaled distance: exact enough for soft edges on gentle ellipses.
        const V2 q = (p - centre) / radii;
        const float k = glm::length(q);
        // Exact on the short axis and too small on the long one, which softens the ends: with
        // radii 20 and 10, the point 2 pixels beyond the long end gets 0.1 * 10 = 1.
        return (k - 1.f) * std::min(radii.x, radii.y);
    });
}

void IconPainter::Ring(V2 centre, float radius, float width, const engine::Color& c) {
    // The radius runs to the middle of the band, so radius 10 and width 4 paint from 8 to 12.
    const float outer = radius + width * 0.5f;
    Fill(centre - V2(outer), centre + V2(outer), c,
         [&](V2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; });
}

void IconPainter::Rect(V2 min, V2 max, const engine::Color& c, float cornerRadius) {
    const V2 centre = (min + max) * 0.5f;
    const V2 half = (max - min) * 0.5f;
    // A corner cannot be rounder than half the shorter side: a 40 by 20 rectangle asked for 15
    // gets 10 and ends in half circles.
    const float r = std::min({cornerRadius, half.x, half.y});
    Fill(min, max, c, [&](V2 p) {
        const V2 q = glm::abs(p - centre) - half + V2(r);
        return glm::length(glm::max(q, V2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
    });
}

void IconPainter::Polygon(const std::vector<V2>& v, const engine::Color& c) {
    if (v.size() < 3) {
        return;
    }
    V2 min = v[0];
    V2 max = v[0];
    for (const V2& p : v) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Fill(min, max, c, [&](V2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.f;
        // j trails i by one and starts at the last point, so the outline closes itself and the
        // first point need not be repeated.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const V2 e = v[j] - v[i];
            const V2 w = p - v[i];
            // The vector from the nearest point of this edge, with the clamp keeping that point
            // between its two ends.
            const V2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y;
            const bool c2 = p.y < v[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // The sign flips for each edge crossed by a level ray from p, so an odd number of
            // crossings means inside, whichever way the points run. Using >= at one end and < at
            // the other counts a shared corner once.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                s = -s;
            }
        }
        return s * std::sqrt(d);
    });
}

void IconPainter::Line(V2 a, V2 b, float width, const engine::Color& c) {
    const float h = width * 0.5f;
    Fill(glm::min(a, b) - V2(h), glm::max(a, b) + V2(h), c, [&](V2 p) {
        const V2 pa = p - a;
        const V2 ba = b - a;
        // The floor on the divisor lets a and b coincide; the line is then a dot as wide as the
        // line.
        const float t = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.f, 1.f);
        return glm::length(pa - ba * t) - h;
    });
}

std::shared_ptr<engine::ui::Texture2D> IconPainter::Finish() const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const engine::Vector4& p = pixels_[i];
        const float a = p.w;
        for (int k = 0; k < 3; ++k) {
            // The texture takes straight colour, so alpha is divided out again: 0.35 at alpha 0.35
            // becomes 255. Nearly clear pixels are set to black to avoid dividing by almost zero.
            rgba[i * 4 + k] = a > 1e-4f ? byte(p[k] / a) : 0;
        }
        rgba[i * 4 + 3] = byte(a);
    }
    return std::make_shared<engine::ui::Texture2D>(width_, height_, std::move(rgba));
}

std::shared_ptr<engine::ui::Sprite> IconPainter::FinishSprite() const {
    return engine::ui::Sprite::Create(Finish());
}

}  // namespace game::content
