#pragma once
// Marks a piece of the play HUD at the screen's edge (the minimap, the fever button, the
// joystick) that the direction pointers keep clear of, so an arrow never hides under it.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class PointerKeepOut : public engine::Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

    // Every piece that has been active and is not destroyed, in the order of their objects'
    // creation (the order a search of the scene finds them in); the arrows ask every frame.
    static const std::vector<PointerKeepOut*>& All();
};

}  // namespace game
