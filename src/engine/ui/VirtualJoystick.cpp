/*
 * Input starts with a drag, not with the press: OnDrag turns the pointer position into a direction
 * and moves the knob, and OnPointerUp or OnDisable puts both back to rest. The images are looked
 * up in Awake only where none was set before.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void VirtualJoystick::Awake() {
    if (!background_) {
        background_ = Ref<Image>(gameObject().GetComponent<Image>());
    }
    if (!knob_) {
        // Children without an Image are passed over.
        for (Transform* child : transform().children()) {
            if (Image* image = child->gameObject().GetComponent<Image>()) {
                knob_ = Ref<Image>(image);
                break;
            }
        }
    }
}

void VirtualJoystick::OnDisable() {
    // The flag is shared, so disabling an idle joystick must not end a drag on another one. The
    // test needs the old direction_, hence it comes before the reset.
    if (dragActive_ && direction_ != kReleased) {
        dragActive_ = false;
    }
    direction_ = kReleased;
    held_ = false;
    CenterKnob();
}

void VirtualJoystick::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void VirtualJoystick::OnPointerDown(PointerEventData& /*e*/) {}

// Each axis is scaled by its own half size. On a 200 by 100 background, a finger 50 right and 50
// up gives (0.5, 1), length 1.12, shortened to about (0.45, 0.89). An empty rectangle returns
// early, as it would divide by zero.
void VirtualJoystick::OnDrag(PointerEventData& e) {
    Image* bg = background_.get();
    RectTransform* rt = bg ? bg->rectTransform() : nullptr;
    if (!rt) {
        return;
    }
    const Rect r = rt->rect();
    if (r.width <= 0.f || r.height <= 0.f) {
        return;
    }
    const Vector2 half(r.width * 0.5f, r.height * 0.5f);
    const Vector2 center(r.x + half.x, r.y + half.y);
    const Vector2 rel = rt->WorldToLocalPoint(e.position) - center;
    Vector3 dir(rel.x / half.x, 0.f, rel.y / half.y);
    if (math::Magnitude(dir) > 1.f) {
        dir = math::Normalized(dir);
    }
    direction_ = dir;
    held_ = true;
    dragActive_ = true;
    if (Image* k = knob_.get()) {
        Vector2 local = center + Vector2(dir.x * half.x, dir.z * half.y) * knobRange_;
        k->transform().SetPosition(rt->TransformPoint({local.x, local.y, 0.f}));
    }
}

void VirtualJoystick::OnPointerUp(PointerEventData& /*e*/) {
    direction_ = kReleased;
    held_ = false;
    dragActive_ = false;
    CenterKnob();
}

void VirtualJoystick::CenterKnob() {
    Image* bg = background_.get();
    Image* k = knob_.get();
    RectTransform* rt = bg ? bg->rectTransform() : nullptr;
    if (!rt || !k) {
        return;
    }
    k->transform().SetPosition(rt->worldCenter());
}

}  // namespace engine::ui
