/*
 * Runs the offer to continue a play for a rewarded video: it fills the score and gold texts, runs
 * a timer bar and turns a watched video into a continued stage. SetUIInfo opens the offer and
 * starts the bar; the bar's end, the new-game button and the back key all lead to ToFinish, which
 * closes it. These paths share offerOpen_, because the video's answer can come at any moment and
 * may continue the play only while the offer stands.
 */
#include "game/ui/play/UIContinueMenu.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/GlobalData.h"
#include "game/core/TypeName.h"
#include "game/data/saved/UserScoreDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

void UIContinueMenu::Awake() {
    if (toNewGame) {
        toNewGame->onClick.Subscribe([this] { ToFinish(); });
    }
    if (reviveBtn) {
        reviveBtn->onClick.Subscribe([this] { ClickReviveBtn(); });
    }
}

void UIContinueMenu::OnEnable() {
    // The handle is kept so that OnDisable can take the subscription back: the back key must not
    // give up an offer whose menu is off.
    escapeHandle_ = PlayManager::OnAndroidEscape.Subscribe([this] {
        UIPlayManager* ui = UIPlayManager::Instance();
        // While the video failure message is up, a back key must not also give up the offer behind
        // it.
        if (ui && ui->VideoFailShown()) {
            return;
        }
        engine::Log::Info("OnAndroidEscape() Called");
        ToFinish();
    });
}

void UIContinueMenu::OnDisable() {
    PlayManager::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

// Raises the flag together with the panel; the lapse bar starts only in SetUIInfo.
void UIContinueMenu::Show() {
    offerOpen_ = true;
    gameObject().SetActive(true);
}
void UIContinueMenu::Hide() {
    offerOpen_ = false;
    gameObject().SetActive(false);
}

void UIContinueMenu::SetUIInfo(int totalscore, int totalgold) {
    UIPlayManager* ui = UIPlayManager::Instance();
    auto text = [&](int id) { return ui ? ui->SetLocalizedText(id) : std::string(); };
    const bool main = GlobalData::playMode == GD::PLAY_MODE::MAIN;
    if (totalCoin) {
        totalCoin->SetText(main ? std::to_string(totalgold) : "0");
    }
    if (scoretxt) {
        scoretxt->SetText(text(GD::SCORE_LANGID));
    }
    if (totalScore) {
        totalScore->SetText(std::to_string(totalscore));
    }
    if (bestScore) {
        // A mode without a saved score gives null here, and the line then stays empty.
        const auto* best = UserScoreDataManager::GetData(static_cast<int>(GlobalData::playMode));
        bestScore->SetText(
            main && best ? fmt::format("{0} : {1}", text(GD::BESTSCORE_LANGID), best->highscore) : "");
    }
    if (txtRevive) {
        txtRevive->SetText(text(GD::REVIVE_LANGID));
    }
    offerOpen_ = true;
    // A bar left from an earlier call would reach its end first and close the new offer too soon.
    StopRoutine("LapseBar");
    StartRoutine(LapseBar(), "LapseBar");
}

engine::Routine UIContinueMenu::LapseBar() {
    float t = 0.f;
    while (t < guageDuration) {
        if (imgReviveGuage) {
            // The bar fills up: with a duration of 10 and a full gauge of 1, t = 2.5 gives 0.25.
            // The first frame shows it empty, as time is added only after the wait.
            imgReviveGuage->SetFillAmount((t / guageDuration) / reviveFullGuage);
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    ToFinish();
}

void UIContinueMenu::ToFinish() {
    offerOpen_ = false;
    // OnClickGoToFinish also hides this panel, so only the branch without a play UI calls Hide
    // itself.
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        // The failure message was about this offer, which is over.
        ui->HideVideoFailPanel();
        ui->OnClickGoToFinish(0);
    } else if (PlayManager* pm = PlayManager::Instance()) {
        pm->FinishMenu();
        Hide();
    }
}

void UIContinueMenu::ClickReviveBtn() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui || !offerOpen_) {
        return;
    }
    // The answer may come after this panel is gone (a scene load): it then reaches nobody.
    engine::Ref<UIContinueMenu> self(this);
    ui->PlayRewardedVideo([self](const std::string& error, bool rewarded) {
        if (self) {
            self->OnFinishedContinueVideo(error, rewarded);
        }
    });
}

void UIContinueMenu::OnFinishedContinueVideo(const std::string& error, bool rewarded) {
    if (error.empty()) {
        engine::Log::Info("{0}::OnFinishedContinueVideo() - rewarded = {1}", TypeName<UIContinueMenu>(),
                          rewarded);
        // Only while the offer stands: an answer that comes after the give-up, the lapse or the
        // finish menu would restart a play whose gold was already paid.
        PlayManager* pm = PlayManager::Instance();
        const bool offerStands = offerOpen_ && pm && pm->HasCurrentState() &&
                                 pm->CurrentState() == PlayManager::STATE::CONTINUE_MENU;
        if (!offerStands) {
            engine::Log::Info("{0}::OnFinishedContinueVideo() - the offer has lapsed",
                              TypeName<UIContinueMenu>());
            engine::Trace::Line("continue refused: the offer has lapsed");
        } else if (!rewarded) {
            // A video closed before its end earns nothing: the offer stays, its bar running.
            engine::Trace::Line("continue refused: the video was not watched to the end");
        } else if (toNewGame && toNewGame->interactable()) {
            // Button and flag go down before the stage continues, so a second answer finds the
            // offer closed.
            toNewGame->SetInteractable(false);
            offerOpen_ = false;
            if (UIPlayManager* ui = UIPlayManager::Instance()) {
                ui->OnClickContinueStage();
            }
        }
    } else {
        engine::Log::Info("{0}::OnFinishedContinueVideo() - err = {1}", TypeName<UIContinueMenu>(), error);
        // A failed video leaves offerOpen_ as it is: the player may try again until the bar ends.
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->ShowVideoFailPanel();
        }
    }
}

}  // namespace game
