/*
 * Builds white and grey sprites from signed distance functions instead of image files. Get looks
 * in a cache and, on a miss, has Draw run Paint, which stacks a shape's layers on a Painter;
 * Finish then turns the sums into a grey-and-alpha texture. Shapes live in a square from -1 to 1
 * with y pointing up, and distances are negative inside, so the same shape can be drawn at
 * different pixel sizes. Layer order matters, because a later Fill covers an earlier one.
 */
#include "engine/ui/ShapeSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace engine::ui {
namespace {

using V2 = glm::vec2;
using Sdf = std::function<float(V2)>;  // signed distance in shape units (negative inside)

float Dot2(V2 v) {
    return glm::dot(v, v);
}

float Circle(V2 p, V2 c, float r) {
    return glm::length(p - c) - r;
}

// `half` is the outer half size, rounding included: the box is shrunk by r, then grown back by r.
// With half 1 and r 0.5, the point (1, 1) gives q = (0.5, 0.5) and a distance of 0.707 - 0.5 =
// 0.207, so the corner is outside.
float RoundBox(V2 p, V2 c, V2 half, float r) {
    V2 q = glm::abs(p - c) - half + V2(r);
    return glm::length(glm::max(q, V2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// A line with round ends. a and b must differ, since the projection divides by the squared length
// between them.
float Segment(V2 p, V2 a, V2 b, float halfWidth) {
    V2 pa = p - a;
    V2 ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - halfWidth;
}

// Takes the nearest edge for the distance and an even-odd crossing count for the sign, so concave
// outlines and both winding directions work. Needs at least one point, and neighbouring points
// must differ, or the division by the squared edge length is by zero.
float Polygon(V2 p, const std::vector<V2>& v) {
    float d = Dot2(p - v[0]);
    float s = 1.f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        V2 e = v[j] - v[i];
        V2 w = p - v[i];
        V2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, Dot2(b));
        bool c1 = p.y >= v[i].y;
        bool c2 = p.y < v[j].y;
        bool c3 = e.x * w.y > e.y * w.x;
        // True when the edge crosses the height of p on one particular side of it, upwards or
        // downwards; each such crossing flips between outside and inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    // Squared distances are compared in the loop, so a single root is enough here.
    return s * std::sqrt(d);
}

// A five-pointed star with one point up; r is the outer radius and rf the inner radius as a
// fraction of it. Mirroring folds the plane onto half of one point, so a single edge has to be
// measured.
float Star5(V2 p, float r, float rf) {
    const V2 k1(0.809016994375f, -0.587785252292f);
    const V2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    p -= 2.f * std::max(glm::dot(k1, p), 0.f) * k1;
    p -= 2.f * std::max(glm::dot(k2, p), 0.f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    V2 ba = rf * V2(-k1.y, k1.x) - V2(0.f, 1.f);
    float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.f, r);
    return glm::length(p - ba * h) * (p.y * ba.x - p.x * ba.y >= 0.f ? 1.f : -1.f);
}

float Heart(V2 p) {
    // A unit heart with its tip at the origin and its lobes near y = 1.
    p.x = std::abs(p.x);
    // Beside the upper diagonal the outline is a circle around (0.25, 0.75) that passes through
    // the notch at (0, 1).
    if (p.y + p.x > 1.f) {
        return std::sqrt(Dot2(p - V2(0.25f, 0.75f))) - std::sqrt(2.f) / 4.f;
    }
    float a = Dot2(p - V2(0.f, 1.f));
    // The nearest point on the diagonal x = y, which is the straight side running down to the tip.
    // The scalar is subtracted from both components, and the max stops the side at the tip.
    float b = Dot2(p - 0.5f * std::max(p.x + p.y, 0.f));
    return std::sqrt(std::min(a, b)) * (p.x - p.y >= 0.f ? 1.f : -1.f);
}

float Union(float a, float b) {
    return std::min(a, b);
}
// Negating b swaps its inside and outside, so what remains is a without b.
float Subtract(float a, float b) {
    return std::max(a, -b);
}
float Intersect(float a, float b) {
    return std::max(a, b);
}

// Accumulates layers (premultiplied grey and coverage) over a square of pixels.
class Painter {
  public:
    explicit Painter(int size) : size_(size), grey_(Count(), 0.f), alpha_(Count(), 0.f) {}

    // Draws the layer over what is there, in premultiplied form. Half cover of white on solid 0.78
    // grey gives 1 * 0.5 + 0.78 * 0.5 = 0.89, with alpha still 1.
    void Fill(const Sdf& sdf, float grey = 1.f) {
        Each(sdf, [&](std::size_t i, float cover) {
            grey_[i] = grey * cover + grey_[i] * (1.f - cover);
            alpha_[i] = cover + alpha_[i] * (1.f - cover);
        });
    }
    // Scales grey and alpha alike, so a partly erased pixel keeps its shade and just becomes more
    // transparent.
    void Erase(const Sdf& sdf) {
        Each(sdf, [&](std::size_t i, float cover) {
            grey_[i] *= 1.f - cover;
            alpha_[i] *= 1.f - cover;
        });
    }

    std::shared_ptr<Texture2D> Finish() const {
        std::vector<std::uint8_t> greyAlpha(Count() * 2);
        for (std::size_t i = 0; i < Count(); ++i) {
            float a = alpha_[i];
            // Divides the coverage back out, as the texture stores straight grey. Pixels with
            // almost no coverage become white instead of black, so filtering across the edge does
            // not draw a dark fringe.
            float g = a > 1e-4f ? std::clamp(grey_[i] / a, 0.f, 1.f) : 1.f;
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.f)); };
            greyAlpha[i * 2 + 0] = byte(g);
            greyAlpha[i * 2 + 1] = byte(std::clamp(a, 0.f, 1.f));
        }
        return std::make_shared<Texture2D>(size_, size_, std::move(greyAlpha), TextureFormat::GreyAlpha8);
    }

