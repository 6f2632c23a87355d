/*
 * Drives the character select: the card list, the gold display and the purchase of a locked
 * character. A purchase needs OpenMessageWindow for the character and UnlockedPlayerPrice for the
 * cost, since BuyLockedPlayer works from those two stored values. The saved gold drops at once,
 * and the displayed figure counts down after it.
 */
#include "game/ui/lobby/UIChaSelect.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayFacts.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

engine::Routine UIChaSelect::LoadUIs() {
    ShowParts();
    if (freeCoinButton) {
        freeCoinButton->gameObject().SetActive(false);
    }
    ShowTotalCoin();
    if (chaScroll && !chaScroll->buttonloaded) {
        // The first opening waits for the cards to load, so the search for the marked card below
        // has units to look through. Later openings only refresh the existing cards.
        co_await chaScroll->LoadUIs();
    } else if (chaScroll) {
        chaScroll->SettingSelectCheck();
        chaScroll->Setting_Texts();
        chaScroll->CheckButtons();
    }
    // The chosen character's card comes into view.
    if (chaScroll) {
        for (auto& unit : chaScroll->units) {
            if (unit && unit->IsMarked()) {
                chaScroll->ScrollToShow(static_cast<const engine::ui::RectTransform&>(unit->transform()));
            }
        }
    }
}

void UIChaSelect::HideUI() {
    if (frame) {
        frame->SetActive(false);
    }
    PlayerFacts::CharacterReload();
    PlayFacts::SelectPlayer();
    PlayLobbyClickSound();
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        ui->ShowStartHomeMenu();
        if (ui->startMenu && ui->startMenu->chaSelectBtn) {
            ui->startMenu->chaSelectBtn->SetInteractable(true);
        }
    }
    if (messagebox) {
        // The confirmation box must not outlive the panel; its HideUI also runs the list's
        // CheckButtons.
        messagebox->HideUI();
    }
    HideParts();
}

void UIChaSelect::ShowTotalCoin() {
    totalUserGold = UserDataManager::GetData().gold;
    if (txttotalCoin) {
        txttotalCoin->SetText(std::to_string(totalUserGold));
    }
}

void UIChaSelect::OpenMessageWindow(int lockedplayerID) {
    _lockedplayerID = lockedplayerID;
    if (chaScroll) {
        chaScroll->InavticeButtons();
        // The box shows the card's picture and name.
        for (auto& unit : chaScroll->units) {
            // Picture and name are copied from the card with this id. If none matches, the box
            // still opens with what it displayed before.
            if (unit && unit->CurrPlayerID() == lockedplayerID && messagebox) {
                if (messagebox->imgCha && unit->imgCha) {
                    messagebox->imgCha->SetSprite(unit->imgCha->sprite());
                }
                if (messagebox->txtName && unit->txtplayerName) {
                    messagebox->txtName->SetText(unit->txtplayerName->text());
                }
            }
        }
    }
    if (messagebox) {
        messagebox->ShowUI();
    }
}

void UIChaSelect::UnlockedPlayerPrice(int price) {
    unlockedplayercost = price;
    if (messagebox && messagebox->txtPrice) {
        messagebox->txtPrice->SetText(std::to_string(price));
    }
}

void UIChaSelect::BuyLockedPlayer() {
    const int gold = UserDataManager::GetData().gold;
    // A character already owned is neither added nor charged again.
    if (PlayerDataManager::HasPlayer(_lockedplayerID)) {
        return;
    }
    // Gold equal to the price is enough: 300 buys at 300, 299 is refused.
    if (gold < unlockedplayercost) {
        // The buy button only opens the box with enough gold; a stale box must not sell on credit.
        engine::Log::Error("UIChaSelect::BuyLockedPlayer() - gold {0} is below the price {1}", gold,
                           unlockedplayercost);
        return;
    }
    PlayerDataManager::AddPlayer(_lockedplayerID);
    CountGold();
    engine::Trace::Line("character bought {} price {} gold {}", _lockedplayerID, unlockedplayercost,
                        UserDataManager::GetData().gold);
}

void UIChaSelect::CountGold() {
    // totalUserGold is left at the old amount here because the count-down starts from it.
    UserDataManager::DecreaseGold(unlockedplayercost);
    // A count still running under this name is stopped first, so two routines never write the text
    // together.
    StopRoutine("GoldCountTo");
    StartRoutine(GoldCountTo(unlockedplayercost), "GoldCountTo");
}

engine::Routine UIChaSelect::GoldCountTo(int target) {
    // With 500 gold and a price of 300 the text runs from 500 to 200. ShowTotalCoin then reads the
    // saved gold again, so the final figure is right even if an interrupted count left
    // totalUserGold behind.
    co_await CountGoldText(txttotalCoin, totalUserGold, totalUserGold - target);
    ShowTotalCoin();
}

}  // namespace game
