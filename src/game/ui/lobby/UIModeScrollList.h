#pragma once
// The mode select's list: a card per mode of the mode table below the main mode.

#include <vector>

#include "game/ui/lobby/UIModeUnit.h"
#include "game/ui/lobby/UIScrollList.h"

namespace game {

class UIModeScrollList : public UIScrollList {
  public:
    // The cards of modes 1 to 4, in mode order (the mode 0 card is placed but not kept).
    std::vector<engine::Ref<UIModeUnit>> units;

    static UIModeScrollList* Instance();
    void ButtonInavtive();
    void LocalizeTexts();
    // Sets every card up again from its row and the saved progress: a play started from the
    // panel disables the cards, and a play played in this scene may have moved a level on.
    void RefreshUnits();
    void ScrollPositionToSpecificStage() {}

  protected:
    std::string_view ScrollViewName() const override { return "ModePanel"; }
    std::string_view BundleName() const override;
    std::string_view UnitName() const override;
    void LoadModes() override;
    void ForgetUnits() override { units.clear(); }

  private:
    // The card of a side mode, with the level the player plays next and its reward.
    static void ShowSavedLevel(UIModeUnit& unit, const TableMode::DataMode& row);
    static inline engine::Ref<UIModeScrollList> _instance;
};

}  // namespace game
