#pragma once
// A one-line caption that tells what a pick-up does, shown over the play the first time the
// player picks up each kind (remembered in the saved preferences), in the saved language.

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class ItemCaption : public engine::Component {
  public:
    // The caption's back and text: shown while a caption reads, hidden while the play is paused
    // (the pause menu covers the play).
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::ui::Text> txtCaption;
    float showSeconds = 3.5f;  // game time, so a pause holds it

    // The language-table id of the caption of item kind `itemID` (GlobalDefines::ITEM), or 0
    // for a kind without one.
    static int CaptionLangID(int itemID);

    // Shows the caption of `itemID` when the player has not seen it yet, and remembers it; a
    // caption that comes while another shows waits its turn.
    void ShowFirstTime(int itemID);
    void Hide();
    // A caption is reading (paused or not).
    bool IsShown() const { return reading_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(int itemID);
    engine::Routine ShowInTurn();
    void ShowBox();
    void ReserveForCaptions();
    std::deque<int> waiting_;
    bool reading_ = false;
    engine::EventHandle playStateSub_ = 0;
};

}  // namespace game