  private:
    std::size_t Count() const { return static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_); }

    template <class F>
    void Each(const Sdf& sdf, F&& apply) {
        const float half = size_ * 0.5f;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                // Samples at the pixel centre. Row 0 is the top of the picture, hence the flipped
                // y: at size 128 the first pixel maps to (-0.992, 0.992).
                V2 p((x + 0.5f) / half - 1.f, 1.f - (y + 0.5f) / half);
                // Multiplying by `half` turns the distance into pixels, which makes the soft edge
                // one pixel wide at any size. At size 128 a point 0.005 outside is 0.32 pixels
                // away and gets a cover of 0.18.
                float cover = std::clamp(0.5f - sdf(p) * half, 0.f, 1.f);
                if (cover > 0.f) {
                    apply(static_cast<std::size_t>(y) * size_ + x, cover);
                }
            }
        }
    }

    // Must stay declared before the two buffers: members are initialised in this order, and
    // Count() reads size_ to give their lengths.
    int size_;
    std::vector<float> grey_;
    std::vector<float> alpha_;
};

// Returns four points per tooth, counter-clockwise, for Polygon. With 8 teeth a step is 45
// degrees, so a tooth's top runs from 9.9 to 21.6 degrees and the root from 31.5 degrees to the
// next tooth.
std::vector<V2> GearOutline(int teeth, float inner, float outer) {
    std::vector<V2> v;
    const float step = 2.f * 3.14159265f / teeth;
    for (int i = 0; i < teeth; ++i) {
        float a = i * step;
        // Root, rise, top, fall: a tooth is a trapezoid on the rim.
        const float parts[4][2] = {{0.f, inner}, {0.22f, outer}, {0.48f, outer}, {0.70f, inner}};
        for (const auto& part : parts) {
            float t = a + part[0] * step;
            v.emplace_back(std::cos(t) * part[1], std::sin(t) * part[1]);
        }
    }
    return v;
}

