#pragma once
// The settings panel as the pause menu of a play: the same switches as the lobby's copy, with
// resume and home instead of close. It only opens while a play runs.

#include "game/ui/lobby/UISetting.h"

namespace game {

class UISettingPause : public UISetting {
  public:
    bool _isShown = false;

    void Show() override;
    void ShowFromPause() override;
    void ShowHomeUI() override;

  protected:
    void OnAndroidEscape() override;
};

}  // namespace game
