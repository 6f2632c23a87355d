#pragma once
// A scroll view: dragging (or the mouse wheel) moves the content rectangle inside the viewport
// along the allowed axes, keeping it covering the viewport when clamped; after a drag the
// content glides on and slows down. Put a RectMask2D on the viewport to clip the content.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    Event<Vector2> onValueChanged;  // the normalised position

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rt) { content_ = Ref<RectTransform>(rt); }
    // The visible area; its own rectangle when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = Ref<RectTransform>(rt); }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The fraction of the speed kept after one second.
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    const Vector2& velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2(0.f); }

    // 0 at the left / bottom end, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void LateUpdate() override;
    void OnDisable() override;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  private:
    struct Bounds {
        Vector2 min{0.f};
        Vector2 max{0.f};
        Vector2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // What moving the content by `delta` leaves it out of place by (clamped movement).
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(int axis, float value);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float scrollSensitivity_ = 20.f;
    Vector2 velocity_{0.f};
    bool dragging_ = false;
    Vector2 pointerStart_{0.f};
    Vector2 contentStart_{0.f};
    Vector2 previousPosition_{0.f};
    bool havePrevious_ = false;
};

}  // namespace engine::ui
