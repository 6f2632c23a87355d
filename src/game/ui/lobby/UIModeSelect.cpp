#include "game/ui/lobby/UIModeSelect.h"

#include "game/ui/play/UIPlayManager.h"

namespace game {

engine::Routine UIModeSelect::LoadUIs() {
    // The last part is the confirmation, which opens only when a card is pressed.
    ShowParts(1);
    if (modeScroll && !modeScroll->buttonloaded) {
        co_await modeScroll->LoadUIs();
    } else if (modeScroll) {
        // The cards stay; their state and levels are read afresh at every opening.
        modeScroll->RefreshUnits();
    }
}

void UIModeSelect::HideUI() {
    if (frame) {
        frame->SetActive(false);
    }
    PlayLobbyClickSound();
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowStartHomeMenu();
    }
    HideParts();
}

void UIModeSelect::SelectedMode(const TableMode::DataMode& modename) {
    if (messagebox) {
        messagebox->ShowUI();
        messagebox->Init(modename);
    }
}

void UIModeSelect::ButtonInavtive() {
    if (modeScroll) {
        modeScroll->ButtonInavtive();
    }
}

}  // namespace game
