/*
 * Moves a content rectangle within a viewport by drag, wheel, glide or normalised position.
 * Measurements are made in the viewport's local space, and CalculateOffset gives the correction
 * that brings a planned move back within bounds. Drags and the wheel act at once, while LateUpdate
 * measures the drag's speed, glides on with it after release and pulls back content that is out of
 * place. Distances in viewport space are added straight to the anchored position, so the content's
 * parent needs the viewport's scale and rotation.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::ui {

// Null when no viewport is set and this object's own transform is not a RectTransform, so callers
// check the result.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) {
        return v;
    }
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) {
        return {};
    }
    Rect r = v->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) {
        return {};
    }
    // Starts inside out so that the first corner sets both ends. Going through world corners takes
    // in the content's own scale and rotation.
    Bounds b{Vector2(1e30f), Vector2(-1e30f)};
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector2 p = v->WorldToLocalPoint(Vector2(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// The result is added to the planned move. With the view at 0..100 and content at 0..300, a delta
// of 20 would open a gap of 20 at the low end, so the offset is -20. Locked axes get 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.f);
    if (movement_ == MovementType::Unrestricted || !content_) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    const Vector2 pivot = content_->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) {
            continue;
        }
        // Content smaller than the view counts as view-sized, growing away from its pivot.
        float excess = view.size()[axis] - content.size()[axis];
        // Padding keeps the content's pivot edge in place: for a view of 0..100, content of 0..40
        // and pivot 1, the centre becomes -10 and the range -60..40. The offset is then 60, which
        // puts the content against the top of the view.
        if (excess > 0.f) {
            float center = (content.min[axis] + content.max[axis]) * 0.5f - excess * (pivot[axis] - 0.5f);
            content.min[axis] = center - view.size()[axis] * 0.5f;
            content.max[axis] = center + view.size()[axis] * 0.5f;
        }
        float min = content.min[axis] + delta[axis];
        float max = content.max[axis] + delta[axis];
        float minOffset = view.min[axis] - min;
        float maxOffset = view.max[axis] - max;
        // The small tolerance keeps rounding errors from causing endless tiny corrections. Content
        // is at least view-sized by now, so a gap can open at one end only.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) {
        return;
    }
    if (!horizontal_) {
        position.x = c->anchoredPosition().x;
    }
    if (!vertical_) {
        position.y = c->anchoredPosition().y;
    }
    // Listeners hear about real changes only, so content resting at an edge raises nothing.
    if (position != c->anchoredPosition()) {
        c->SetAnchoredPosition(position);
        onValueChanged.Raise(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 out(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = content.size()[axis] - view.size()[axis];
        // Content that fits the view has no range to divide by and reports 0. Unrestricted content
        // can give values outside 0..1.
        out[axis] = range <= 0.f ? 0.f : (view.min[axis] - content.min[axis]) / range;
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    float range = content.size()[axis] - view.size()[axis];
    // For a view of 0..100 and content 300 long, 0.25 puts the content's low end at -50 and 1 puts
    // it at -200. This path ignores the axis switches and raises the event even without a change.
    float wantedMin = view.min[axis] - std::clamp(value, 0.f, 1.f) * std::max(range, 0.f);
    Vector2 p = c->anchoredPosition();
    p[axis] += wantedMin - content.min[axis];
    c->SetAnchoredPosition(p);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    // Each axis raises onValueChanged by itself, so listeners are called twice, first with the old
    // y.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalized(0, v);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalized(1, v);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) {
    velocity_ = Vector2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    if (!v || !content_) {
        return;
    }
    // From where the finger went down, so the content stays under it past the drag threshold.
    pointerStart_ = v->WorldToLocalPoint(e.pressPosition);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    if (!dragging_ || !v || !content_) {
        return;
    }
    Vector2 pointer = v->WorldToLocalPoint(e.position);
    // Measured from the drag's start and not added up frame by frame, so after pulling past an
    // edge the content moves again only once the finger has come back to where the edge was
    // reached.
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position + offset);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content_) {
        return;
    }
    Vector2 delta = e.scrollDelta;
    // The wheel turns vertical lists; a horizontal-only list takes it sideways.
    delta.y = -delta.y;
    // A scroll of (0, 1) at sensitivity 20 moves a horizontal-only list 20 to the left.
    if (!vertical_ && horizontal_ && std::abs(delta.y) > std::abs(delta.x)) {
        delta.x = delta.y;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.f);
    // Without this the first frame after enabling could measure speed against a position from
    // before the pause.
    havePrevious_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    // A zero move asks whether the content is already out of place, for instance after it or the
    // viewport was resized.
    Vector2 offset = CalculateOffset(Vector2(0.f));
    if (!dragging_ && (offset != Vector2(0.f) || velocity_ != Vector2(0.f))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.f) {
                position[axis] += offset[axis];
                velocity_[axis] = 0.f;
            } else if (inertia_) {
                // The power of dt makes the slowdown independent of frame rate: at a rate of
                // 0.135, a speed of 1000 is 135 after one second. Speeds under 1 are cut to 0,
                // since decay alone would never end the glide.
                velocity_[axis] *= std::pow(deceleration_, dt);
                if (std::abs(velocity_[axis]) < 1.f) {
                    velocity_[axis] = 0.f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.f;
            }
        }
        if (velocity_ != Vector2(0.f)) {
            // The glide step itself may overshoot an edge, so it is corrected before it is
            // applied.
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && havePrevious_ && dt > 0.f) {
        Vector2 speed = (c->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jerky frames and lets the speed fade when the finger rests before
        // release. A frame of 0.02 s counts for a fifth; from 0.1 s on the new speed replaces the
        // old.
        velocity_ = glm::mix(velocity_, speed, std::min(dt * 10.f, 1.f));
    }
    previousPosition_ = c->anchoredPosition();
    havePrevious_ = true;
}

}  // namespace engine::ui