// Adds the layers of one shape to an empty painter, back to front. Most outlines stop short of 1
// to leave the soft edge room inside the square.
void Paint(SpriteShape shape, Painter& paint) {
    switch (shape) {
        case SpriteShape::RoundedRect:
            // Fills the square to its sides: the outermost pixel centres lie half a pixel inside,
            // which gives full cover. The radius of 0.5 is a quarter of the side.
            paint.Fill([](V2 p) { return RoundBox(p, V2(0.f), V2(1.f), 0.5f); });
            break;
        case SpriteShape::Circle:
            paint.Fill([](V2 p) { return Circle(p, V2(0.f), 0.96f); });
            break;
        case SpriteShape::Ring:
            // The distance to a circle of radius 0.8, thickened by 0.16 each way: a band from 0.64
            // to 0.96.
            paint.Fill([](V2 p) { return std::abs(glm::length(p) - 0.8f) - 0.16f; });
            break;
        case SpriteShape::Arrow: {
            std::vector<V2> head{{-0.72f, 0.08f}, {0.f, 0.94f}, {0.72f, 0.08f}};
            // The shaft's top at 0.15 reaches past the head's base at 0.08, which hides its
            // rounded corners.
            paint.Fill([head](V2 p) {
                return Union(RoundBox(p, V2(0.f, -0.4f), V2(0.2f, 0.55f), 0.06f), Polygon(p, head));
            });
            break;
        }
        case SpriteShape::Heart:
            // The unit heart is enlarged 1.52 times with its tip at y = -0.86. Multiplying the
            // result by the same factor restores true distances; without it the edge would be
            // blurred.
            paint.Fill([](V2 p) { return Heart((p - V2(0.f, -0.86f)) / 1.52f) * 1.52f; });
            break;
        case SpriteShape::Coin:
            // The darker disc stays visible as a rim from 0.8 to 0.95 once the white face is drawn
            // over it.
            paint.Fill([](V2 p) { return Circle(p, V2(0.f), 0.95f); }, 0.78f);
            paint.Fill([](V2 p) { return Circle(p, V2(0.f), 0.8f); });
            paint.Fill([](V2 p) { return std::abs(glm::length(p) - 0.64f) - 0.045f; }, 0.8f);
            paint.Fill([](V2 p) { return RoundBox(p, V2(0.f), V2(0.12f, 0.36f), 0.1f); }, 0.8f);
            break;
        case SpriteShape::Bolt: {
            std::vector<V2> bolt{{0.22f, 0.98f},   {-0.6f, -0.08f}, {-0.06f, -0.08f},
                                 {-0.24f, -0.98f}, {0.6f, 0.14f},   {0.06f, 0.14f}};
            paint.Fill([bolt](V2 p) { return Polygon(p, bolt); });
            break;
        }
        case SpriteShape::Magnet: {
            auto horseshoe = [](V2 p) {
                float arc = Intersect(std::abs(glm::length(p - V2(0.f, 0.15f)) - 0.52f) - 0.22f, 0.15f - p.y);
                // The legs reach into the arc so the two meet without a seam.
                float legs = Union(RoundBox(p, V2(-0.52f, -0.27f), V2(0.22f, 0.48f), 0.f),
                                   RoundBox(p, V2(0.52f, -0.27f), V2(0.22f, 0.48f), 0.f));
                return Union(arc, legs);
            };
            paint.Fill(horseshoe);
            // Repaints the part of the same outline below y = -0.45, so the grey pole tips line up
            // with the white legs.
            paint.Fill([horseshoe](V2 p) { return Intersect(horseshoe(p), p.y + 0.45f); }, 0.55f);
            break;
        }
        case SpriteShape::Bomb:
            paint.Fill([](V2 p) {
                float body = Circle(p, V2(-0.1f, -0.18f), 0.7f);
                V2 q = p - V2(0.33f, 0.38f);
                // Turns the point by 45 degrees, so the cap's longer side lies along the up-right
                // diagonal, towards the fuse.
                V2 r(q.x * 0.7071f + q.y * 0.7071f, -q.x * 0.7071f + q.y * 0.7071f);
                float cap = RoundBox(r, V2(0.f), V2(0.16f, 0.13f), 0.03f);
                float fuse = Segment(p, V2(0.42f, 0.48f), V2(0.6f, 0.72f), 0.05f);
                return Union(Union(body, cap), fuse);
            });
            paint.Fill([](V2 p) { return Star5((p - V2(0.72f, 0.8f)) / 0.24f, 0.95f, 0.45f) * 0.24f; },
                       0.85f);
            paint.Fill([](V2 p) { return Circle(p, V2(-0.36f, 0.08f), 0.14f); }, 0.82f);
            break;
        case SpriteShape::Cloak: {
            std::vector<V2> body{
                {-0.3f, 0.42f}, {0.3f, 0.42f}, {0.82f, -0.96f}, {0.f, -0.8f}, {-0.82f, -0.96f}};
            paint.Fill([body](V2 p) { return Union(Circle(p, V2(0.f, 0.46f), 0.4f), Polygon(p, body)); });
            // Stretching x by 1.25 before the test narrows the circle to an ellipse, 0.176 wide
            // and 0.22 high from its centre.
            paint.Fill([](V2 p) { return Circle(V2(p.x * 1.25f, p.y), V2(0.f, 0.4f), 0.22f); }, 0.3f);
            break;
        }
        case SpriteShape::Gear: {
            std::vector<V2> rim = GearOutline(8, 0.7f, 0.96f);
            paint.Fill([rim](V2 p) { return Subtract(Polygon(p, rim), Circle(p, V2(0.f), 0.3f)); });
            break;
        }
        case SpriteShape::Play: {
            std::vector<V2> tri{{-0.5f, 0.7f}, {0.74f, 0.f}, {-0.5f, -0.7f}};
            // Taking 0.08 off the distance grows the triangle by that much and rounds its corners.
            paint.Fill([tri](V2 p) { return Polygon(p, tri) - 0.08f; });
            break;
        }
        case SpriteShape::Pause:
            paint.Fill([](V2 p) {
                return Union(RoundBox(p, V2(-0.36f, 0.f), V2(0.18f, 0.76f), 0.08f),
                             RoundBox(p, V2(0.36f, 0.f), V2(0.18f, 0.76f), 0.08f));
            });
            break;
        case SpriteShape::Lock:
            paint.Fill([](V2 p) {
                float body = RoundBox(p, V2(0.f, -0.34f), V2(0.7f, 0.58f), 0.12f);
                float arc = Intersect(std::abs(glm::length(p - V2(0.f, 0.3f)) - 0.42f) - 0.11f, 0.3f - p.y);
                // These join the arc, which ends at y = 0.3, to the body, whose top is at 0.24,
                // overlapping both.
                float legs = Union(RoundBox(p, V2(-0.42f, 0.2f), V2(0.11f, 0.12f), 0.f),
                                   RoundBox(p, V2(0.42f, 0.2f), V2(0.11f, 0.12f), 0.f));
                return Union(body, Union(arc, legs));
            });
            // The keyhole is cut out of the alpha, so what lies behind the image shows through.
            paint.Erase([](V2 p) {
                return Union(Circle(p, V2(0.f, -0.24f), 0.14f),
                             RoundBox(p, V2(0.f, -0.48f), V2(0.06f, 0.2f), 0.03f));
            });
            break;
        case SpriteShape::Star:
            // Moves the star down by 0.08: its top point reaches 0.98 but its lower points only
            // -0.79, so this centres it in height.
            paint.Fill([](V2 p) { return Star5(p + V2(0.f, 0.08f), 0.98f, 0.45f); });
            break;
        case SpriteShape::Check:
            paint.Fill([](V2 p) {
                // Both strokes share the point (-0.2, -0.48), where their round ends form the
                // joint.
                return Union(Segment(p, V2(-0.66f, 0.02f), V2(-0.2f, -0.48f), 0.15f),
                             Segment(p, V2(-0.2f, -0.48f), V2(0.72f, 0.56f), 0.15f));
            });
            break;
    }
}

}  // namespace

