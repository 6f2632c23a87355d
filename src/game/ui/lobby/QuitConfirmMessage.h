#pragma once
// "Quit?" with yes and no, opened by the back key on the lobby's home panel: yes ends the
// program (the saved data written out as on any quit), no or the back key again closes it.
// A player with no window manager (no close button) can always leave this way.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace game {

class QuitConfirmMessage : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> noButton;

    void Open();
    void Close();
    void Quit();
    bool IsShown() const { return gameObject().activeSelf(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
