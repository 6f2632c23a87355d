/*
 * Works out a UI rectangle's size and local position from its parent's rectangle. The setters
 * store layout values and end in ApplyLayout, which writes the local position and then lays out
 * the RectTransform children. Sizes are not cached: size() and rect() walk up the chain of
 * RectTransform parents on each call. A position set from outside arrives in OnLocalPoseChanged,
 * which turns it back into an anchored position.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// With no parent, or a plain Transform as parent, the walk up ends here with a default Rect.
Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) {
        return p->rect();
    }
    return Rect{};
}

// The pivot picks the point between the anchors. In a parent from x = -100 to 100, anchors 0 and 1
// with pivot 0.25 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vector2 min(p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height);
    Vector2 max(p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height);
    return min + (max - min) * pivot_;
}

// Equal anchors leave just the size delta; anchors 0 and 1 in a 200 wide parent with a delta of
// -20 give 180.
Vector2 RectTransform::size() const {
    Rect p = ParentRect();
    return Vector2(p.width, p.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::ApplyLayout() {
    Vector2 ref = AnchorReference();
    Vector3 local(ref + anchoredPosition_, localPosition().z);
    // While this is set OnLocalPoseChanged returns at once, so the layout's own write is not taken
    // for a move from outside.
    applying_ = true;
    SetLocalPosition(local);
    appliedLocalPosition_ = local;
    applying_ = false;
    // The children's reference rectangle may have changed with this one.
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->ApplyLayout();
        }
    }
}

void RectTransform::OnLocalPoseChanged() {
    if (applying_ || localPosition() == appliedLocalPosition_) {
        return;
    }
    // Moved directly (local or world position): the anchored position follows.
    appliedLocalPosition_ = localPosition();
    // The children need no new layout: they depend on this rectangle's size and pivot, which a
    // move leaves alone.
    anchoredPosition_ = Vector2(localPosition()) - AnchorReference();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (!worldPositionStays) {
        // Keeps its layout relative to the new parent's rectangle.
        ApplyLayout();
    }
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    sizeDelta_ = v;
    ApplyLayout();
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    // The position takes the part of the change that keeps offsetMax() where it was. With pivot
    // 0.5, raising the corner by 10 takes 10 off the size and moves the position by 5.
    Vector2 change = v - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2(1.f) - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    ApplyLayout();
}

void RectTransform::SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                              const Vector2& anchoredPosition, const Vector2& sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ApplyLayout();
}

void RectTransform::Stretch(float inset) {
    // The position makes up for an off-centre pivot: with pivot 0 and inset 10 it is 10 and the
    // size delta -20, so the offsets are 10 and -10.
    SetLayout({0.f, 0.f}, {1.f, 1.f}, pivot_, Vector2(inset) * (Vector2(1.f) - 2.f * pivot_),
              Vector2(-2.f * inset));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    Rect p = ParentRect();
    float parentSize = axis == 0 ? p.width : p.height;
    sizeDelta_[axis] = value - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y, 0.f}), TransformPoint({r.x, r.yMax(), 0.f}),
            TransformPoint({r.xMax(), r.yMax(), 0.f}), TransformPoint({r.xMax(), r.y, 0.f})};
}

Rect RectTransform::worldRect() const {
    auto corners = GetWorldCorners();
    Vector2 lo(corners[0]);
    Vector2 hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector3 RectTransform::worldCenter() const {
    Rect r = rect();
    return TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f});
}

Vector2 RectTransform::WorldToLocalPoint(const Vector2& world) const {
    // UI lies in the z = 0 plane of the screen; project along z.
    Vector3 local = InverseTransformPoint({world.x, world.y, position().z});
    return Vector2(local);
}

bool RectTransform::ContainsWorldPoint(const Vector2& world) const {
    // Tested in local space, edges included, so a rotated rectangle is judged by its own shape and
    // not by its worldRect() bounds.
    Vector2 p = WorldToLocalPoint(world);
    Rect r = rect();
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

}  // namespace engine::ui
