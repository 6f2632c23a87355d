#pragma once
// The tutorial shown on the first level of a mode: a text and a close button. The game is
// paused while it is shown.

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TutorialMessage : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> txtMsg;
    engine::Ref<engine::ui::Image> tutorialImg;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> neverBtn;
    bool _isShown = false;
    int _mode = 0;

    void Open(int modeNum);
    void Close();
    bool IsShown() const { return _isShown; }

    void Awake() override;
};

}  // namespace game
