#pragma once
// The mode select's confirmation: the chosen mode's icon and name, play and cancel.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/data/tables/TableMode.h"

namespace game {

class ModeConfirmMessage : public Singleton<ModeConfirmMessage> {
  public:
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Ref<engine::ui::Image> imgMode;
    engine::Ref<engine::ui::Text> txtMessage;
    // The gold the mode's next level pays.
    engine::Ref<engine::ui::Text> txtReward;
    // Asks for the mode by name and level.
    engine::Ref<engine::ui::Text> txtQuestion;
    int etcMessageLangID = 50;

    void ShowUI();
    void HideUI();
    void Init(const TableMode::DataMode& modedata);
    void GameStart();
    void BackToModeSelect();
    bool IsShown() const { return gameObject().activeSelf(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
