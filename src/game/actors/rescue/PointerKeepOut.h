#pragma once
// Marks a piece of the play HUD at the screen's edge (the minimap, the fever button, the
// joystick) that the direction pointers keep clear of, so an arrow never hides under it.

#include "engine/core/Component.h"

namespace game {

class PointerKeepOut : public engine::Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }
};

}  // namespace game
