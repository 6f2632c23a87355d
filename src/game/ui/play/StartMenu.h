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

class StartMenu : public engine::Component {
public:
    engine::Ref<engine::Text> gold;
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Text> stagetext;
    engine::Ref<engine::Button> missionBtnHome;
    engine::Ref<engine::Button> missionBtnFinish;
    engine::Ref<engine::Button> homeBtnOnFinish;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> chaSelectBtn;
    engine::Ref<engine::Button> leaderBoardBtn;
    engine::Ref<engine::Button> achievementBtn;
    engine::Ref<engine::Button> toNextGameBtn;
    engine::Ref<engine::Button> retryBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::GameObject> goTitle;
    engine::Ref<engine::Image> titleImg;
    engine::Ref<engine::Image> titleJapaneseImg;
    engine::Ref<engine::GameObject> stageInfo;
    engine::Ref<engine::Image> stageguage;
    engine::Ref<engine::RectTransform> iconpos;

    void InitStartMenu(int totalgold);
    void ShowMenu();
    void SetStageInfo();
    void ReCheckGold();
    void CloseMenu();
    void InactiveStartBtn();
    void ShowMenuFromFinishMenu();
    void ShowMenuWhenClear();
    void ShowMenuWhenFail();
    void SetLobbyButtonsUsable(bool usable);
    bool IsShown() const { return gameObject().activeSelf(); }

    // Button handlers.
    void StartGame();
    void RetryOrStartNextStage();
    void OnClickOpenModeSelectUI();
    void OnClickOpenModeSelectUIFromFinishMenu();
    void OnClickOpenSettingUI();
    void OnClickOpenCharacterChange();
    void ShowLeaderBoard() {}
    void ShowAchievement() {}
    void ShowHomeUI();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FinishForm();
    engine::EventHandle escapeHandle_ = 0;
    float iconHomeX_ = 0.f;
};

}  // namespace game
