/*
 * Switches a rectangle between two stored layouts as its root canvas turns. OnEnable registers the
 * component and places it if a canvas is found; ApplyAll later revisits those not yet placed or
 * last checked at another value of the canvas change counter. Apply captures the portrait layout
 * before its first write and skips an orientation already in place.
 */
#include "engine/ui/OrientedLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
std::vector<OrientedLayout*>& Registry() {
    static std::vector<OrientedLayout*> layouts;
    return layouts;
}
}  // namespace

RectLayout RectLayout::Of(const RectTransform& rt) {
    return RectLayout{rt.anchorMin(), rt.anchorMax(), rt.pivot(), rt.anchoredPosition(), rt.sizeDelta()};
}

void RectLayout::ApplyTo(RectTransform& rt) const {
    // An equal layout is not written, so the transform is left untouched.
    if (Of(rt) != *this) {
        rt.SetLayout(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    }
}

void OrientedLayout::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) {
        all.push_back(this);
    }
    // Without this reset, Apply would skip an orientation it had placed before the component was
    // disabled, even if the transform was changed since.
    placed_ = false;
    if (const Canvas* canvas = RootCanvas()) {
        Apply(canvas->orientation());
    }
}

void OrientedLayout::OnDisable() {
    std::erase(Registry(), this);
}

void OrientedLayout::OnDestroy() {
    std::erase(Registry(), this);
}

// Has to run before a landscape layout reaches the transform, or that one would be captured as
// portrait. Later calls keep the first capture.
void OrientedLayout::KeepPortrait() {
    if (hasPortrait_) {
        return;
    }
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        portrait_ = RectLayout::Of(*rt);
        hasPortrait_ = true;
    }
}

void OrientedLayout::SetPortrait(const RectLayout& layout) {
    portrait_ = layout;
    hasPortrait_ = true;
    Replace();
}

void OrientedLayout::SetLandscape(const RectLayout& layout) {
    KeepPortrait();
    landscape_ = layout;
    hasLandscape_ = true;
    Replace();
}

void OrientedLayout::Replace() {
    if (placed_) {
        // Apply returns early for an orientation already placed, so the mark is cleared to force
        // the new layout in. An unplaced component just waits for its first Apply.
        placed_ = false;
        Apply(placedFor_);
    }
}

void OrientedLayout::Apply(CanvasOrientation o) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || (placed_ && placedFor_ == o)) {
        return;
    }
    KeepPortrait();
    (o == CanvasOrientation::Landscape && hasLandscape_ ? landscape_ : portrait_).ApplyTo(*rt);
    placed_ = true;
    placedFor_ = o;
}

const Canvas* OrientedLayout::RootCanvas() const {
    const Canvas* root = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) {
            // The walk goes on after a match, so the topmost enabled canvas wins over nested ones.
            root = c;
        }
    }
    return root;
}

void OrientedLayout::ApplyAll() {
    const std::uint64_t changes = Canvas::orientationChanges();
    for (OrientedLayout* layout : Registry()) {
        // Not yet placed: its object may have been put under a canvas since it was enabled.
        if (layout->placed_ && layout->checked_ == changes) {
            continue;
        }
        if (const Canvas* canvas = layout->RootCanvas()) {
            layout->Apply(canvas->orientation());
            // Recorded only when a canvas was found, so a component without one is tried again on
            // the next call.
            layout->checked_ = changes;
        }
    }
}

}  // namespace engine::ui
