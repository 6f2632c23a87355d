#pragma once
// Base of the UI controls that can be pressed and selected (Button, Toggle). It tints its
// target graphic by state (normal, highlighted, pressed, selected, disabled), or swaps its
// sprite, fading over `fadeDuration` seconds of real time. A control is usable when it is
// interactable, enabled, active, and no canvas group above forbids it.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.f);
    Color pressedColor = Color(0.784f, 0.784f, 0.784f, 1.f);
    Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1.f);
    Color disabledColor = Color(0.784f, 0.784f, 0.784f, 0.502f);
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    // Automatic: pressing selects the control; None: it never becomes selected.
    enum class Navigation { None, Automatic };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& s) { spriteState_ = s; }
    Navigation navigation() const { return navigation_; }
    void SetNavigation(Navigation n) { navigation_ = n; }
    // False: the menu keys never move the focus here (a press still selects it).
    bool keyboardFocus() const { return keyboardFocus_; }
    void SetKeyboardFocus(bool on) { keyboardFocus_ = on; }

    SelectionState currentSelectionState() const;
    // The enabled controls, in the order they were enabled (for keyboard navigation).
    static const std::vector<Selectable*>& AllEnabled();
    ~Selectable() override;
    bool isPointerDown() const { return pointerDown_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

  protected:
    // Re-applies the look for the current state; `instant` skips the fade.
    void Refresh(bool instant);

  private:
    Color StateColor(SelectionState s) const;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Navigation navigation_ = Navigation::Automatic;
    bool keyboardFocus_ = true;
    std::shared_ptr<Sprite> normalSprite_;
    bool haveNormalSprite_ = false;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
    bool lastInteractable_ = true;
    SelectionState shownState_ = SelectionState::Normal;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeTime_ = 0.f;
    bool fading_ = false;
};

}  // namespace engine::ui
