#pragma once
// The character select: the characters' cards, the gold display and the purchase box.
// Closing it loads the chosen character.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/ui/lobby/ChaConfirmMessage.h"
#include "game/ui/lobby/UIChaScrollList.h"
#include "game/ui/lobby/UILobbyPanel.h"

namespace game {

class UIChaSelect : public Singleton<UIChaSelect, UILobbyPanel> {
  public:
    engine::Ref<UIChaScrollList> chaScroll;
    engine::Ref<ChaConfirmMessage> messagebox;
    engine::Ref<engine::ui::Text> txttotalCoin;
    engine::Ref<engine::ui::Button> freeCoinButton;
    int totalUserGold = 0;
    int unlockedplayercost = 0;

    int LockedPlayerID() const { return _lockedplayerID; }

    void HideUI() override;
    void ShowTotalCoin();
    void OpenMessageWindow(int lockedplayerID);
    void SetLockedPlayerID(int _id) { _lockedplayerID = _id; }
    void UnlockedPlayerPrice(int price);
    // The confirmed purchase: the character becomes owned and its price is paid (only with
    // enough gold).
    void BuyLockedPlayer();
    void CountGold();

  protected:
    engine::Routine LoadUIs() override;
    std::string_view PanelName() const override { return "UIChaSelect"; }
    bool DialogShown() const override { return messagebox && messagebox->IsShown(); }

  private:
    engine::Routine GoldCountTo(int target);
    int _lockedplayerID = 0;
};

}  // namespace game
