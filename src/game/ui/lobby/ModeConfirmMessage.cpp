/*
 * Asks the player to confirm a mode and then starts it. Init fills the box from a mode's table
 * row, with the reward and question taken from the saved level. GameStart does not use that row:
 * it relies on GlobalData::playMode and then either goes through the home menu's start or straight
 * to PlayManager, depending on the saved skipHomeMenu.
 */
#include "game/ui/lobby/ModeConfirmMessage.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Trace.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayManager.h"
#include "game/play/StageRow.h"
#include "game/ui/lobby/UILobbyPanel.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/lobby/UIModeUnit.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

void ModeConfirmMessage::Awake() {
    if (playButton) {
        playButton->onClick.Subscribe([this] { GameStart(); });
    }
    if (cancelButton) {
        cancelButton->onClick.Subscribe([this] { BackToModeSelect(); });
    }
}

void ModeConfirmMessage::OnEnable() {
    // Enabled after the mode select, so the panel has already seen the key and left it here.
    escapeHandle_ = PlayManager::OnAndroidEscape.Subscribe([this] {
        PlayLobbyClickSound();
        BackToModeSelect();
    });
}

void ModeConfirmMessage::OnDisable() {
    PlayManager::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void ModeConfirmMessage::ShowUI() {
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
}

void ModeConfirmMessage::HideUI() {
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

void ModeConfirmMessage::Init(const TableMode::DataMode& modedata) {
    if (txtMessage) {
        UIPlayManager* ui = UIPlayManager::Instance();
        // Without a UIPlayManager to translate, the table's own modeName is displayed.
        txtMessage->SetText(ui ? ui->SetLocalizedText(modedata.langNameID) : modedata.modeName);
    }
    // The icon goes by modeName, not the translated name, so it does not depend on the language.
    ShowModeIcon(imgMode.get(), modedata.modeName);
    const GlobalDefines::PLAY_MODE mode = UIModeUnit::ModeSelect(modedata.modeID);
    const int level = PlayManager::SavedLevelOf(mode);
    // The stage row may be absent for this mode and level. A row with rewardcoin 150 reads "+150";
    // no row gives a single space.
    const std::optional<StageRow> row = FindStageRow(mode, level);
    if (txtReward) {
        txtReward->SetText(row ? fmt::format("+{0}", row->rewardcoin) : " ");
    }
    if (txtQuestion) {
        UIPlayManager* ui = UIPlayManager::Instance();
        const std::string name = ui ? ui->SetLocalizedText(modedata.langNameID) : modedata.modeName;
        const std::string form = ui ? ui->SetLocalizedText(TextId::MODE_CONFIRM_NAMED) : "{0} {1}?";
        // fmt::runtime is needed because the form is only known at run time. With "{0} {1}?", the
        // name "Boss" and level 3 give "Boss 3?". A translation may reorder {0} and {1}, but a
        // higher index makes fmt throw.
        txtQuestion->SetText(fmt::format(fmt::runtime(form), name, level));
    }
}

void ModeConfirmMessage::GameStart() {
    UIPlayManager* ui = UIPlayManager::Instance();
    engine::Trace::Line("mode chosen {} level {}", EnumName(GlobalData::playMode),
                        PlayManager::SavedLevelOf(GlobalData::playMode));
    // The start button and the mode buttons are switched off before the start.
    if (ui && ui->startMenu) {
        ui->startMenu->InactiveStartBtn();
    }
    if (UIModeSelect* panel = UIModeSelect::Instance()) {
        panel->ButtonInavtive();
    }
    // With the home menu in use, its start handler runs and the box closes. When it is skipped,
    // PlayManager takes over and this method leaves the box open.
    if (!UserDataManager::GetData().skipHomeMenu) {
        if (ui) {
            ui->OnClickStartBtn();
        }
        HideUI();
    } else if (PlayManager* pm = PlayManager::Instance()) {
        pm->OnClickRetryOrChaneModeOrStartNextStage();
    }
}

void ModeConfirmMessage::BackToModeSelect() {
    HideUI();
}

}  // namespace game
