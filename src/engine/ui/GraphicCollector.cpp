/*
 * Flattens a canvas's tree into a list of graphics, then draws from that list. Refresh compares
 * the canvas's stamp with the list's and walks the tree only when they differ, but works out the
 * clip rectangles every time. Entries refer to clips by index and to objects by raw pointer, so a
 * list must be refreshed after the tree changes and before it is used.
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
    int clip = -1;
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

// Rectangles that do not meet give size 0, not a negative one: 0..10 and 20..30 give x 20 and
// width 0. Draw skips such clips.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The components' kind bits stand in for casts: the walk runs over every UI object.
void Walk(const Transform& t, WalkState state, std::vector<UIGraphicEntry>& out, std::vector<UIClip>& clips) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) {
        return;
    }
    // `state` applies to this object's own graphics, `below` to its children. A group changes
    // both, a mask only `below`, so a mask does not clip graphics on its own object.
    WalkState below = state;
    bool hasGraphic = false;
    for (const auto& c : go.components()) {
        const std::uint8_t kind = c->kind();
        if (!c->enabled() ||
            !(kind & (Component::kCanvasGroupKind | Component::kRectMaskKind | Component::kGraphicKind))) {
            continue;
        }
        if (kind & Component::kCanvasGroupKind) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. Once a group stops
            // blocking raycasts, no group beneath can turn it on again.
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
            below.alpha = state.alpha;
            below.blocksRaycasts = state.blocksRaycasts;
        } else if (kind & Component::kRectMaskKind) {
            if (t.kind() & Component::kRectTransformKind) {
                // The parent is the clip in force so far, so a second mask on the same object
                // chains to the first.
                clips.push_back({static_cast<const RectTransform*>(&t), below.clip, Rect{}});
                below.clip = static_cast<int>(clips.size()) - 1;
            }
        } else {
            hasGraphic = true;
        }
    }
    if (hasGraphic) {
        const RectTransform* rect =
            t.kind() & Component::kRectTransformKind ? static_cast<const RectTransform*>(&t) : nullptr;
        // A second pass, so that a group listed after a graphic on the same object still affects
        // it.
        for (const auto& c : go.components()) {
            if ((c->kind() & Component::kGraphicKind) && c->enabled()) {
                out.push_back(
                    {static_cast<Graphic*>(c.get()), rect, state.clip, state.alpha, state.blocksRaycasts});
            }
        }
    }
    for (const Transform* child : t.children()) {
        Walk(*child, below, out, clips);
    }
}

// A mask's parent comes before it, so one pass in order intersects each with those above.
void RefreshClips(std::vector<UIClip>& clips) {
    for (UIClip& c : clips) {
        const Rect r = c.mask->worldRect();
        c.rect = c.parent < 0 ? r : Intersect(clips[static_cast<std::size_t>(c.parent)].rect, r);
    }
}

}  // namespace

void GraphicCollector::Refresh(const Canvas& canvas, UIGraphicList& list) {
    const std::uint64_t stamp = canvas.transform().hierarchyStamp();
    // A new list starts at UINT64_MAX, which makes the first refresh walk. Entries and clips are
    // cleared together because the indices tie them.
    if (stamp != list.stamp_) {
        list.entries_.clear();
        list.clips_.clear();
        Walk(canvas.transform(), WalkState{}, list.entries_, list.clips_);
        list.stamp_ = stamp;
    }
    RefreshClips(list.clips_);
}

void GraphicCollector::Draw(const UIGraphicList& graphics, UIDrawList& list) {
    for (const UIGraphicEntry& e : graphics.entries()) {
        const Rect* clip = graphics.clipOf(e);
        // Only drawing is skipped; the entry stays in the list for its other readers.
        if (e.alpha <= 0.f || (clip && (clip->width <= 0.f || clip->height <= 0.f))) {
            continue;
        }
        // The matrix is read at each draw, so a graphic that only moves needs no new walk. List
        // order is drawing order, later entries covering earlier ones.
        UIMesh mesh(list, e.graphic->transform().localToWorldMatrix(), clip != nullptr, clip ? *clip : Rect{},
                    e.alpha);
        e.graphic->Populate(mesh);
    }
}

}  // namespace engine::ui
