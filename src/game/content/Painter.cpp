/*
 * A small software rasterizer that paints antialiased shapes into a float colour buffer. Each
 * shape method describes itself as a signed distance, negative inside and positive outside, and
 * passes it with a bounding box to Shape, which blends the colour over what is already there.
 * Calls therefore stack in order, and Finish turns the result into a texture.
 */
#include "game/content/Painter.h"

#include <algorithm>
#include <cmath>

namespace game::content {

using engine::Color;
using engine::Vector2;

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping keeps the nearest point on the segment, which gives lines their round ends. A
    // segment of zero length counts as a point, avoiding a division by zero.
    const float h = len2 > 0.f ? std::clamp(glm::dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
    return glm::length(pa - ba * h);
}

}  // namespace

Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), Color(0.f, 0.f, 0.f, 0.f)) {}

template <class Distance>
void Painter::Shape(float x0, float y0, float x1, float y1, const Color& c, Distance distance) {
    // The box grows by at least a pixel for the soft edge and is cut to the canvas. A shape wholly
    // outside leaves an empty range and draws nothing.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            // Measured at the pixel's centre: a distance of -0.5 or less covers it fully, 0 by
            // half, and 0.5 or more not at all.
            const float coverage = std::clamp(0.5f - distance(Vector2(x + 0.5f, y + 0.5f)), 0.f, 1.f);
            const float a = coverage * c.a;
            // Besides saving work, this keeps `outA` above zero for the division below.
            if (a <= 0.f) {
                continue;
            }
            Color& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
            // Colours are stored without alpha multiplied in. Half-opaque paint over a half-opaque
            // pixel gives 0.5 + 0.5 * 0.5 = 0.75.
            const float outA = a + d.a * (1.f - a);
            auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.f - a)) / outA; };
            d = Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA);
        }
    }
}

void Painter::Fill(const Color& c) {
    // Overwrites every pixel, alpha included, instead of blending.
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Painter::Circle(Vector2 centre, float radius, const Color& c) {
    Shape(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, c,
          [=](Vector2 p) { return glm::length(p - centre) - radius; });
}

void Painter::Ring(Vector2 centre, float radius, float width, const Color& c) {
    // `radius` is the middle of the band: radius 54 and width 4 cover 52 to 56.
    const float outer = radius + width * 0.5f;
    Shape(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, c,
          [=](Vector2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; });
}

void Painter::Box(Vector2 min, Vector2 max, float radius, const Color& c) {
    const Vector2 centre = (min + max) * 0.5f;
    // The half size shrinks by the corner radius, which the distance then adds back as rounding.
    // The radius should not exceed half the shorter side.
    const Vector2 half = (max - min) * 0.5f - Vector2(radius);
    Shape(min.x, min.y, max.x, max.y, c, [=](Vector2 p) {
        const Vector2 q = glm::abs(p - centre) - half;
        return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
    });
}

void Painter::Line(Vector2 a, Vector2 b, float width, const Color& c) {
    const float r = width * 0.5f;
    Shape(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c,
          [=](Vector2 p) { return SegmentDistance(p, a, b) - r; });
}

void Painter::Triangle(Vector2 a, Vector2 b, Vector2 c, const Color& colour) {
    // The winding decides which sign means inside, so the corners may come in either order.
    const bool clockwise = Cross(b - a, c - a) < 0.f;
    Shape(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
          std::max({a.y, b.y, c.y}), colour, [=](Vector2 p) {
              const float edge =
                  std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
              const float s1 = Cross(b - a, p - a);
              const float s2 = Cross(c - b, p - b);
              const float s3 = Cross(a - c, p - c);
              const bool inside =
                  clockwise ? (s1 <= 0.f && s2 <= 0.f && s3 <= 0.f) : (s1 >= 0.f && s2 >= 0.f && s3 >= 0.f);
              // The distance to the nearest edge has no sign of its own; negating it inside fills
              // the triangle.
              return inside ? -edge : edge;
          });
}

std::shared_ptr<engine::ui::Texture2D> Painter::Finish(std::string name) const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    auto byte = [](float v) {
        // Clamps before rounding, so out-of-range channels can't wrap around; 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        rgba[i * 4 + 0] = byte(pixels_[i].r);
        rgba[i * 4 + 1] = byte(pixels_[i].g);
        rgba[i * 4 + 2] = byte(pixels_[i].b);
        rgba[i * 4 + 3] = byte(pixels_[i].a);
    }
    auto texture = std::make_shared<engine::ui::Texture2D>(width_, height_, std::move(rgba));
    texture->SetName(std::move(name));
    return texture;
}

}  // namespace game::content
