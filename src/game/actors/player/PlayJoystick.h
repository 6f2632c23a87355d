#pragma once
// The play screen's holder of the joystick panel: shown and hidden with the pause menu, and
// the place the vehicle casts its fever-button rays from.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/actors/player/JoystickFever.h"
#include "game/core/Singleton.h"

namespace game {

class PlayJoystick : public Singleton<PlayJoystick> {
  public:
    // The scene's joystick holder, or none (no log).
    static PlayJoystick* InstanceOrNull() { return FindCachedInstance(instance); }

    engine::Ref<engine::ui::VirtualJoystick> virtualJoystick;
    engine::Ref<engine::Transform> joystickPanelTr;
    engine::Ref<JoystickFever> fever;

    bool ReceivesFrameCallbacks() const override { return false; }

    void ShowUI() { gameObject().SetActive(true); }
    void HideUI() { gameObject().SetActive(false); }
    void CreateJoystick(const engine::Vector3& pos);
    // The panel's position (screen pixels, as every UI object's).
    engine::Vector3 GetJoystickPanelTr() const;
};

}  // namespace game
