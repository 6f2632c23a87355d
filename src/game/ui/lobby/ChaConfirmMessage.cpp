/*
 * Runs the buy-or-cancel box over the character select. Both buttons and the escape key end in
 * HideUI, and buying first hands the purchase to UIChaSelect, which holds the character and price.
 * The escape subscription follows the box's enabled state.
 */
#include "game/ui/lobby/ChaConfirmMessage.h"

#include "game/data/saved/PlayerDataManager.h"
#include "game/data/tables/LocalizedStaticText.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayEvents.h"
#include "game/ui/lobby/UIChaScrollList.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UILobbyPanel.h"

namespace game {

void ChaConfirmMessage::Awake() {
    if (buyButton) {
        buyButton->onClick.Subscribe([this] { BuyChat(); });
    }
    if (cancelButton) {
        cancelButton->onClick.Subscribe([this] { BackToChaSelect(); });
    }
}

void ChaConfirmMessage::OnEnable() {
    // Enabled after the character select, which leaves the key to this box while it is open.
    escapeHandle_ = PlayEvents::OnAndroidEscape.Subscribe([this] {
        PlayLobbyClickSound();
        BackToChaSelect();
    });
}

void ChaConfirmMessage::OnDisable() {
    PlayEvents::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void ChaConfirmMessage::ShowUI() {
    // An open box is left alone, so its labels are set only on opening.
    if (gameObject().activeSelf()) {
        return;
    }
    // Every language from the language table; the two-language strings stand in without it.
    const bool japanese = LobbyInJapanese();
    const std::string buy = TextInSavedLanguage(TextId::BUY);
    const std::string cancel = TextInSavedLanguage(TextId::CANCEL);
    if (txtBuy) {
        // The saved language's text wins; only when it is empty does the Japanese or English
        // string set on the box appear.
        txtBuy->SetText(!buy.empty() ? buy : japanese ? localBuy.japanese : localBuy.english);
    }
    if (txtCancel) {
        txtCancel->SetText(!cancel.empty() ? cancel : japanese ? localCancel.japanese : localCancel.english);
    }
    gameObject().SetActive(true);
}

void ChaConfirmMessage::BuyChat() {
    if (UIChaSelect* panel = UIChaSelect::Instance()) {
        // The purchase comes before HideUI, so the CheckButtons call there already sees the new
        // character and the reduced gold.
        panel->BuyLockedPlayer();
    }
    HideUI();
}

void ChaConfirmMessage::BackToChaSelect() {
    HideUI();
}

void ChaConfirmMessage::HideUI() {
    UIChaSelect* panel = UIChaSelect::Instance();
    if (panel && panel->chaScroll) {
        // Runs even when the box is already inactive, as UIChaSelect calls HideUI whenever the
        // panel closes.
        panel->chaScroll->CheckButtons();
    }
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
