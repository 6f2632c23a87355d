#pragma once
// The daily reward panel: the seven days as cards, the time until the next day, and the gold
// display that counts up when a day is claimed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/DateTime.h"
#include "game/core/Singleton.h"
#include "game/ui/lobby/UIDailyRewardScrollList.h"
#include "game/ui/lobby/UILobbyPanel.h"

namespace game {

class UIDailyRewardSelect : public Singleton<UIDailyRewardSelect, UILobbyPanel> {
  public:
    enum class DailyRewardTextType { Title = 0, CheckBackIn = 1 };
    struct TextInfo {
        DailyRewardTextType type = DailyRewardTextType::Title;
        std::string english;
        std::string japanese;
        // The language table's row of this text: every language reads it from there.
        int textId = 0;
    };

    engine::Ref<UIDailyRewardScrollList> dailyRewardScroll;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> timeLeft;
    engine::Ref<engine::ui::Text> totalUserCoin;
    int totalUserGold = 0;
    std::vector<TextInfo> localTexts;

    // Shows the time left until `target`; once it has passed, the next day begins.
    void SetLeftTime(const DateTime& target);
    void HideUI() override;
    std::string GetDailyRewardText(DailyRewardTextType type) const;
    void ShowUserCoin();
    void CountGold(int income);

  protected:
    engine::Routine LoadUIs() override;
    std::string_view PanelName() const override { return "UIDailyRewardSelect"; }

  private:
    engine::Routine GoldCountTo(int target);
    bool ShowWaitingDay();
    static constexpr std::int64_t kShownWaiting = -3;  // shownLeft_ while the waiting line shows
    std::string _sb;
    std::int64_t shownLeft_ = -1;
};

}  // namespace game
