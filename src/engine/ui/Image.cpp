/*
 * Builds the triangles of an image from its rectangle, sprite and draw colour. Populate settles
 * the rectangle and the texture, then adds one quad itself or passes on to PopulateSliced or
 * PopulateFilled. Partial fills take their texture coordinates from UvAt over the full rectangle,
 * so the sprite is cut off rather than squeezed. Without a sprite the same paths run with a null
 * texture and the full 0..1 range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979f;

struct UvBox {
    Vector2 min;  // at the rectangle's bottom-left
    Vector2 max;  // at its top-right
};

UvBox SpriteUv(const Sprite* sprite) {
    if (!sprite) {
        // v is 1 at the bottom and 0 at the top, the opposite of y, which points up.
        return {{0.f, 1.f}, {1.f, 0.f}};
    }
    return {{sprite->u0(), sprite->vBottom()}, {sprite->u1(), sprite->vTop()}};
}

Vector2 UvAt(const Rect& r, const UvBox& uv, const Vector2& p) {
    // The lower limit on the size avoids a division by zero for a flat rectangle.
    Vector2 t((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
    return uv.min + (uv.max - uv.min) * t;
}

// A fan around the centre from the start direction through `amount` of a full turn.
void FillRadial(UIMesh& mesh, const Rect& r, const UvBox& uv, float amount, int origin, bool clockwise,
                const Color& c) {
    const Vector2 center(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const float hw = r.width * 0.5f;
    const float hh = r.height * 0.5f;
    static constexpr std::array<float, 4> kStart{-0.5f * kPi, 0.f, 0.5f * kPi, kPi};
    const float start = kStart[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
    const float dir = clockwise ? -1.f : 1.f;
    const float sweep = amount * 2.f * kPi;

    // Follows a ray from the centre to the rectangle's edge: tx and ty are the distances to the
    // vertical and horizontal sides, and the nearer one is hit first. A ray parallel to a pair of
    // sides gets a huge distance for them, so the other pair decides.
    auto boundary = [&](float angle) {
        float cs = std::cos(angle);
        float sn = std::sin(angle);
        float tx = std::abs(cs) > 1e-6f ? hw / std::abs(cs) : 1e30f;
        float ty = std::abs(sn) > 1e-6f ? hh / std::abs(sn) : 1e30f;
        float t = std::min(tx, ty);
        return center + Vector2(cs, sn) * t;
    };

    struct Stop {
        float along;
        Vector2 point;
    };
    // The start, up to four corners and the end: six stops at most.
    std::array<Stop, 6> stops{};
    std::size_t count = 0;
    stops[count++] = {0.f, boundary(start)};
    const std::array<Vector2, 4> corners{Vector2(r.xMax(), r.yMax()), Vector2(r.x, r.yMax()),
                                         Vector2(r.x, r.y), Vector2(r.xMax(), r.y)};
    std::array<Stop, 4> passed{};
    std::size_t passedCount = 0;
    for (const Vector2& corner : corners) {
        float angle = std::atan2(corner.y - center.y, corner.x - center.x);
        // Angle from the start to the corner in the turning direction, wrapped to one turn; adding
        // 4 pi keeps the fmod argument positive. Starting at the bottom (-pi/2) and going
        // clockwise, a square's top-right corner (pi/4) gives -3pi/4 + 4pi, which wraps to 5pi/4.
        float along = std::fmod((angle - start) * dir + 4.f * kPi, 2.f * kPi);
        // A corner inside the sweep needs its own stop, or the triangle between its neighbours
        // would cut it off.
        if (along > 1e-6f && along < sweep) {
            passed[passedCount++] = {along, corner};
        }
    }
    // At most four corners: a plain insertion sort by the angle passed.
    for (std::size_t i = 1; i < passedCount; ++i) {
        for (std::size_t j = i; j > 0 && passed[j].along < passed[j - 1].along; --j) {
            std::swap(passed[j], passed[j - 1]);
        }
    }
    for (std::size_t i = 0; i < passedCount; ++i) {
        stops[count++] = passed[i];
    }
    stops[count++] = {sweep, boundary(start + dir * sweep)};

    std::uint32_t hub = mesh.AddVertex(center, UvAt(r, uv, center), c);
    std::uint32_t prev = mesh.AddVertex(stops[0].point, UvAt(r, uv, stops[0].point), c);
    for (std::size_t i = 1; i < count; ++i) {
        std::uint32_t next = mesh.AddVertex(stops[i].point, UvAt(r, uv, stops[i].point), c);
        mesh.AddTriangle(hub, prev, next);
        prev = next;
    }
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) {
        return;
    }
    rt->SetSizeWithCurrentAnchors(0, sprite_->rect().width);
    rt->SetSizeWithCurrentAnchors(1, sprite_->rect().height);
}

Rect Image::FitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0.f || rect.width <= 0.f || rect.height <= 0.f) {
        return rect;
    }
    Rect out = rect;
    // A 200 x 100 rectangle with aspect 1 becomes 100 x 100, moved in by 50.
    if (rect.width / rect.height > aspect) {
        out.width = rect.height * aspect;
        out.x = rect.x + (rect.width - out.width) * 0.5f;
    } else {
        out.height = rect.width / aspect;
        out.y = rect.y + (rect.height - out.height) * 0.5f;
    }
    return out;
}

void Image::Populate(UIMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) {
        return;
    }
    Rect r = rt->rect();
    // Sliced images fill the whole rectangle even when the aspect is to be preserved.
    if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) {
        r = FitAspect(r, sprite_->rect().width / std::max(sprite_->rect().height, 1.f));
    }
    const Color c = drawColor();
    mesh.SetTexture(sprite_ ? sprite_->texture().get() : nullptr);
    switch (type_) {
        case ImageType::Sliced:
            PopulateSliced(mesh, r, c);
            return;
        case ImageType::Filled:
            PopulateFilled(mesh, r, c);
            return;
        case ImageType::Simple:
            break;
    }
    UvBox uv = SpriteUv(sprite_.get());
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, uv.min, uv.max, c);
}

void Image::PopulateSliced(UIMesh& mesh, const Rect& r, const Color& c) const {
    UvBox uv = SpriteUv(sprite_.get());
    if (!sprite_ || !sprite_->hasBorder()) {
        mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, uv.min, uv.max, c);
        return;
    }
    const Vector4 px = sprite_->border();  // left, bottom, right, top
    Vector4 b = px / pixelsPerUnit_;
    // Borders wider than the rectangle shrink together.
    if (b.x + b.z > r.width && b.x + b.z > 0.f) {
        // With borders of 30 and 30 in a width of 40, f is 2/3 and each becomes 20, leaving no
        // middle.
        float f = r.width / (b.x + b.z);
        b.x *= f;
        b.z *= f;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0.f) {
        float f = r.height / (b.y + b.w);
        b.y *= f;
        b.w *= f;
    }
    const float tw = static_cast<float>(sprite_->texture()->width());
    const float th = static_cast<float>(sprite_->texture()->height());
    const std::array<float, 4> xs{r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    const std::array<float, 4> ys{r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
    // The texture cuts use the unscaled pixel borders, so shrunken borders still show their whole
    // artwork. v falls as y rises, hence the opposite signs in vs.
    const std::array<float, 4> us{uv.min.x, uv.min.x + px.x / tw, uv.max.x - px.z / tw, uv.max.x};
    const std::array<float, 4> vs{uv.min.y, uv.min.y - px.y / th, uv.max.y + px.w / th, uv.max.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) {
                continue;
            }
            // A strip shrunk to nothing adds no quad.
            if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) {
                continue;
            }
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
        }
    }
}

void Image::PopulateFilled(UIMesh& mesh, const Rect& r, const Color& c) const {
    if (fillAmount_ <= 0.f) {
        return;
    }
    UvBox uv = SpriteUv(sprite_.get());
    if (fillMethod_ == FillMethod::Radial360) {
        // A full turn is the plain rectangle and needs no fan.
        if (fillAmount_ >= 1.f) {
            mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, uv.min, uv.max, c);
        } else {
            FillRadial(mesh, r, uv, fillAmount_, fillOrigin_, fillClockwise_, c);
        }
        return;
    }
    Vector2 min(r.x, r.y);
    Vector2 max(r.xMax(), r.yMax());
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    const float span = (max[axis] - min[axis]) * fillAmount_;
    // From 0 to 100 with an amount of 0.25, origin 0 keeps 0..25 and another value keeps 75..100.
    if (fillOrigin_ == 0) {
        max[axis] = min[axis] + span;
    } else {
        min[axis] = max[axis] - span;
    }
    mesh.AddQuad(min, max, UvAt(r, uv, min), UvAt(r, uv, max), c);
}

}  // namespace engine::ui
