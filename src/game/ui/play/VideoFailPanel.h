#pragma once
// The small message shown when a rewarded video could not be played.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class VideoFailPanel : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> txtMessage;
    engine::Ref<engine::ui::Button> okBtn;
    int messageLangID = 0;

    // Fills the message in the saved language and shows the panel above the other panels.
    void Show();
    void Hide();
    void OnClickOK() { Hide(); }
    bool IsShown() const { return gameObject().activeSelf(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
