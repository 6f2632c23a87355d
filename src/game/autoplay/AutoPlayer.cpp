#include "game/autoplay/AutoPlayer.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/VideoFailPanel.h"

namespace game {

namespace {
bool Usable(const engine::Ref<engine::ui::Button>& b) {
    return b && b->gameObject().activeInHierarchy() && b->IsInteractable();
}
void Press(const engine::Ref<engine::ui::Button>& b, const char* what) {
    engine::Trace::Line("autoplay presses {}", what);
    b->Press();
}
}  // namespace

bool AutoPlayer::Waited(double seconds) {
    return engine::Time::unscaledTime() - stateSince_ >= seconds;
}

void AutoPlayer::OnAfterLateUpdate() {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || !pm->HasCurrentState()) {
        lastState_ = -1;
        return;
    }
    const int state = static_cast<int>(pm->CurrentState());
    if (state != lastState_) {
        lastState_ = state;
        stateSince_ = engine::Time::unscaledTime();
        acted_ = false;
        settings_.NewPlay();
    }
    if (pm->CurrentState() != PlayManager::STATE::PLAY) {
        steering_.LetGo();
    }
    // A video that could not be played leaves its message up: the bot reads it and goes on.
    if (UIPlayManager* ui = UIPlayManager::Instance();
        ui && ui->videoFailPanel && ui->videoFailPanel->IsShown() && Usable(ui->videoFailPanel->okBtn)) {
        Press(ui->videoFailPanel->okBtn, "video failure OK");
    }
    switch (pm->CurrentState()) {
        case PlayManager::STATE::READY:
            InLobby();
            break;
        case PlayManager::STATE::PLAY: {
            // A tutorial pauses the play until it is closed.
            UIPlayManager* ui = UIPlayManager::Instance();
            if (ui && ui->tutorialMsg && ui->tutorialMsg->IsShown() && Usable(ui->tutorialMsg->closeBtn)) {
                Press(ui->tutorialMsg->closeBtn, "tutorial close");
            }
            // A break in every play: the driver lets go while the pause menu is up.
            if (settings_.PauseStep(engine::Time::unscaledTime() - stateSince_)) {
                steering_.LetGo();
                break;
            }
            // Taking the continue needs a failure first: until the play's continue is used, the
            // driver runs into the horde.
            steering_.SeekHurts(options_.acceptContinue && GlobalData::continueData.IsRevivable());
            steering_.Drive(*pm);
            break;
        }
        case PlayManager::STATE::CONTINUE_MENU:
            InContinueMenu();
            break;
        case PlayManager::STATE::FINISH_MENU:
            InFinishMenu();
            break;
        default:
            break;
    }
}

void AutoPlayer::InLobby() {
    // One press at a time, each a moment after the last, as a player would.
    if (!Waited(0.5) || engine::Time::unscaledTime() - lastPress_ < 0.4) {
        return;
    }
    if (settings_.LobbyStep() || lobby_.Step(options_.goToLobby, finishedPlays_)) {
        lastPress_ = engine::Time::unscaledTime();
    }
}

void AutoPlayer::InContinueMenu() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (acted_ || !ui || !ui->continueMenu || !Waited(1.0)) {
        return;
    }
    acted_ = true;
    if (options_.acceptContinue && Usable(ui->continueMenu->reviveBtn)) {
        // The bot asks for the rewarded video like a player and watches it to the end; the
        // continue comes from the video's answer.
        engine::Trace::Line("autoplay accepts the continue");
        ++continuesTaken_;
        Press(ui->continueMenu->reviveBtn, "revive");
    } else if (Usable(ui->continueMenu->toNewGame)) {
        Press(ui->continueMenu->toNewGame, "give up");
    }
}

void AutoPlayer::InFinishMenu() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (acted_ || !ui || !ui->startMenu || !Waited(1.5)) {
        return;
    }
    acted_ = true;
    ++finishedPlays_;
    engine::Trace::Line("autoplay finished play {}", finishedPlays_);
    if (options_.plays > 0 && finishedPlays_ >= options_.plays) {
        if (engine::Application* app = engine::Application::Current()) {
            app->Quit();
        }
        return;
    }
    StartMenu& menu = *ui->startMenu;
    if (options_.goToLobby && Usable(menu.homeBtnOnFinish)) {
        Press(menu.homeBtnOnFinish, "home");
    } else if (Usable(menu.toNextGameBtn)) {
        Press(menu.toNextGameBtn, "next stage");
    } else if (Usable(menu.retryBtn)) {
        Press(menu.retryBtn, "retry");
    } else if (Usable(menu.homeBtnOnFinish)) {
        Press(menu.homeBtnOnFinish, "home");
    }
}

}  // namespace game
