#pragma once
// The play scene's UI hub on the canvas: the play manager and the actors reach every panel
// through it. It loads panels from the resource store on demand, opens and closes them with the
// blur and the cover, shows the play messages and runs the daily-reward timer.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DateTime.h"
#include "game/core/GlobalDefines.h"

namespace engine {
class Camera;
}

namespace game {

class TopMenu;
class StartMenu;
class UIFinishMenu;
class UIContinueMenu;
class UILoading;
class UIModeSelect;
class UIChaSelect;
class UIDailyRewardSelect;
struct TableModeDataMode;
class TutorialMessage;
class ItemCaption;
class JoystickSpawn;
class FeverGuage;
class BossLifeInfo;
class GameObjectPool;
class UIFillAmountTime;
class UISetting;
class UISettingPause;
class VideoFailPanel;

struct PlayMessageInfo {
    engine::Ref<engine::GameObject> goPlayMessage;
    float displayTime = 1.f;
    std::string sfxName;
    engine::Ref<engine::ui::Text> txtMessage;
};

class UIPlayManager : public engine::Component {
  public:
    enum class MESSAGE_TYPE { READY = 0, GO = 1, GAME_OVER = 2, CLEAR = 3 };
    using VideoCallback = std::function<void(const std::string& error, bool rewarded)>;

    static UIPlayManager* Instance();
    // The blur of the main camera (its camera), or none.
    static engine::Camera* FindBlur(engine::GameObject& cameraObject);
    // The play UI's SetScore: records the high score and shows the total in PLAY.
    static void SetScoreStatic(int total);

    engine::Ref<engine::Camera> blur;
    engine::Ref<engine::ui::Image> blackCover;
    engine::Ref<TopMenu> topMenu;
    engine::Ref<StartMenu> startMenu;
    engine::Ref<UIFinishMenu> finishMenu;
    engine::Ref<UIContinueMenu> continueMenu;
    engine::Ref<BossLifeInfo> bosslifeInfo;
    engine::Ref<JoystickSpawn> joystickSpawn;
    engine::Ref<FeverGuage> feverGuage;
    engine::Ref<UIModeSelect> modeselect;
    engine::Ref<UIDailyRewardSelect> dailyrewardselect;
    engine::Ref<UIChaSelect> chaSelect;
    // The daily reward's cards are set up (cleared when its panel hides).
    bool openDailyRewardUI = false;
    // The end of the current daily-reward wait, and the time to it when it was set.
    DateTime target;
    std::int64_t timespan = 0;
    engine::Ref<UISetting> setting;
    engine::Ref<UISetting> settingFinish;
    engine::Ref<UISettingPause> settingPause;
    std::array<PlayMessageInfo, 4> playMessageInfos;
    engine::Ref<engine::Transform> CanvasTr;
    bool goFinishButtons = true;
    int finalgoalstate = 0;
    engine::Ref<engine::GameObject> minimapUI;
    engine::Ref<VideoFailPanel> videoFailPanel;
    std::string targetPosUIName;
    engine::Ref<TutorialMessage> tutorialMsg;
    engine::Ref<ItemCaption> itemCaption;

    // Loading (routines; the version argument is ignored).
    engine::Routine LoadUI(int version, std::string group, std::string asset);
    engine::Routine LoadSounds();
    engine::Routine LoadLoadingScreen();
    engine::Routine LoadOtherUI();
    engine::Routine LoadDailyReward();
    engine::Routine LoadModeSelect();
    engine::Routine LoadChaSelect();
    engine::Routine LoadTutorial();
    // A pool of world-space UI pieces for `asset` (once per name).
    engine::Routine LoadUIObject(int version, std::string group, std::string asset);
    // An idle piece of the pool `name`; none (logged) when no such pool was loaded.
    engine::GameObject* GetInactiveUI(std::string_view name);

    void HideLoadingScreen();
    bool IsLoadingScreenShown() const;

    void PlayMessage(MESSAGE_TYPE type, bool loop);

    // The three settings copies, each loaded once per scene and reused.
    engine::Routine LoadSettingUI();
    engine::Routine LoadSettingUIDuringPlay();
    engine::Routine LoadSettingUIFromFinishMenu();
    engine::Routine LoadSetting();
    engine::Routine LoadSettingPause();
    engine::Routine LoadSettingFinish();

