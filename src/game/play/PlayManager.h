#pragma once
// The controller of the play scene: loading, the lobby, one play from count-down to game over
// or clear, the continue offer and the finish menu. Every way out of a play reloads the scene;
// what must survive the reload lives in GlobalData.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/core/StateMachines.h"
#include "game/play/PlayEvents.h"

namespace engine {
class Camera;
}

namespace game {

class SmoothFollowCam;
class Player;

// A play asked for on the command line: its mode and level, started without the lobby.
struct PlayLaunch {
    bool pending = false;
    GlobalDefines::PLAY_MODE mode = GlobalDefines::PLAY_MODE::MAIN;
    int level = 0;
};

struct SoundOnPlay {
    std::string clickUI;
};

class PlayManager : public StateMachines {
    HORDE_STATES_OF(PlayManager, PlayState, NONE, LOADING, INITALIZE_DATA, READY, PLAY, GAME_OVER,
                    CONTINUE_MENU, FINISH_MENU)

  public:
    using GD = GlobalDefines;

    PlayManager();
    static PlayManager* Instance();
    // The run's first play: this mode, at this level (0: the saved level), without the lobby.
    static void SetLaunchPlay(GD::PLAY_MODE mode, int level);

    // The play's events (play/PlayEvents.h), under the names the play manager raises them by.
    static inline engine::Event<STATE>& OnChangePlayState = PlayEvents::OnChangePlayState;
    static inline engine::Event<bool>& OnChangeStopAction = PlayEvents::OnChangeStopAction;
    static inline engine::Event<>& OnAndroidEscape = PlayEvents::OnAndroidEscape;

    // Scene settings.
    bool istestplay = false;
    int testlevel = 0;
    SoundOnPlay sfxOnPlay;

    int currentlevel = 0;
    float _playDeltaTime = 0.f;
    bool _isInvincibilityMode = false;
    bool _hasFeverSkill = false;
    bool _isFeverMode = false;
    bool _isBossMode = false;
    GD::TOUCH_MODE _touchMode = GD::TOUCH_MODE::ONE;
    GD::PLAY_MODE _playMode = GD::PLAY_MODE::NORMAL;
    int stageGoal = 2;
    bool _isModeClear = false;
    bool isHumanloaded = true;
    bool firstItemLoaded = false;
    bool _disableFever = false;
    int totalGold = 0;
    int _goal = 0;
    int score = 0;
    int rewardcoin = 0;
    int rewardpoint = 0;
    int _bossID = 0;
    int _bossLeftHp = 0;
    std::string _bgmName;
    int leftgoal = 0;
    bool _pause = false;
    int achi_Reward = 0;
    engine::Ref<Player> player;
    engine::Vector3 touchpos{0.f};
    float timespan = 1.0f;
    float timeflaw = 0.f;

    bool IsPlayState() const { return HasCurrentState() && CurrentState() == STATE::PLAY; }
    bool IsReadyState() const { return HasCurrentState() && CurrentState() == STATE::READY; }
    bool IsEndGame() const;
    float PlayDeltaTime() const { return _playDeltaTime; }
    bool IsFeverMode() const { return _isFeverMode; }
    int BossID() const { return _bossID; }
    int BossLeftHp() const { return _bossLeftHp; }
    const std::string& BGMName() const { return _bgmName; }

    bool IsInvincibilityMode() const { return _isInvincibilityMode; }
    void SetInvincibilityMode(bool v);
    bool DisableFever() const { return _disableFever; }
    void SetDisableFever(bool v);
    bool HasFeverSkill() const { return _hasFeverSkill; }
    void SetHasFeverSkill(bool v) { _hasFeverSkill = v; }
    // Fever mode: the button starts it (true), the drained gauge ends it (false).
    void FeverModeState(bool active);
    engine::Routine SetFeverMode(bool active);
    void IfHasFeverSkill(bool state) { _hasFeverSkill = state; }
    bool IsBossMode() const { return _isBossMode; }
    void SetBossMode(bool v);
    GD::TOUCH_MODE touchMode() const { return _touchMode; }
    void SetTouchMode(GD::TOUCH_MODE mode);
    bool IsModeClear() const { return _isModeClear; }

    engine::Routine Load();
    void Ready();
    void StartGame();
    // Whether a play of the current mode can start at the level it would use: false (with a log
    // and a trace line) when the mode's mission table has no row for it.
    bool CanStartPlay() const;
    void GameOver();
    void PlayerDestroyed() { GameOver(); }
    void ClearStage();
    void FinishMenu();
    void SelectPlayer();
    void SetStopAction(bool stop);
    void SaveBossHp();
    void IncreasetotalGold(int value);
    void SetGold(int gold);
    void ShowExit();
    void HideFeverGuage();
    void Pause(bool pause);
    bool MuteSound(int type);
    void PlaySfxButtonClick();

    void ContinueStage();
    void ToNewGameFromFinishUI();
    void OnClickRetryOrChaneModeOrStartNextStage();
    void ResetGameBtn();
    engine::Routine ResetData();

    // Missions and stage goals.
    engine::Routine SetEachData();
    void SetGoalProcess();
    int GetLeftGoalCount();
    bool FeverModeCount();
    int AddNSetTotalGoal(int addgoal);
    void SetGoal(int goal) { _goal = goal; }
    engine::Routine CheckIfMissionClear();
    // Hands the current level's mission row to the enemy manager; false without one.
    bool HandRowToEnemyManager();
    void AchiReward(const std::string& achievementId);
    void TutorialCheck();
    // The saved level of a mode (the level its next play uses).
    static int SavedLevelOf(GD::PLAY_MODE mode);
    // The level the next play of `mode` uses: a continued play's, a --level launch's, or the saved one.
    int LevelOfNextPlay(GD::PLAY_MODE mode) const;

    engine::Routine LoadSounds(int bundleVersion, std::string bgmName);
    engine::Routine LoadTables(int bundleVersion, std::string assetName);

    void Awake() override;
    void OnDestroy() override;

    // State handlers.
    engine::Routine LOADING_EnterState();
    engine::Routine INITALIZE_DATA_EnterState();
    engine::Routine READY_EnterState();
    void READY_Update();
    engine::Routine PLAY_EnterState();
    void PLAY_Update();
    void PLAY_LateUpdate();
    engine::Routine GAME_OVER_EnterState();
    engine::Routine CONTINUE_MENU_EnterState();
    void CONTINUE_MENU_Update();
    engine::Routine FINISH_MENU_EnterState();
    void FINISH_MENU_Update();

  private:
    // The platform services' moments (placements, analytics).
    void ServicesAtFirstLoad();
    void ServicesAtLobby();
    void ServicesAtPlayStart();
    void ServicesAtFinish();
    void ReportToSocial();
    // The highest level of the play's mode that the save (and this play) has cleared.
    int HighestClearedLevel() const;

    void AndroidInputUpdate();
    void SetDropItemPosition();
    void LeavePlay();
    bool EndPlay(bool clear);
    engine::Routine InvincibilityRoutine(bool v);
    engine::Routine DisableFeverRoutine(bool v);

    static inline engine::Ref<PlayManager> _instance;
    static inline PlayLaunch launchPlay_;
    bool launchThisPlay_ = false;
    bool _leavingPlay = false;  // a scene reload has been asked for
    engine::Ref<engine::Camera> blur;
    engine::Ref<SmoothFollowCam> _camera;
};

}  // namespace game
