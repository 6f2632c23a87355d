/*
 * Finds the next button to press in the lobby from what is on screen at that moment. It keeps no
 * progress of its own, so a path with several screens takes several Step calls: open the mode
 * select, press a card, then confirm. Step deals with the daily reward and the character select
 * first, then heads for a mode card or the start button.
 */
#include "game/autoplay/AutoLobby.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/Trace.h"
#include "game/core/EnumNames.h"
#include "game/ui/lobby/ModeConfirmMessage.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

namespace {
bool Usable(const engine::ui::Button* b) {
    return b && b->isActiveAndEnabled() && b->IsInteractable();
}
// The result says whether a press really happened, which Step passes on to its caller.
bool Press(engine::ui::Button* b, std::string_view what) {
    if (!Usable(b)) {
        return false;
    }
    engine::Trace::Line("autoplay presses {}", what);
    b->Press();
    return true;
}
}  // namespace

// The turns repeat after five plays: 0 gives SURVIVAL, 4 gives MAIN, and 7 gives 7 % 5 = 2,
// RESCUE. The unsigned cast keeps the index inside the table even for a negative count.
GD::PLAY_MODE AutoLobby::ModeFor(int finishedPlays) {
    static constexpr GD::PLAY_MODE kTurns[] = {GD::PLAY_MODE::SURVIVAL, GD::PLAY_MODE::DASH,
                                               GD::PLAY_MODE::RESCUE, GD::PLAY_MODE::BOSS,
                                               GD::PLAY_MODE::MAIN};
    return kTurns[static_cast<unsigned>(finishedPlays) % std::size(kTurns)];
}

bool AutoLobby::Step(bool throughModeSelect, int finishedPlays) {
    UIPlayManager* ui = UIPlayManager::Instance();
    // DailyReward and ModeSelect use the UI manager without testing it, and ModeSelect the start
    // menu too, so they rely on this check.
    if (!ui || !ui->startMenu || ui->IsLoadingScreenShown()) {
        return false;
    }
    if (DailyReward()) {
        return true;
    }
    if (UIChaSelect* cha = ui->chaSelect.get(); cha && cha->IsShown()) {
        // While this panel is up the step ends here, even if its button can't be pressed yet; a
        // later step tries again.
        return Press(cha->closeButton.get(), "character select close");
    }
    const GD::PLAY_MODE mode = throughModeSelect ? ModeFor(finishedPlays) : GD::PLAY_MODE::MAIN;
    if (mode != GD::PLAY_MODE::MAIN) {
        return ModeSelect(mode);
    }
    if (UIModeSelect* modes = ui->modeselect.get(); modes && modes->IsShown()) {
        return Press(modes->closeButton.get(), "mode select close");
    }
    return Press(ui->startMenu->startBtn.get(), "start");
}

bool AutoLobby::DailyReward() {
    UIPlayManager* ui = UIPlayManager::Instance();
    UIDailyRewardSelect* daily = ui->dailyrewardselect.get();
    if (!daily || !daily->IsShown()) {
        return false;
    }
    if (daily->dailyRewardScroll) {
        // One claim per step: the first card that takes a press ends it. The panel is closed when
        // no card does.
        for (auto& card : daily->dailyRewardScroll->units) {
            if (card && Press(card->SelectButton.get(), "daily reward claim")) {
                return true;
            }
        }
    }
    return Press(daily->closeButton.get(), "daily reward close");
}

bool AutoLobby::ModeSelect(GD::PLAY_MODE mode) {
    UIPlayManager* ui = UIPlayManager::Instance();
    UIModeSelect* modes = ui->modeselect.get();
    if (!modes) {
        return Press(ui->startMenu->startBtn.get(), "start");
    }
    if (!modes->IsShown()) {
        StartMenu& menu = *ui->startMenu;
        // The second button is tried when the first can't be pressed, so at most one press is
        // made.
        return Press(menu.missionBtnHome.get(), "modes") || Press(menu.missionBtnFinish.get(), "modes");
    }
    // The confirm box is tested before the cards; otherwise the next step would press the card
    // again instead of starting the play.
    if (modes->messagebox && modes->messagebox->IsShown()) {
        return Press(modes->messagebox->playButton.get(), "mode play");
    }
    if (!modes->modeScroll) {
        return false;
    }
    for (auto& card : modes->modeScroll->units) {
        if (card && card->CurrModeID() == static_cast<int>(mode)) {
            return Press(card->SelectButton.get(), fmt::format("mode {}", EnumName(mode)));
        }
    }
    // No card carries this mode, so nothing is pressed.
    return false;
}

}  // namespace game
