#pragma once
// The transform of a UI object: a rectangle laid out in its parent's rectangle by anchors
// (fractions of the parent's rectangle), a pivot (a fraction of its own), an anchored position
// (the pivot's offset from the anchors' reference point) and a size delta (the size beyond the
// anchors' span). The local position follows from these and moves with them; setting the local
// or world position directly updates the anchored position. Under a screen-space canvas the
// world position is the position on the screen in pixels (origin at the bottom-left, y up).
//
// Make an object a UI object with `go->UseTransform<RectTransform>()` before positioning it.

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine::ui {

class RectTransform : public Transform {
  public:
    RectTransform() { AddKind(kRectTransformKind); }

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_); }
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // One call for a whole layout.
    void SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                   const Vector2& anchoredPosition, const Vector2& sizeDelta);
    // Fills the parent, inset by `inset` on every side.
    void Stretch(float inset = 0.f);

    // The rectangle in local space: its corner relative to the pivot and its size.
    Rect rect() const;
    Vector2 size() const;
    // Sets the size along an axis (0: x, 1: y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners (the screen rectangle on a screen canvas).
    Rect worldRect() const;
    // The centre of the rectangle in world space.
    Vector3 worldCenter() const;
    // A world (screen) point in local space, relative to the pivot.
    Vector2 WorldToLocalPoint(const Vector2& world) const;
    bool ContainsWorldPoint(const Vector2& world) const;

  protected:
    void OnLocalPoseChanged() override;
    void OnParentChanged(bool worldPositionStays) override;

  private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void ApplyLayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.f, 0.f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector3 appliedLocalPosition_{0.f};
    bool applying_ = false;
};

}  // namespace engine::ui
