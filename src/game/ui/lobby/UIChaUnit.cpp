/*
 * Fills one character's card from its table row and keeps its buttons in step with the saved data.
 * SetChaUI must run first, because the later calls read the row, id and price it stores.
 * Ownership, gold and the current choice are read from the saved data on each refresh, so a change
 * there shows only after ButtonSwtich or SelectImageCheck runs again. Choosing and watching videos
 * write to the saved data from here, while a gold purchase is only handed on to the message box
 * and the select panel.
 */
#include "game/ui/lobby/UIChaUnit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/SpriteStore.h"
#include "game/core/TypeName.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UILobbyPanel.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

namespace {
void ShowButton(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (b) {
        b->gameObject().SetActive(on);
    }
}
void SetText(const engine::Ref<engine::ui::Text>& t, std::string s) {
    if (t) {
        t->SetText(std::move(s));
    }
}
}  // namespace

void UIChaUnit::Awake() {
    if (selectButton) {
        selectButton->onClick.Subscribe([this] { ClickSelectBtn(); });
    }
    if (buyButton) {
        buyButton->onClick.Subscribe([this] { ClickBuyBtn(); });
    }
    if (adButton) {
        adButton->onClick.Subscribe([this] { ClickAdBtn(); });
    }
}

// The id and row are stored before the texts are written, since the select label compares
// _playerID with the saved choice. The price must be set before ButtonSwtich, which weighs it
// against the gold.
void UIChaUnit::SetChaUI(const TablePlayer::Data& data) {
    _tbData = data;
    _playerID = data.id;
    StartRoutine(LoadSprite(data), "LoadSprite");
    Setting_Texts();
    price = data.price;
    SetText(txtCharPrice, std::to_string(price));
    ButtonSwtich();
}

// The row is taken by value, so the routine keeps its own copy even if the caller's row is gone
// when it resumes.
engine::Routine UIChaUnit::LoadSprite(TablePlayer::Data tbData) {
    const std::string path = "UI/ChaIcon/" + tbData.playName;
    auto sprite = engine::ui::SpriteStore::LoadSprite(path);
    if (!sprite) {
        engine::Log::Error("Can't find asset: {0}", path);
        co_return;
    }
    if (imgCha) {
        imgCha->SetSprite(sprite);
    }
}

void UIChaUnit::Setting_Texts() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        SetText(txtplayerName, ui->SetLocalizedText(_tbData.langID));
        SetText(txtplayerDescribe, ui->SetLocalizedText(_tbData.describelangID));
        SetText(txtplayerAbility, ui->SetLocalizedText(_tbData.abilitylangID));
    }
    WriteSelectButton();
}

// Asks the saved data each time instead of keeping a flag, so choosing another card leaves nothing
// stale here.
bool UIChaUnit::IsChosen() const {
    return UserDataManager::GetData().selectedPlayerID == _playerID;
}

// The chosen character's button says so and cannot be pressed again; the others offer a select.
void UIChaUnit::WriteSelectButton() {
    const bool chosen = IsChosen();
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        SetText(txtSelect, ui->SetLocalizedText(chosen ? TextId::SELECTED : TextId::SELECT));
    } else {
        // Without the play UI there is no language table to read, so the card's own two texts
        // stand in.
        SetText(txtSelect, LobbyInJapanese() ? localSelect.japanese : localSelect.english);
    }
    // Only an owned character's button is touched; for a locked one ButtonSwtich hides it.
    if (selectButton && PlayerDataManager::HasPlayer(_playerID)) {
        selectButton->SetInteractable(!chosen);
    }
}

