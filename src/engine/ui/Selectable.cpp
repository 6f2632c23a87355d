/*
 * Keeps a control's visual state in step with the pointer, the selection and whether it may be
 * used. The event handlers set flags, currentSelectionState() reduces them to one state, and
 * Refresh shows it on the target graphic as a tint or a sprite. Update runs the tint fades and
 * catches changes that no handler reports. Enabled controls are also kept in one shared list,
 * which OnEnable, OnDisable and the destructor maintain.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {
Color Scaled(const Color& c, float m) {
    return Color(c.r * m, c.g * m, c.b * m, c.a * m);
}
// Built on first use, so it exists however early a control is enabled.
std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> all;
    return all;
}
void Forget(Selectable* s) {
    std::erase(Enabled(), s);
}
}  // namespace

// This is the live list in the order of enabling. Enabling, disabling or destroying a control
// while looping over it invalidates the loop's iterators.
const std::vector<Selectable*>& Selectable::AllEnabled() {
    return Enabled();
}

Selectable::~Selectable() {
    // The list holds raw pointers, so a control must be gone from it before its memory is.
    Forget(this);
}

void Selectable::Awake() {
    if (!targetGraphic_) {
        targetGraphic_ = Ref<Graphic>(gameObject().GetComponent<Graphic>());
    }
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = Ref<Graphic>(g);
    // The remembered sprite belongs to the old graphic; Refresh takes a new one when it next swaps
    // sprites.
    haveNormalSprite_ = false;
    Refresh(true);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) {
        return;
    }
    interactable_ = on;
    if (!on) {
        // Otherwise a control enabled again before the release would show as pressed.
        // pointerInside_ stays, so it can show as highlighted straight away.
        pointerDown_ = false;
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == &gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority. A press dragged off the control shows as selected or
// normal and turns pressed again when the pointer returns.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_ && pointerInside_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    if (pointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState s) const {
    switch (s) {
        case SelectionState::Highlighted:
            return colors_.highlightedColor;
        case SelectionState::Pressed:
            return colors_.pressedColor;
        case SelectionState::Selected:
            return colors_.selectedColor;
        case SelectionState::Disabled:
            return colors_.disabledColor;
        case SelectionState::Normal:
            break;
    }
    return colors_.normalColor;
}

void Selectable::Refresh(bool instant) {
    Graphic* g = targetGraphic_.get();
    const SelectionState state = currentSelectionState();
    // Recorded even when there is no graphic, or Update would call Refresh every frame.
    shownState_ = state;
    lastInteractable_ = IsInteractable();
    if (!g) {
        return;
    }
    if (transition_ == Transition::ColorTint) {
        Color target = Scaled(StateColor(state), colors_.colorMultiplier);
        if (instant || colors_.fadeDuration <= 0.f) {
            g->SetTint(target);
            fading_ = false;
        } else if (!(target == fadeTo_ && fading_) && !(target == g->tint())) {
            // Starting from the tint on show avoids a jump when the state changes in mid-fade. A
            // fade already heading for the same colour does not get here, so repeated refreshes
            // don't restart its clock.
            fadeFrom_ = g->tint();
            fadeTo_ = target;
            fadeTime_ = 0.f;
            fading_ = true;
        }
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) {
            return;
        }
        // The sprite found at the first swap refresh counts as the normal one. A sprite set on the
        // image later is replaced at the next refresh.
        if (!haveNormalSprite_) {
            normalSprite_ = image->sprite();
            haveNormalSprite_ = true;
        }
        std::shared_ptr<Sprite> sprite;
        switch (state) {
            case SelectionState::Highlighted:
                sprite = spriteState_.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sprite = spriteState_.pressedSprite;
                break;
            case SelectionState::Selected:
                sprite = spriteState_.selectedSprite;
                break;
            case SelectionState::Disabled:
                sprite = spriteState_.disabledSprite;
                break;
            case SelectionState::Normal:
                break;
        }
        // States without a sprite of their own fall back to the normal one.
        image->SetSprite(sprite ? sprite : normalSprite_);
    }
}

void Selectable::OnEnable() {
    // Removing first keeps the control from being listed twice.
    Forget(this);
    Enabled().push_back(this);
    Refresh(true);
}

void Selectable::OnDisable() {
    Forget(this);
    // A hidden control keeps no selection (it would still count as "a control is selected").
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == &gameObject()) {
        es->SetSelectedGameObject(nullptr);
    }
    // A disabled control may miss the matching release, exit or deselect, so the flags must not
    // survive until it is enabled again.
    pointerDown_ = false;
    pointerInside_ = false;
    hasSelection_ = false;
    fading_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint) {
        g->SetTint(Scaled(colors_.normalColor, colors_.colorMultiplier));
    }
}

void Selectable::Update() {
    // Canvas groups and interactable changes are noticed here as well.
    if (currentSelectionState() != shownState_ || IsInteractable() != lastInteractable_) {
        // A parent CanvasGroup can change what IsInteractable() returns without calling this
        // control, so the state is compared each frame.
        Refresh(false);
    }
    if (!fading_) {
        return;
    }
    Graphic* g = targetGraphic_.get();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeTime_ += Time::unscaledDeltaTime();
    // With a duration of 0.1, 0.025 s gives t = 0.25. A duration set to 0 during a fade ends it at
    // once.
    float t = colors_.fadeDuration > 0.f ? fadeTime_ / colors_.fadeDuration : 1.f;
    if (t >= 1.f) {
        g->SetTint(fadeTo_);
        fading_ = false;
    } else {
        g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    }
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
    if (!IsInteractable()) {
        return;
    }
    // With Navigation::None a press still shows and works but leaves the selection where it was.
    if (navigation_ != Navigation::None) {
        if (EventSystem* es = EventSystem::current()) {
            es->SetSelectedGameObject(&gameObject());
        }
    }
    pointerDown_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) {
    // Cleared without asking IsInteractable(), so a press cannot stick when a group blocks the
    // control before the release.
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*e*/) {
    // Noted for disabled controls too, so the highlight appears as soon as they become usable
    // under a resting pointer.
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData& /*e*/) {
    pointerInside_ = false;
    Refresh(false);
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    Refresh(false);
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    Refresh(false);
}

}  // namespace engine::ui
