#pragma once
// The two touch-mode buttons of the settings: the chosen mode's button is opaque, the other
// faint. Storing the choice is the settings' work, through the play manager.

#include <vector>

#include "engine/ui/Button.h"
#include "game/core/Singleton.h"

namespace game {

class TouchMode : public Singleton<TouchMode> {
  public:
    // Index = the touch mode's value (0 one-handed, 1 two-handed).
    std::vector<engine::Ref<engine::ui::Button>> touchmode;
    int currentmode = 0;

    bool ReceivesFrameCallbacks() const override { return false; }

    void Init();
    void ActiveOneHandMode();
    void ActiveDualHandMode();
    void ButtonOnOff();
};

}  // namespace game
