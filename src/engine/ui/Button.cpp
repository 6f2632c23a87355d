/*
 * Pointer clicks and Press share one check before onClick is raised.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& /*e*/) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Raise();
}

}  // namespace engine::ui
