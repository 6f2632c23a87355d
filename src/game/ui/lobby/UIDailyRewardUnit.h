#pragma once
// One day's card in the daily reward list: its day, its gold, the claim button and the mark
// of a claimed day.

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tables/TableDailyReward.h"

namespace game {

class UIDailyRewardUnit : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> SelectButton;
    engine::Ref<engine::ui::Image> Checkimg;
    engine::Ref<engine::ui::Text> txtDay;
    engine::Ref<engine::ui::Text> txtReward;
    // The button's label: claim, claimed or locked.
    engine::Ref<engine::ui::Text> txtState;

    int CurrDay() const { return _currDay; }
    const TableDailyReward::DataDailyReward& Row() const { return _tbData; }

    void SetDailyCheckUI(const TableDailyReward::DataDailyReward& data);
    void ButtonControl();
    void ClickSelectBtn();
    void ButtonInactive();
    void Buttonactive();
    // "Day3" reads "3日目" in Japanese; other languages keep the table's text.
    static std::string GetDayLocalString(const std::string& strDay);

    void Awake() override;

  private:
    engine::Routine LoadSprite();

    TableDailyReward::DataDailyReward _tbData;
    int _currDay = 0;
};

}  // namespace game
