/*
 * Turns a canvas's object tree into a flat list of graphics, then that list into triangles.
 * Collect walks the tree depth first and records with each graphic the clip, alpha and raycast
 * state gathered on the way down. Draw replays the list in the same order. The entries hold plain
 * pointers, so the graphics must outlive the list.
 */
#include "engine/ui/GraphicCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"

namespace engine::ui {
namespace {

struct WalkState {
    bool clipped = false;
    Rect clip;
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap give a zero size, which Draw skips.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(const Transform& t, WalkState state, std::vector<UIGraphicEntry>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) {
        return;
    }
    // `state` applies to this object's own graphics and `below` to its children. A mask changes
    // only `below`, so it does not clip graphics on its own object.
    WalkState below = state;
    for (const auto& c : go.components()) {
        if (!c->enabled()) {
            continue;
        }
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
            below.alpha = state.alpha;
            below.blocksRaycasts = state.blocksRaycasts;
        } else if (dynamic_cast<const RectMask2D*>(c.get())) {
            if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) {
                Rect r = rt->worldRect();
                below.clip = below.clipped ? Intersect(below.clip, r) : r;
                below.clipped = true;
            }
        }
    }
    // A second pass, so that a group also affects graphics listed before it among the components.
    for (const auto& c : go.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
            out.push_back({g, state.clipped, state.clip, state.alpha, state.blocksRaycasts});
        }
    }
    for (const Transform* child : t.children()) {
        Walk(*child, below, out);
    }
}

}  // namespace

void GraphicCollector::Collect(const Canvas& canvas, std::vector<UIGraphicEntry>& out) {
    out.clear();
    Walk(canvas.transform(), WalkState{}, out);
}

void GraphicCollector::Draw(const std::vector<UIGraphicEntry>& entries, UIDrawList& list) {
    for (const UIGraphicEntry& e : entries) {
        if (e.alpha <= 0.f || (e.clipped && (e.clip.width <= 0.f || e.clip.height <= 0.f))) {
            continue;
        }
        UIMesh mesh(list, e.graphic->transform().localToWorldMatrix(), e.clipped, e.clip, e.alpha);
        e.graphic->Populate(mesh);
    }
}

}  // namespace engine::ui
