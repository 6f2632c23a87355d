#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

// The canvas keeps what the groups impose on its graphics: a change marks its subtree.
void CanvasGroup::SetAlpha(float a) {
    a = a < 0.f ? 0.f : (a > 1.f ? 1.f : a);
    if (a != alpha_) {
        alpha_ = a;
        MarkHierarchyChanged();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (on != blocksRaycasts_) {
        blocksRaycasts_ = on;
        MarkHierarchyChanged();
    }
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    for (const GameObject* g = &go; g; g = g->Parent()) {
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine::ui
