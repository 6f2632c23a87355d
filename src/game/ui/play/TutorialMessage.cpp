#include "game/ui/play/TutorialMessage.h"

#include "game/core/GlobalDefines.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

namespace {
int TextIdOf(int modeNum) {
    switch (modeNum) {
        case 1:
            return GD::TUTORIAL_SURVIVALMODE_LANGID;
        case 2:
            return GD::TUTORIAL_DASHATTACKMODE_LANGID;
        case 3:
            return GD::TUTORIAL_RESCUEMODE_LANGID;
        case 4:
            return GD::TUTORIAL_BOSSKILLMODE_LANGID;
        case 5:
            return GD::TUTORIAL_NORMALMODE_LANGID;
        case 6:
            return GD::TUTORIAL_NORMALMODEBOSS_LANGID;
        default:
            return GD::TUTORIAL_LANGID;
    }
}
}  // namespace

void TutorialMessage::Awake() {
    if (closeBtn) {
        closeBtn->onClick.Subscribe([] {
            if (UIPlayManager* ui = UIPlayManager::Instance()) {
                ui->ShowTutorial(false, 0);
            }
        });
    }
    if (neverBtn) {
        neverBtn->onClick.Subscribe([this] {
            // The boss stage tutorial clears the main mode's flag, so it comes again at level 5.
            PreferencesDataManager::NeverShowTutorialAgain(_mode == 6 ? static_cast<int>(GD::PLAY_MODE::MAIN)
                                                                      : _mode);
            if (UIPlayManager* ui = UIPlayManager::Instance()) {
                ui->ShowTutorial(false, 0);
            }
        });
    }
}

void TutorialMessage::Open(int modeNum) {
    _mode = modeNum;
    _isShown = true;
    gameObject().SetActive(true);
    if (txtMsg) {
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            txtMsg->SetText(ui->SetLocalizedText(TextIdOf(modeNum)));
        }
    }
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->Pause(true);
    }
}

void TutorialMessage::Close() {
    const bool wasShown = _isShown;
    _isShown = false;
    gameObject().SetActive(false);
    if (wasShown) {
        if (PlayManager* pm = PlayManager::Instance()) {
            pm->Pause(false);
        }
    }
}

}  // namespace game
