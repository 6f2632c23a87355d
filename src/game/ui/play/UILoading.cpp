/*
 * Puts the loading screen up and takes it down, locking the lobby buttons and the pause icon as it
 * appears. HideUI does not unlock them: whatever follows the loading has to give back the controls
 * that its state allows.
 */
#include "game/ui/play/UILoading.h"

#include "engine/platform/SystemLanguage.h"
#include "game/core/GlobalData.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

void UILoading::ShowUI() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        if (ui->startMenu) {
            ui->startMenu->SetLobbyButtonsUsable(false);
        }
        ui->AbleToUsePauseMenu(false);
    }
    if (version) {
        version->SetText(GlobalData::GetVersion());
    }
    // The artwork follows the device's language, whatever the game's setting.
    const bool japanese = engine::SystemLanguage::Code() == "ja";
    if (biJapanese) {
        biJapanese->SetActive(japanese);
    }
    if (biEnglish) {
        biEnglish->SetActive(!japanese);
    }
    gameObject().SetActive(true);
}

void UILoading::HideUI() {
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
