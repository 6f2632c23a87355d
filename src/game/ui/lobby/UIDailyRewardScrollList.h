#pragma once
// The daily reward's list: one card per day of the reward table, in day order.

#include <vector>

#include "game/ui/lobby/UIDailyRewardUnit.h"
#include "game/ui/lobby/UIScrollList.h"

namespace game {

class UIDailyRewardScrollList : public UIScrollList {
  public:
    std::vector<engine::Ref<UIDailyRewardUnit>> units;

    static UIDailyRewardScrollList* Instance();
    // Recomputes every card's button and mark.
    void ButtonInfoUpdate();

  protected:
    std::string_view ScrollViewName() const override { return "DailyRewardPanel"; }
    std::string_view BundleName() const override;
    std::string_view UnitName() const override;
    void LoadModes() override;
    void ForgetUnits() override { units.clear(); }
    void LoadDayunit();

  private:
    static inline engine::Ref<UIDailyRewardScrollList> _instance;
};

}  // namespace game
