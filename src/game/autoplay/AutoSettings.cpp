/*
 * Opens a menu, notes the time in openedAt_ and closes the menu once kBreak has passed. PauseStep
 * does this with the pause menu during a play, LobbyStep with the settings in the lobby, and both
 * share that one time stamp. NewPlay allows another pause, while nothing resets the mark for the
 * lobby visit.
 */
#include "game/autoplay/AutoSettings.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/GlobalData.h"
#include "game/ui/lobby/UISetting.h"
#include "game/ui/lobby/UISettingPause.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

namespace {

constexpr double kPauseAfter = 8.0;  // seconds of a play before the driver's break
constexpr double kBreak = 0.6;       // seconds (of real time: game time stands) the break lasts

bool Usable(const engine::ui::Button* b) {
    return b && b->gameObject().activeInHierarchy() && b->IsInteractable();
}

// Doesn't test the button, so callers check Usable first.
void Press(engine::ui::Button* b, const char* what) {
    engine::Trace::Line("autoplay presses {}", what);
    b->Press();
}

}  // namespace

bool AutoSettings::PauseStep(double secondsInPlay) {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui) {
        return false;
    }
    const double now = engine::Time::unscaledTime();
    // Tested before the once-per-play flag, so the driver also lets go for a pause menu it didn't
    // open. The result is still true in the frame that presses resume.
    if (ui->IsPauseMenuShown()) {
        engine::ui::Button* resume = ui->settingPause->continuePlayBtn.get();
        if (now - openedAt_ >= kBreak && Usable(resume)) {
            Press(resume, "resume");
        }
        return true;
    }
    engine::ui::Button* pause = ui->topMenu && ui->topMenu->_pauseObj
                                    ? ui->topMenu->_pauseObj->GetComponent<engine::ui::Button>()
                                    : nullptr;
    // If the play isn't ready at 8 seconds, later frames try again. A pause opened at 100.0 is
    // resumed from 100.6 on.
    if (!pausedThisPlay_ && GlobalData::isNowReadyToPlay && secondsInPlay >= kPauseAfter && Usable(pause)) {
        // Marked before the press, so a press that opens no menu isn't repeated in the next frame.
        pausedThisPlay_ = true;
        openedAt_ = now;
        Press(pause, "pause");
        // Asks the menu itself, so the driver keeps steering if the press didn't bring it up.
        return ui->IsPauseMenuShown();
    }
    return false;
}

bool AutoSettings::LobbyStep() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui || !ui->startMenu) {
        return false;
    }
    const double now = engine::Time::unscaledTime();
    if (ui->setting && ui->setting->IsShown()) {
        engine::ui::Button* close = ui->setting->exitBtnHome.get();
        if (now - openedAt_ >= kBreak && Usable(close)) {
            Press(close, "settings close");
            return true;
        }
        return false;
    }
    if (!lobbyVisited_ && ui->startMenu->IsShown() && Usable(ui->startMenu->settingBtn.get())) {
        // Set before the press, so the settings are opened once for the life of this object.
        lobbyVisited_ = true;
        openedAt_ = now;
        Press(ui->startMenu->settingBtn.get(), "settings");
        return true;
    }
    return false;
}

}  // namespace game
