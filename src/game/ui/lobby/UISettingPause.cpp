/*
 * Tracks whether the pause panel is open, so that an escape press resumes the play only while the
 * panel shows an active continue button.
 */
#include "game/ui/lobby/UISettingPause.h"

#include "engine/core/Log.h"
#include "game/play/PlayEvents.h"

namespace game {

void UISettingPause::Show() {
    UISetting::Show();
    _isShown = IsShown();
}

void UISettingPause::ShowFromPause() {
    UISetting::ShowFromPause();
    _isShown = IsShown();
}

void UISettingPause::ShowHomeUI() {
    _isShown = false;
    UISetting::ShowHomeUI();
}

void UISettingPause::OnAndroidEscape() {
    if (_isShown && continuePlayBtn && continuePlayBtn->gameObject().activeSelf()) {
        engine::Log::Info("OnAndroidEscape() Called");
        // Cleared before resuming, so a repeated escape does nothing until the panel is shown
        // again.
        _isShown = false;
        ContinuePlay();
    }
}

}  // namespace game