    // Settings and pause.
    void OpenSettingUI();
    void OpenSettingUIFromFinish();
    void OpenSettingUIPause();
    void OpenSettingPause();
    void HidePauseMenu();
    void CloseSettingUIFromHome();
    void CloseSettingUIFromFinishMenu();
    // The pause menu is over the play.
    bool IsPauseMenuShown() const;
    bool IsTutorialShown() const;

    // Daily-reward timer.
    void TimeCheck();
    // The end of a daily wait: the next day begins once the saved target has come.
    void OnTimePass();
    bool IsTodaysDailyRewardUntaken() const;

    // Asks the ads adapter for a rewarded video; `callback` gets (error, rewarded) when it
    // closes. Without an adapter it answers "No video adapter" at once and returns false.
    bool PlayRewardedVideo(const VideoCallback& callback);

    // Forwards.
    void OnClickStartBtn();
    void CloseStartMenu();
    void InitStartMenu(int gold);
    void ShowStartHomeMenu();
    void EnableStartMenuButtons();
    void OnClickOpenModeSelectUI();
    void OpenChaSelectMenu();
    void OpenDailyRewardUI();
    // The lobby lists build their cards afresh at their next opening.
    void SetModeButtonsUnloaded();
    void ShowModeMessageBox(const TableModeDataMode& row);
    void ShowChaMessageBox(int lockedplayerID);
    void InitTopMenu(int gold);
    void TopMenuCountGold(int gold);
    void ShowTopMenuChildren();
    void HideTopMenuChildren();
    void AbleToUsePauseMenu(bool state);
    void InitTopMenuText(int goal);
    void SetMissionText(int process);
    bool GoalProcess(int leftgoal);
    void SetScore(int total);
    void AddEnemyCaughtScore(int score);
    void ShowBossLifeInfo();
    void HideBossLifeInfo();
    void SetBossLifeInit(int fullhp);
    void SetBossLifeContinuePlay(int hp);
    void SetBossMissionCount(int count);
    // The direction-pointer manager shows (or first creates) the pointer of the tag's kind.
    void ShowPointer(const std::string& tag, engine::Transform* target, int identity);
    // The boss's hit points as the gauge shows them.
    int BossLifeShown() const;
    // The ground marker of a boss's bomb: shown at `position` (filling over 1 s) or hidden.
    void ShowExplUI(bool display, const engine::Vector3& position);
    void HideFeverGuage();
    void PickUpFillFeverGuageItem();
    // An item of kind `itemID` was picked up: its caption, the first time.
    void ShowItemCaption(int itemID);
    void DisableSkillSlot();
    // The joystick's fever look on or off.
    void JoystickFeverImage(bool on);
    void OpenContinueStage();
    void DisplayContinueMenu(int score, int gold);
    void DisplayFinishMenu(int score, int gold, int rewardpoint, int rewardcoin, int achi);
    void OnClickContinueStage();
    void OnClickGoToFinish(int score);
    void OnClicktoToNewGame();
    void FailGame();
    void ShowMenuWhenClear();
    void ShowTutorial(bool state, int modeNum);
    void ShowVideoFailPanel();
    void HideVideoFailPanel();
    // The video failure message is open over the panels: the back key is its own.
    bool VideoFailShown() const;
    // Shows or hides the joystick's images.
    void ActiveJoystickImg(bool state);
    std::string SetLocalizedText(int langID) const;
    void SetBlur(bool on);
    void SetCover(bool on);

    void Awake() override;
    void Update() override;

  private:
    void ResumeFeverAfterPause();
    engine::Routine OpenSettingRoutine();
    engine::Routine OpenSettingFromFinishRoutine();
    engine::Routine OpenSettingPauseRoutine();
    bool settingLoading_ = false;
    engine::Routine ShowMessage(MESSAGE_TYPE type);
    engine::Routine OnTimePassAfter(float seconds);
    void ScheduleTimePass(std::int64_t seconds);
    engine::Ref<UILoading> loading_;
    engine::Ref<engine::GameObject> lastLoaded_;
    std::map<std::string, engine::Ref<GameObjectPool>, std::less<>> _dicPool;
    engine::Ref<UIFillAmountTime> _targetFillAmount;
    static inline engine::Ref<UIPlayManager> _instance;
};

}  // namespace game
