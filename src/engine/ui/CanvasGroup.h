#pragma once
// Settings for a whole subtree: an alpha that multiplies every graphic beneath, whether its
// graphics catch pointer events, and whether its selectables can be used.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

class CanvasGroup : public Component {
  public:
    CanvasGroup() { AddKind(kCanvasGroupKind); }
    bool ReceivesFrameCallbacks() const override { return false; }

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);

    // Whether the groups above `go` (and on it) let its selectables be used.
    static bool AllowsInteraction(const GameObject& go);

  private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// Clips the graphics beneath it (not its own) to its rectangle, for drawing and for pointer
// events. A rotated mask clips to its bounds.
class RectMask2D : public Component {
  public:
    RectMask2D() { AddKind(kRectMaskKind); }
    bool ReceivesFrameCallbacks() const override { return false; }
};

}  // namespace engine::ui
