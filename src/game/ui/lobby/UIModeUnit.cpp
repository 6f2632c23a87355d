/*
 * Fills one mode card from its table row, decides whether it is locked, and turns a press into a
 * request to start that mode. SetModeUI comes first: it stores the row, starts the icon, sets the
 * name and blanks the level and reward, which SetStageData then fills; the other order would wipe
 * them. The button's interactable flag is the only record of the lock, and the lock mark and the
 * visibility of both texts are derived from it.
 */
#include "game/ui/lobby/UIModeUnit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/SpriteStore.h"
#include "game/core/GlobalData.h"
#include "game/ui/lobby/UILobbyPanel.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

// A missing picture leaves the image with the sprite it had. A null image still gives true when
// the sprite loads, since the result tells only whether the picture exists.
bool ShowModeIcon(engine::ui::Image* image, const std::string& modeName) {
    const std::string path = "UI/ModeIcon/" + modeName;
    auto sprite = engine::ui::SpriteStore::LoadSprite(path);
    if (!sprite) {
        engine::Log::Error("Can't find asset: {0}", path);
        return false;
    }
    if (image) {
        image->SetSprite(sprite);
    }
    return true;
}

void UIModeUnit::Awake() {
    if (SelectButton) {
        SelectButton->onClick.Subscribe([this] { ClickSelectBtn(); });
    }
}

void UIModeUnit::SetModeUI(const TableMode::DataMode& data) {
    _tbData = data;
    _ModeID = data.modeID;
    StartRoutine(LoadSprite(data), "LoadSprite");
    LocalizeTexts();
    if (txtModeLevel) {
        txtModeLevel->SetText(" ");
    }
    if (txtReward) {
        txtReward->SetText(" ");
    }
    // Any non-zero id is enabled first, so a card filled a second time loses its earlier lock
    // before the saved data is checked again.
    ButtonOnOFF();
    if (_ModeID != 0 && !CheckNextLevel(_ModeID)) {
        ButtonInactive();
    }
    const bool locked = !SelectButton || !SelectButton->interactable();
    if (lockMark) {
        lockMark->SetActive(locked);
    }
    // A locked card has no level to play and no reward to pay: the lock takes their place.
    for (const auto& text : {txtModeLevel, txtReward}) {
        if (text && text->transform().parent()) {
            text->transform().parent()->gameObject().SetActive(!locked);
        }
    }
}

// Only ids 1 to 4 are looked up. Id 3 without a record empties _modedata and gives false, which
// locks the card; id 7 gives true at once and leaves _modedata as it was.
bool UIModeUnit::CheckNextLevel(int _modeID) {
    if (_modeID < 1 || _modeID > 4) {
        return true;
    }
    const ModeDataManager::Data* saved = ModeDataManager::GetData(_modeID);
    _modedata.reset();
    if (saved) {
        _modedata = *saved;
    }
    return saved != nullptr;
}

void UIModeUnit::SetStageData(const StageRow& row) {
    _tbStage = row;
    levelInfo = row.level;
    if (txtModeLevel) {
        txtModeLevel->SetText(std::to_string(row.level));
    }
    if (txtReward) {
        txtReward->SetText(fmt::format("+{0}", row.rewardcoin));
    }
    // The goal is passed on only when CheckNextLevel has kept a saved record.
    if (_modedata) {
        ModeDataManager::SetGoal(row.mode, row.goal);
    }
}

// The row is taken by value, so the routine owns its copy whatever becomes of the caller's.
engine::Routine UIModeUnit::LoadSprite(TableMode::DataMode tbData) {
    ShowModeIcon(imgMode.get(), tbData.modeName);
    co_return;
}

void UIModeUnit::ClickSelectBtn() {
    PlayLobbyClickSound();
    GlobalData::playMode = ModeSelect(_ModeID);
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowModeMessageBox(_tbData);
    }
}

void UIModeUnit::ButtonInactive() {
    if (SelectButton) {
        SelectButton->SetInteractable(false);
    }
}

void UIModeUnit::Buttonactive() {
    if (SelectButton) {
        SelectButton->SetInteractable(true);
    }
}

void UIModeUnit::ButtonOnOFF() {
    if (_ModeID != 0) {
        Buttonactive();
    } else {
        ButtonInactive();
    }
}

GD::PLAY_MODE UIModeUnit::ModeSelect(int modeID) {
    // The cast relies on the ids matching the enum's values: 2 becomes the mode with value 2,
    // while 0 or 5 falls back to NORMAL.
    return modeID >= 1 && modeID <= 4 ? static_cast<GD::PLAY_MODE>(modeID) : GD::PLAY_MODE::NORMAL;
}

void UIModeUnit::LocalizeTexts() {
    if (!txtModeName) {
        return;
    }
    UIPlayManager* ui = UIPlayManager::Instance();
    txtModeName->SetText(ui ? ui->SetLocalizedText(_tbData.langNameID) : _tbData.modeName);
}

}  // namespace game