// The names follow the order of SpriteShape, since the value is the index. A new shape needs its
// name at the same place; a missing one leaves an empty string at the end of the array.
std::string_view ShapeSprites::Name(SpriteShape shape) {
    static constexpr std::array<std::string_view, kShapeCount> names{
        "rounded-rect", "circle", "ring", "arrow", "heart", "coin", "bolt", "magnet",
        "bomb",         "cloak",  "gear", "play",  "pause", "lock", "star", "check"};
    return names[static_cast<std::size_t>(shape)];
}

std::string ShapeSprites::Path(SpriteShape shape) {
    return "UI/Shapes/" + std::string(Name(shape));
}

// The limits keep the picture drawable and its memory bounded: at 1024 the two float buffers take
// 8 MB.
std::shared_ptr<Texture2D> ShapeSprites::Draw(SpriteShape shape, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 1024);
    Painter paint(pixelSize);
    Paint(shape, paint);
    auto texture = paint.Finish();
    texture->SetName(std::string(Name(shape)));
    return texture;
}

// Callers asking for the same shape and size share one Sprite, so a change made through one
// pointer is seen by the others. The map holds its sprites until the program ends and has no lock,
// so calls belong on one thread.
std::shared_ptr<Sprite> ShapeSprites::Get(SpriteShape shape, int pixelSize) {
    static std::map<std::pair<int, int>, std::shared_ptr<Sprite>> cache;
    auto key = std::make_pair(static_cast<int>(shape), pixelSize);
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    Vector4 border(0.f);
    if (shape == SpriteShape::RoundedRect) {
        // The corners (a quarter of the size each) stay; the middle stretches.
        border = Vector4(std::floor(pixelSize * 0.375f));
    }
    auto sprite = Sprite::Create(Draw(shape, pixelSize), {}, {0.5f, 0.5f}, border);
    cache.emplace(key, sprite);
    return sprite;
}

// Hands over a maker for each shape and draws nothing yet. The maker captures `shape` by value
// because it can be called after the loop has ended.
void ShapeSprites::RegisterAll(const Registrar& add) {
    for (int i = 0; i < kShapeCount; ++i) {
        auto shape = static_cast<SpriteShape>(i);
        add(Path(shape), [shape] { return Get(shape); });
    }
}

}  // namespace engine::ui
