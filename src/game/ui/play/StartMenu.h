#pragma once
// The lobby's home panel; after a play the same panel carries the retry, next-stage, mode and
// home buttons.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// A forward declaration is enough for the Ref member; StartMenu.cpp includes the full type.
class QuitConfirmMessage;

class StartMenu : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> gold;
    engine::Ref<engine::ui::Text> version;
    engine::Ref<engine::ui::Text> stagetext;
    engine::Ref<engine::ui::Button> missionBtnHome;
    engine::Ref<engine::ui::Button> missionBtnFinish;
    engine::Ref<engine::ui::Button> homeBtnOnFinish;
    engine::Ref<engine::ui::Button> startBtn;
    engine::Ref<engine::ui::Button> chaSelectBtn;
    engine::Ref<engine::ui::Button> leaderBoardBtn;
    engine::Ref<engine::ui::Button> achievementBtn;
    engine::Ref<engine::ui::Button> toNextGameBtn;
    engine::Ref<engine::ui::Button> retryBtn;
    engine::Ref<engine::ui::Button> settingBtn;
    engine::Ref<engine::GameObject> goTitle;
    engine::Ref<engine::ui::Image> titleImg;
    engine::Ref<engine::ui::Image> titleJapaneseImg;
    engine::Ref<engine::GameObject> stageInfo;
    engine::Ref<engine::ui::Image> stageguage;
    engine::Ref<engine::ui::RectTransform> iconpos;
    engine::Ref<QuitConfirmMessage> quitConfirm;
    // Opens the daily reward again; its badge shows while a day's reward waits.
    engine::Ref<engine::ui::Button> dailyRewardBtn;
    engine::Ref<engine::GameObject> dailyRewardBadge;

    void InitStartMenu(int totalgold);
    void ShowMenu();
    void SetStageInfo();
    void SetTitleImage();
    void ReCheckGold();
    void CloseMenu();
    void InactiveStartBtn();
    void ShowMenuFromFinishMenu();
    void ShowMenuWhenClear();
    void ShowMenuWhenFail();
    void SetLobbyButtonsUsable(bool usable);
    // Looks at this object's own switch, so it stays true under an inactive parent.
    bool IsShown() const { return gameObject().activeSelf(); }

    // Button handlers.
    void StartGame();
    void RetryOrStartNextStage();
    void OnClickOpenModeSelectUI();
    void OnClickOpenModeSelectUIFromFinishMenu();
    void OnClickOpenSettingUI();
    void OnClickOpenCharacterChange();
    void ShowLeaderBoard();
    void ShowAchievement();
    void ShowHomeUI();
    void OnClickOpenDailyReward();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FinishForm();
    // The lobby's home with nothing over it: the back key asks whether to quit.
    bool IsUncoveredHome() const;
    // Set anew by each OnEnable and used by the OnDisable that follows.
    engine::EventHandle escapeHandle_ = 0;
    // The x of iconpos at zero progress, stored by Awake.
    float iconHomeX_ = 0.f;
};

}  // namespace game
