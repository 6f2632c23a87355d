#pragma once
// One mode's card in the mode select: its icon and name, the player's level in the mode and
// the gold that level pays; pressing it asks to start the mode.

#include <optional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/tables/TableMode.h"
#include "game/play/StageRow.h"

namespace game {

class UIModeUnit : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> SelectButton;
    engine::Ref<engine::ui::Image> imgMode;
    engine::Ref<engine::ui::Text> txtModeName;
    engine::Ref<engine::ui::Text> txtModeLevel;
    engine::Ref<engine::ui::Text> txtReward;
    // Shown on a card that cannot be played.
    engine::Ref<engine::GameObject> lockMark;
    int levelInfo = 0;

    int CurrModeID() const { return _ModeID; }
    const TableMode::DataMode& Row() const { return _tbData; }

    void SetModeUI(const TableMode::DataMode& data);
    bool CheckNextLevel(int _modeID);
    // The card's level row (the player's current level of the mode).
    void SetStageData(const StageRow& row);
    void ClickSelectBtn();
    void ButtonInactive();
    void Buttonactive();
    void ButtonOnOFF();
    void LocalizeTexts();
    static GlobalDefines::PLAY_MODE ModeSelect(int modeID);

    void Awake() override;

  private:
    engine::Routine LoadSprite(TableMode::DataMode tbData);

    TableMode::DataMode _tbData;
    std::optional<ModeDataManager::Data> _modedata;
    std::optional<StageRow> _tbStage;
    int _ModeID = 0;
};

// Shows "UI/ModeIcon/<modeName>" in `image`; false (logged) when there is no such picture.
bool ShowModeIcon(engine::ui::Image* image, const std::string& modeName);

}  // namespace game