// Picks one of two layouts: owned shows only the select button; locked shows buy, plus the video
// button when the row asks for videos. It also undoes InactiveButton, as it sets the pressable
// state of the buttons it shows.
void UIChaUnit::ButtonSwtich() {
    const bool owned = PlayerDataManager::HasPlayer(_playerID);
    if (lockMark) {
        lockMark->SetActive(!owned);
    }
    // Hidden up front because the owned branch returns before the gold check that would otherwise
    // set it.
    if (txtNoGold) {
        txtNoGold->gameObject().SetActive(false);
    }
    if (owned) {
        ShowButton(buyButton, false);
        ShowButton(adButton, false);
        ShowButton(selectButton, true);
        WriteSelectButton();
        return;
    }
    ShowButton(selectButton, false);
    ShowButton(buyButton, true);
    // Gold equal to the price is enough: with a price of 500, 500 gold enables the button, while
    // 499 disables it and shows txtNoGold.
    const bool affordable = UserDataManager::GetData().gold >= price;
    if (buyButton) {
        buyButton->SetInteractable(affordable);
    }
    if (txtNoGold) {
        txtNoGold->gameObject().SetActive(!affordable);
    }
    // A row with an adCount of zero or less cannot be unlocked by videos, so no counter is written
    // either.
    if (_tbData.adCount <= 0) {
        ShowButton(adButton, false);
        return;
    }
    ShowButton(adButton, true);
    if (adButton) {
        adButton->SetInteractable(true);
    }
    SetText(txtADCount,
            fmt::format("{0} / {1}", PlayerDataManager::GetPlayerADCount(_playerID), _tbData.adCount));
}

void UIChaUnit::InactiveButton() {
    for (auto* b : {selectButton.get(), buyButton.get(), adButton.get()}) {
        if (b) {
            b->SetInteractable(false);
        }
    }
}

// The label is rewritten along with the mark, because the choice may have moved to or from this
// card.
void UIChaUnit::SelectImageCheck(bool action) {
    if (selectImg) {
        selectImg->gameObject().SetActive(action);
    }
    WriteSelectButton();
}

bool UIChaUnit::IsMarked() const {
    return selectImg && selectImg->gameObject().activeSelf();
}

void UIChaUnit::ClickSelectBtn() {
    PlayLobbyClickSound();
    // The choice is saved before the panel closes, because closing loads whichever character is
    // saved as chosen.
    UserDataManager::SetCurrPlayer(_playerID);
    engine::Trace::Line("character chosen {}", _playerID);
    if (UIChaSelect* panel = UIChaSelect::Instance()) {
        panel->HideUI();
    }
}

// Nothing is paid here. The message box gets the character and the panel gets the price, and the
// purchase waits for the player's confirmation.
void UIChaUnit::ClickBuyBtn() {
    PlayLobbyClickSound();
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowChaMessageBox(_playerID);
    }
    if (UIChaSelect* panel = UIChaSelect::Instance()) {
        panel->UnlockedPlayerPrice(price);
    }
}

void UIChaUnit::ClickAdBtn() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui) {
        return;
    }
    // The video ends later, so the callback reaches the card through a Ref that it tests first,
    // not through a bare this.
    engine::Ref<UIChaUnit> self(this);
    ui->PlayRewardedVideo([self](const std::string& error, bool rewarded) {
        if (self) {
            self->OnFinishedBuyCharacterVideo(error, rewarded);
        }
    });
}

void UIChaUnit::OnFinishedBuyCharacterVideo(const std::string& error, bool rewarded) {
    if (!error.empty()) {
        engine::Log::Error("{0}::OnFinishedBuyCharacterVideo() - err = {1}", TypeName<UIChaUnit>(), error);
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->ShowVideoFailPanel();
        }
        return;
    }
    engine::Log::Info("{0}::OnFinishedBuyCharacterVideo() - rewarded = {1}", TypeName<UIChaUnit>(), rewarded);
    if (!rewarded) {
        // A video closed before its end earns nothing and counts nothing.
        engine::Trace::Line("character video {} not counted: not watched to the end", _playerID);
        return;
    }
    const int count = PlayerDataManager::IncreasePlayerADCount(_playerID);
    engine::Trace::Line("character video {} count {} of {}", _playerID, count, _tbData.adCount);
    // With an adCount of 3, the first two watched videos only move the counter to "1 / 3" and "2 /
    // 3"; the third adds the character, and the refresh below swaps in the select button.
    if (count >= _tbData.adCount) {
        PlayerDataManager::AddPlayer(_playerID);
        engine::Trace::Line("character unlocked {}", _playerID);
    }
    ButtonSwtich();
}

}  // namespace game
