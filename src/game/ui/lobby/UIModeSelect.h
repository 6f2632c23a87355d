#pragma once
// The mode select: the side modes' cards and the confirmation that starts the chosen one.

#include "game/core/Singleton.h"
#include "game/data/tables/TableMode.h"
#include "game/ui/lobby/ModeConfirmMessage.h"
#include "game/ui/lobby/UILobbyPanel.h"
#include "game/ui/lobby/UIModeScrollList.h"

namespace game {

class UIModeSelect : public Singleton<UIModeSelect, UILobbyPanel> {
  public:
    engine::Ref<UIModeScrollList> modeScroll;
    engine::Ref<ModeConfirmMessage> messagebox;

    void HideUI() override;
    void SelectedMode(const TableMode::DataMode& modename);
    void ButtonInavtive();

  protected:
    engine::Routine LoadUIs() override;
    std::string_view PanelName() const override { return "UIModeSelect"; }
    bool DialogShown() const override { return messagebox && messagebox->IsShown(); }
};

}  // namespace game
