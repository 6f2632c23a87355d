/*
 * Arranges child rectangles one after another along an axis. Enabled groups sit in a shared
 * registry; ApplyAll copies the active ones, sorts them deepest first and calls Apply on each.
 * Apply anchors the children and moves a cursor past each one, then may resize the group itself to
 * the sum. An outer group reads the sizes that inner groups have just set, so the order matters.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
std::vector<LayoutGroup*>& Registry() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        ++d;
    }
    return d;
}

// Collapses both anchors to one point and keeps pivot and size delta. Comparing first means a
// child already in place is not laid out again on each pass.
void Place(RectTransform& rt, const Vector2& anchor, const Vector2& position) {
    if (rt.anchorMin() != anchor || rt.anchorMax() != anchor || rt.anchoredPosition() != position) {
        rt.SetLayout(anchor, anchor, rt.pivot(), position, rt.sizeDelta());
    }
}
}  // namespace

void LayoutGroup::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) {
        all.push_back(this);
    }
}

void LayoutGroup::OnDisable() {
    std::erase(Registry(), this);
}
void LayoutGroup::OnDestroy() {
    std::erase(Registry(), this);
}

void LayoutGroup::Apply() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) {
        return;
    }
    const bool vertical = axis_ == Axis::Vertical;
    // These three values are exact in floating point, so the == tests on cross below are reliable.
    const float cross = alignment_ == Alignment::Start ? 0.f : (alignment_ == Alignment::Center ? 0.5f : 1.f);
    float cursor = 0.f;
    int count = 0;
    for (Transform* child : self->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !rt->gameObject().activeSelf()) {
            continue;
        }
        // The gap goes before every placed child except the first, so skipped children leave no
        // double spacing.
        if (count++ > 0) {
            cursor += spacing_;
        }
        const Vector2 size = rt->size();
        const Vector2 pivot = rt->pivot();
        if (vertical) {
            // Columns hang from the top; the cross anchor runs left to right.
            float x = cross == 0.f   ? padding_.left + size.x * pivot.x
                      : cross == 1.f ? -(padding_.right + size.x * (1.f - pivot.x))
                                     : size.x * (pivot.x - 0.5f);
            // With top padding 10, spacing 5 and two children 40 high with pivot 0.5, the first
            // gets y = -(10 + 0 + 20) = -30 and the second -(10 + 45 + 20) = -75.
            float y = -(padding_.top + cursor + size.y * (1.f - pivot.y));
            Place(*rt, {cross, 1.f}, {x, y});
            cursor += size.y;
        } else {
            // Rows start at the left; the cross anchor runs top to bottom.
            float anchorY = 1.f - cross;
            float y = cross == 0.f   ? -(padding_.top + size.y * (1.f - pivot.y))
                      : cross == 1.f ? padding_.bottom + size.y * pivot.y
                                     : size.y * (pivot.y - 0.5f);
            float x = padding_.left + cursor + size.x * pivot.x;
            Place(*rt, {0.f, anchorY}, {x, y});
            cursor += size.x;
        }
    }
    if (fitContent_) {
        // The cursor holds sizes and gaps without padding: 40 + 5 + 40 plus 10 above and below
        // gives 105. With no active child only the padding remains.
        float total = cursor + (vertical ? padding_.top + padding_.bottom : padding_.left + padding_.right);
        int axis = vertical ? 1 : 0;
        if (std::abs(self->size()[axis] - total) > 1e-3f) {
            self->SetSizeWithCurrentAnchors(axis, total);
        }
    }
}

void LayoutGroup::ApplyAll() {
    static std::vector<LayoutGroup*> groups;  // reused: no allocation per frame
    groups.clear();
    // Sorting a copy leaves the registry in registration order, which decides ties.
    for (LayoutGroup* g : Registry()) {
        if (g->isActiveAndEnabled()) {
            groups.push_back(g);
        }
    }
    // Deepest first, ties as registered: an insertion sort, as std::stable_sort would allocate
    // a buffer every frame for a handful of groups.
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const int depth = Depth(groups[i]->transform());
        for (std::size_t j = i; j > 0 && Depth(groups[j - 1]->transform()) < depth; --j) {
            std::swap(groups[j - 1], groups[j]);
        }
    }
    for (LayoutGroup* g : groups) {
        g->Apply();
    }
}

}  // namespace engine::ui
