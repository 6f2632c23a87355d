#pragma once
// The tutorial shown on the first level of a mode (and at the main mode's first boss stage):
// a picture, the controller picture of the main mode, the text one sentence a line, a tip in
// the player's language, and the buttons to close it or never show it again. The game is paused
// while it is shown; the back key closes it.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TutorialMessage : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> txtMsg;
    engine::Ref<engine::ui::Image> tutorialImg;
    engine::Ref<engine::ui::Image> controllerImg;
    engine::Ref<engine::ui::Image> tipEnglishImg;
    engine::Ref<engine::ui::Image> tipJapaneseImg;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> neverBtn;
    bool _isShown = false;
    int _mode = 0;

    // LoadTutorialImage(modeNum), then Show().
    void Open(int modeNum);
    void Show();
    void LoadTutorialImage(int modeNum);
    void OnClickNeverShowTutorialMessage();
    void Close();
    bool IsShown() const { return _isShown; }

    // The language table's "|" marks where a line ends.
    static std::string SplitLines(std::string_view text);
    // The picture names of tutorial `modeNum` in `japanese` or not ("" when it has none).
    static std::string PictureName(int modeNum, bool japanese);
    // Two-handed control steers by the screen's halves: the main mode's controller picture shows them.
    static std::string ControllerPictureName(int modeNum, bool japanese, bool twoHanded = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCallbacks() const override { return false; }

  private:
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
