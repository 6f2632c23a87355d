#pragma once
// A control that raises onClick when it is pressed and released over it while usable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it as a tap would (when usable).
    void Press();
};

}  // namespace engine::ui
