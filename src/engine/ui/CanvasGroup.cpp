/*
 * Walks from an object up through its parents and refuses interaction at the first enabled group
 * that is not interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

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
