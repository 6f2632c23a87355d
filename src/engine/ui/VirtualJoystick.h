#pragma once
// An on-screen joystick: a background image and a knob image. A drag reports InputDirection,
// a vector (x, 0, z) in the ground plane: the finger's position relative to the background's
// centre, scaled so each axis runs from -1 to 1 across the background, shortened to length 1
// when longer. The knob follows the finger inside the background. After a release the
// direction reads (0, 0, -1), and so it does before the first drag; as a drag straight down
// reads the same, HasInput tells whether a finger holds the joystick.
// The drag-active flag is shared by all joysticks: set by a drag event, cleared on release.
//
// It takes the pointer events of its own object, or another component (a larger touch area)
// can pass them on by calling OnDrag and OnPointerUp.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace engine::ui {

class Image;

class VirtualJoystick : public Component,
                        public IInitializePotentialDragHandler,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
  public:
    static inline const Vector3 kReleased{0.f, 0.f, -1.f};

    static bool IsDragActive() { return dragActive_; }

    const Vector3& InputDirection() const { return direction_; }
    // A drag holds the joystick (from its first move to the release).
    bool HasInput() const { return held_; }

    Image* background() const { return background_.get(); }
    void SetBackground(Image* image) { background_ = Ref<Image>(image); }
    Image* knob() const { return knob_.get(); }
    void SetKnob(Image* image) { knob_ = Ref<Image>(image); }
    // How far the knob travels, as a fraction of the background's half size (1: to the edge).
    float knobRange() const { return knobRange_; }
    void SetKnobRange(float range) { knobRange_ = range; }

    bool ReceivesFrameCallbacks() const override { return false; }
    // Without explicit images: its own Image is the background, the first child's the knob.
    void Awake() override;
    void OnDisable() override;

    // Drags move at once, without the event system's threshold.
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

  private:
    void CenterKnob();

    static inline bool dragActive_ = false;
    Ref<Image> background_;
    Ref<Image> knob_;
    Vector3 direction_ = kReleased;
    bool held_ = false;
    float knobRange_ = 1.f;
};

}  // namespace engine::ui
