#pragma once
// The character select's list: a card per playable character (ids 1 to 10), in id order.

#include <vector>

#include "game/ui/lobby/UIChaUnit.h"
#include "game/ui/lobby/UIScrollList.h"

namespace game {

class UIChaScrollList : public UIScrollList {
  public:
    std::vector<engine::Ref<UIChaUnit>> units;

    static UIChaScrollList* Instance();
    void CheckButtons();
    void InavticeButtons();
    void Setting_Texts();
    // Only the chosen character's card carries the marker.
    void SettingSelectCheck();

  protected:
    std::string_view ScrollViewName() const override { return "ChaPanel"; }
    std::string_view BundleName() const override;
    std::string_view UnitName() const override;
    void LoadModes() override;
    void ForgetUnits() override { units.clear(); }

  private:
    static inline engine::Ref<UIChaScrollList> _instance;
};

}  // namespace game
