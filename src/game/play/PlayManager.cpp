/*
 * Runs one play from loading to the finish menu as a state machine. Load enters LOADING, brings in
 * tables, preferences and the character, then enters INITALIZE_DATA, which builds the UI and leads
 * to READY, the lobby. PLAY starts from there, and EndPlay closes it through GAME_OVER, which goes
 * on to CONTINUE_MENU or FINISH_MENU. Leaving either menu loads the Play scene again, so whatever
 * a continued play needs travels in GlobalData::continueData and is restored by INITALIZE_DATA.
 * The entry routines wait in between, so the state may have changed by the time they resume or
 * return from a call.
 */
#include "game/play/PlayManager.h"

#include <iterator>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/DesktopControls.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/camera/BaseObj.h"
#include "game/camera/MinimapCam.h"
#include "game/camera/SmoothFollowCam.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UtilFunctions.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TableFeverControl.h"
#include "game/play/FeverGuage.h"
#include "game/play/ScoreController.h"
#include "game/scenes/PlayScene.h"
#include "game/sound/SoundList.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

// The play's states are declared in PlayEvents.h and named again for the state machine.
static_assert(std::size(PlayManager::kStateNames) == static_cast<std::size_t>(PlayState::FINISH_MENU) + 1);
// The size check finds a missing or extra name; this one finds names that have shifted, since PLAY
// must stand at index 4.
static_assert(PlayManager::kStateNames[static_cast<int>(PlayState::PLAY)] == "PLAY");

PlayManager::PlayManager() {
    // The constructor takes the touch mode from the saved preferences and the mode from GlobalData.
    _touchMode = PreferencesDataManager::GetData().touchMode;
    // Only a first value: Awake may replace it with the launch's mode, and PLAY_EnterState reads
    // GlobalData::playMode again.
    _playMode = GlobalData::playMode;
}

PlayManager* PlayManager::Instance() {
    return FindCachedInstance(_instance);
}

void PlayManager::SetLaunchPlay(GD::PLAY_MODE mode, int level) {
    // Kept until Awake takes it, once. A level above 0 asks for a test play of that level; 0
    // chooses only the mode.
    launchPlay_ = PlayLaunch{true, mode, level};
}

bool PlayManager::IsEndGame() const {
    // Before the first state is set there is nothing to compare, and the play counts as not ended.
    if (!HasCurrentState()) {
        return false;
    }
    STATE s = CurrentState();
    return s == STATE::GAME_OVER || s == STATE::CONTINUE_MENU || s == STATE::FINISH_MENU;
}

void PlayManager::Awake() {
    // Replaces the base creation step: no component caching, no OnAwake.
    CurrentState(STATE::NONE);
    // The manager is looked up when the link is called and not captured here, so the link does not
    // hold on to a manager whose scene is gone.
    saved::Links().currentStageLevel = [] {
        PlayManager* pm = PlayManager::Instance();
        return pm ? pm->currentlevel : 0;
    };
    if (launchPlay_.pending) {
        // The request is used up here, while launchThisPlay_ carries it on to READY_EnterState,
        // which starts the play without waiting in the lobby.
        launchPlay_.pending = false;
        launchThisPlay_ = true;
        // Both copies are needed, because PLAY_EnterState overwrites _playMode with the one in
        // GlobalData.
        GlobalData::playMode = launchPlay_.mode;
        _playMode = launchPlay_.mode;
        // Level 3 gives a test play with testlevel 3; level 0 leaves istestplay false.
        istestplay = launchPlay_.level > 0;
        testlevel = launchPlay_.level;
    }
    if (engine::GameObject* cam = engine::FindWithTag("MainCamera")) {
        _camera = cam->GetComponent<SmoothFollowCam>();
        blur = UIPlayManager::FindBlur(*cam);
    }
}

void PlayManager::OnDestroy() {
    if (GlobalData::isNowReadyToPlay && engine::Time::timeScale() == 0.f) {
        engine::Time::SetTimeScale(1.f);  // a reload from the pause menu must not stay frozen
    }
}

// ---- properties with behaviour -------------------------------------------------------------

void PlayManager::SetInvincibilityMode(bool v) {
    StartRoutine(InvincibilityRoutine(v), "Invincibility");
}

// Switching on is temporary: after INVINCIBILITY_TERM seconds the flag falls and the player's
// effect is stopped with it. Switching off clears the flag at once and leaves the effect to the
// caller.
engine::Routine PlayManager::InvincibilityRoutine(bool v) {
    _isInvincibilityMode = v;
    if (v) {
        co_await engine::Seconds{static_cast<float>(GD::INVINCIBILITY_TERM)};
        _isInvincibilityMode = false;
        PlayerFacts::StopInvincibilityEffect();
    }
}

void PlayManager::SetDisableFever(bool v) {
    // A new block restarts the 3 s, so the flag ends with the button's count.
    StopRoutine("DisableFever");
    StartRoutine(DisableFeverRoutine(v), "DisableFever");
}

engine::Routine PlayManager::DisableFeverRoutine(bool v) {
    // With false the flag falls at once and nothing is left waiting, as SetDisableFever has
    // already stopped the earlier routine.
    _disableFever = v;
    if (v) {
        engine::Trace::Line("fever blocked");
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->DisableSkillSlot();
        }
        co_await engine::Seconds{GD::DISABLEFEVER_TERM};
        _disableFever = false;
        engine::Trace::Line("fever unblocked");
    }
}

void PlayManager::SetBossMode(bool v) {
    _isBossMode = v;
    // Leaving boss mode also hides the boss's life display; entering it does not show the display.
    if (!v) {
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->HideBossLifeInfo();
        }
    }
}

void PlayManager::SetTouchMode(GD::TOUCH_MODE mode) {
    // The mode lives in three places that must agree: PLAY_Update reads the member, GlobalData
    // holds the shared copy, and the preferences are what Load reads back into both.
    _touchMode = mode;
    GlobalData::touchMode = mode;
    PreferencesDataManager::SetTouchMode(mode);
    PreferencesDataManager::SaveData();
}

// ---- operations ----------------------------------------------------------------------------

void PlayManager::Ready() {
    CurrentState(STATE::READY);
}
void PlayManager::StartGame() {
    // A refusal leaves the state as it was. READY_EnterState relies on this when it asks whether
    // the lobby is still showing after a start.
    if (CanStartPlay()) {
        CurrentState(STATE::PLAY);
    }
}
void PlayManager::GameOver() {
    EndPlay(false);
}

void PlayManager::ClearStage() {
    EndPlay(true);
}

// A play ends once. The first request wins, in the frame's order: contacts, then Update (the
// survival tick), then routines (the player's death wait, the escape wait). Every later request,
// in the same frame or after, changes nothing, so the saved level advances and the play pays once.
bool PlayManager::EndPlay(bool clear) {
    if (IsEndGame()) {
        engine::Trace::Line("play end ignored clear={} (already {})", clear, CurrentStateName());
        return false;
    }
    if (clear) {
        // Set after the guard, so a late clear cannot turn a lost play into a won one, and before
        // the state change, because GAME_OVER_EnterState reads it.
        _isModeClear = true;
    }
    CurrentState(STATE::GAME_OVER);
    return true;
}

// Declining the continue: only while it is offered, and not once it has been taken.
void PlayManager::FinishMenu() {
    // An accepted continue leaves the state at CONTINUE_MENU until the scene is replaced, which is
    // why _leavingPlay is tested too. Otherwise 120 gold could be carried into the continued play
    // and also be paid by FINISH_MENU.
    if (!HasCurrentState() || CurrentState() != STATE::CONTINUE_MENU || _leavingPlay) {
        engine::Trace::Line("finish menu ignored (state {})",
                            HasCurrentState() ? CurrentStateName() : "none");
        return;
    }
    CurrentState(STATE::FINISH_MENU);
}

void PlayManager::SelectPlayer() {
    // The reference is renewed first, for users such as the fever gauge that reach the player
    // through this manager.
    player = PlayerFacts::CurrentPlayer();
    // After the end of the play the main camera has been moved to the base by GAME_OVER_EnterState
    // and must not be pulled back to the player.
    if (!IsEndGame() && _camera) {
        _camera->FindPlayerTr();
    }
    // The minimap follows the same vehicle.
    if (minimapCam* minimap = engine::FindObjectOfType<minimapCam>()) {
        minimap->FindPlayerTr();
    }
    PlayerFacts::StartPlayerOperation();
}

void PlayManager::SetStopAction(bool stop) {
    OnChangeStopAction.Raise(stop);
}

void PlayManager::SaveBossHp() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        // Keeps the life shown on screen for ContinueStage, which copies _bossLeftHp into the
        // continue data; it has to be saved before that. Without a UI the earlier value stays.
        _bossLeftHp = ui->BossLifeShown();
    }
}

void PlayManager::IncreasetotalGold(int value) {
    // Gold is only counted here, with or without a UI to show it. It reaches the saved data when
    // FINISH_MENU is entered.
    totalGold += value;
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->TopMenuCountGold(totalGold);
    }
}

void PlayManager::SetGold(int gold) {
    // Replaces the count instead of adding to it; a continued play uses this to take over the gold
    // it carries.
    totalGold = gold;
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->TopMenuCountGold(totalGold);
    }
}

void PlayManager::ShowExit() {
    if (EscapeManager* escape = EscapeManager::InstanceOrNull()) {
        escape->InstantiateExit();
    }
}

void PlayManager::HideFeverGuage() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->HideFeverGuage();
    }
}

void PlayManager::Pause(bool pause) {
    // Only a real change is traced, but the time scale is written on every call, so a repeated
    // call sets it again if something else has altered it.
    if (pause != _pause) {
        engine::Trace::Line(pause ? "pause on" : "pause off");
    }
    _pause = pause;
    engine::Time::SetTimeScale(pause ? 0.f : 1.f);
}

bool PlayManager::MuteSound(int type) {
    return SoundManager::Instance()->MuteSound(static_cast<SoundManager::TYPE>(type));
}

void PlayManager::PlaySfxButtonClick() {
    if (PreferencesDataManager::GetData().effectSoundOn && !sfxOnPlay.clickUI.empty()) {
        SoundManager::Instance()->PlayOneShot("Button");
    }
}

void PlayManager::LeavePlay() {
    // Set before the load is requested, so that FinishMenu and ContinueStage refuse calls arriving
    // while this scene is still alive.
    _leavingPlay = true;
    if (PlayScene* ps = PlayScene::InstanceOrNull()) {
        ps->LoadNextScene(GD::SCENE::Play);
    } else {
        engine::SceneManager::LoadScene("Play");
    }
}

void PlayManager::ContinueStage() {
    // A late video answer after the offer lapsed (or a second answer) must not continue a play that
    // has already been finished and paid.
    if (!HasCurrentState() || CurrentState() != STATE::CONTINUE_MENU || _leavingPlay) {
        engine::Trace::Line("continue ignored (state {})", HasCurrentState() ? CurrentStateName() : "none");
        return;
    }
    // The gold is carried over here and not paid. INITALIZE_DATA_EnterState of the next scene puts
    // back gold, score, goal, mode and boss from this record. Without a score controller the score
    // carried is 0.
    ContinueData::Play play;
    play.gold = totalGold;
    ScoreController* sc = ScoreController::Instance();
    play.score = sc ? sc->Score() : 0;
    play.mode = _playMode;
    play.goal = _goal;
    play.bossID = _bossID;
    play.bossLeftHp = _bossLeftHp;
    play.level = currentlevel;
    GlobalData::continueData.Continue(play);
    UserDataManager::SetModeContinue(false);
    engine::Trace::Line("continue accepted gold={} score={} goal={} level={}", play.gold, play.score,
                        play.goal, play.level);
    LeavePlay();
}

void PlayManager::ToNewGameFromFinishUI() {
    // Continue data left in place would make the next scene restore the old gold and score and
    // skip the lobby.
    if (GlobalData::continueData.IsContinuePlay()) {
        GlobalData::continueData.Reset();
    }
    _isModeClear = false;
    SoundManager::Instance()->StopBGM();
    LeavePlay();
}

void PlayManager::OnClickRetryOrChaneModeOrStartNextStage() {
    // The continue data needs no reset on this way out once FINISH_MENU has been entered, as its
    // entry routine has already cleared it.
    _isModeClear = false;
    LeavePlay();
}

void PlayManager::ResetGameBtn() {
    engine::SceneManager::LoadScene("Play");
}

engine::Routine PlayManager::ResetData() {
    // The shared data is reset before the load is requested, so the new scene starts from the
    // reset values.
    GlobalData::RESET();
    engine::SceneManager::LoadScene("Play");
    co_return;
}

// ---- loading -------------------------------------------------------------------------------

engine::Routine PlayManager::LoadTables(int /*bundleVersion*/, std::string assetName) {
    std::string path = UtilFunctions::GetResourcesPath(GD::ASSETBUNDLE_TABLES) + assetName;
    // A missing asset is logged and the routine simply ends; Load does not learn of it and carries
    // on.
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Can't find asset: {0}", assetName);
        co_return;
    }
    engine::GameObject* tables = engine::Resources::Instantiate(path);
    // Load searches for the tables by this name, so without it a later Load would create them a
    // second time.
    tables->SetName(assetName);
    co_return;
}

engine::Routine PlayManager::LoadSounds(int /*bundleVersion*/, std::string bgmName) {
    SoundManager* sound = SoundManager::Instance();
    // An empty name keeps the music chosen before. _bgmName is what the READY and PLAY entry
    // routines play, so each of them needs its LoadSounds call to come first.
    if (!bgmName.empty()) {
        _bgmName = bgmName;
        co_await sound->LoadBGMAudioClip(bgmName);
    }
    if (!sfxOnPlay.clickUI.empty()) {
        co_await sound->LoadSFXAudioClip(sfxOnPlay.clickUI);
    }
    if (SoundList* list = SoundList::Instance()) {
        co_await list->LoadSounds();
    }
}

engine::Routine PlayManager::Load() {
    CurrentState(STATE::LOADING);
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        co_await ui->LoadLoadingScreen();
    }
    // Tables that are already in the scene are reused.
    if (!engine::Find(GD::ASSET_TABLE_MANAGER)) {
        co_await LoadTables(0, std::string(GD::ASSET_TABLE_MANAGER));
    }
    GlobalData::LoadAllData();
    // The constructor took this value before LoadAllData had run, so it is read again here and
    // copied to GlobalData.
    _touchMode = PreferencesDataManager::GetData().touchMode;
    GlobalData::touchMode = _touchMode;
    // The character has to be there before INITALIZE_DATA is entered, because that state's
    // SelectPlayer takes the current player and points the cameras at it.
    co_await PlayerFacts::LoadSelectedCharacter();
    engine::Time::SetTargetFrameRate(60);
    CurrentState(STATE::INITALIZE_DATA);
}

// ---- states --------------------------------------------------------------------------------

engine::Routine PlayManager::LOADING_EnterState() {
    engine::Trace::Line("play state LOADING");
    OnChangePlayState.Raise(STATE::LOADING);
    SoundManager::Instance()->StopBGM();
    co_await engine::NextFrame{};
}

engine::Routine PlayManager::INITALIZE_DATA_EnterState() {
    engine::Trace::Line("play state INITALIZE_DATA");
    OnChangePlayState.Raise(STATE::INITALIZE_DATA);
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        co_await ui->LoadOtherUI();
        co_await ui->LoadDailyReward();
        co_await ui->LoadModeSelect();
        co_await ui->LoadChaSelect();
        ui->InitStartMenu(UserDataManager::GetData().gold);
        ui->HideTopMenuChildren();
    }
    co_await LoadSounds(0, std::string(GD::PLAY_TITLEBGM));
    SelectPlayer();
    co_await engine::Seconds{1.f};
    if (ui) {
        ui->SetModeButtonsUnloaded();
    }
    // A continued play gets its values back before Ready is called, since READY_EnterState starts
    // such a play straight away.
    if (GlobalData::continueData.IsContinuePlay()) {
        ContinueData::Play play = GlobalData::continueData.GetPlayData();
        SetGold(play.gold);
        _goal = play.goal;
        if (ScoreController* sc = ScoreController::Instance()) {
            sc->SetScore(play.score);
        }
        _playMode = play.mode;
        // PLAY_EnterState copies the mode from GlobalData, so restoring the member alone would be
        // lost there.
        GlobalData::playMode = play.mode;
        _bossID = play.bossID;
        _bossLeftHp = play.bossLeftHp;
        PlayerFacts::StartPlayerOperation();
    }
    if (ui) {
        ui->HideLoadingScreen();
    }
    if (GlobalData::isFirstLoading) {
        ServicesAtFirstLoad();
        if (!UserDataManager::GetData().newbieVisited) {
            // The visit is recorded even when there is no UI to run TimeCheck.
            UserDataManager::TrunOutNewBieVisited();
            if (ui) {
                ui->TimeCheck();
            }
        }
        if (ui && ui->IsTodaysDailyRewardUntaken()) {
            ui->OpenDailyRewardUI();
        }
        GlobalData::isFirstLoading = false;
    }
    Ready();
}

engine::Routine PlayManager::READY_EnterState() {
    engine::Trace::Line("play state READY");
    OnChangePlayState.Raise(STATE::READY);
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        ui->HideLoadingScreen();
        ui->EnableStartMenuButtons();
    }
    // Read and cleared in one step, so the launch request applies to a single entry into READY.
    const bool launch = std::exchange(launchThisPlay_, false);
    // There are three ways past the lobby: a launch request, a continued play and the saved
    // skipHomeMenu setting. With a UI they go through its start button handler, otherwise straight
    // to StartGame.
    if (launch || GlobalData::continueData.IsContinuePlay() || UserDataManager::GetData().skipHomeMenu) {
        if (ui) {
            ui->OnClickStartBtn();
        } else {
            StartGame();
        }
    }
    if (launch && IsReadyState()) {
        istestplay = false;  // the launch's level was refused: the lobby's plays use the saved levels
    }
    // The start button may already have moved on to PLAY; the lobby music is for the lobby.
    if (IsReadyState()) {
        SoundManager::Instance()->PlayBGM(_bgmName, true);
    }
    ServicesAtLobby();
    GlobalData::isFirstLoading = false;
    co_return;
}

void PlayManager::READY_Update() {
    AndroidInputUpdate();
}
void PlayManager::CONTINUE_MENU_Update() {
    AndroidInputUpdate();
}
void PlayManager::FINISH_MENU_Update() {
    AndroidInputUpdate();
}

void PlayManager::AndroidInputUpdate() {
    if (engine::Input::GetBackKeyDown()) {
        OnAndroidEscape.Raise();
    }
}

engine::Routine PlayManager::PLAY_EnterState() {
    engine::Trace::Line("play state PLAY");
    SoundManager* sound = SoundManager::Instance();
    sound->StopBGM();
    // Loading the play music also stores its name in _bgmName, replacing the title music that
    // READY used.
    co_await LoadSounds(0, std::string(GD::PLAY_BGM));
    sound->PlayBGM(_bgmName, true);
    // Unlike in the other states, listeners hear of PLAY only after the music has loaded, so they
    // may be told later than IsPlayState would tell them.
    OnChangePlayState.Raise(STATE::PLAY);
    _playMode = GlobalData::playMode;
    if (EscapeManager* escape = EscapeManager::InstanceOrNull()) {
        co_await escape->Init();
    }
    // currentlevel is used right after this to pick the fever row, so the play's data must be set
    // first.
    co_await SetEachData();
    UIPlayManager* ui = UIPlayManager::Instance();
    if (const TableFeverControl* fever = TableFeverControl::Instance()) {
        const TableFeverControl::Data* row = fever->GetData(currentlevel);
        // Without a row or a gauge Init is skipped; the gauge then has no state from it and
        // remains hidden as OnAwake left it.
        if (FeverGuage* gauge = FeverGuage::Instance(); row && gauge) {
            co_await gauge->Init(*row);
        }
    }
    if (ui) {
        ui->ShowTopMenuChildren();
        // A continued play starts the top menu with the gold it carries, so it gets a fever
        // button too: without one a dash play could never count a goal nor a boss be rammed.
        ui->InitTopMenu(GlobalData::continueData.IsContinuePlay() ? totalGold : 0);
    }
    switch (_playMode) {
        case GD::PLAY_MODE::SURVIVAL:
        case GD::PLAY_MODE::DASH:
        case GD::PLAY_MODE::BOSS:
            GetLeftGoalCount();
            if (stageGoal == _goal && ui) {
                ui->GoalProcess(0);
            }
            break;
        case GD::PLAY_MODE::RESCUE:
        case GD::PLAY_MODE::MAIN:
            // RESCUE and MAIN share this branch, but only MAIN reports GoalProcess(0). Both skip
            // it in boss mode or when a human is already on the field.
            if (!_isBossMode && !isHumanloaded) {
                GetLeftGoalCount();
                if (_playMode == GD::PLAY_MODE::MAIN && stageGoal == _goal && ui) {
                    ui->GoalProcess(0);
                }
                EscapeManager* escape = EscapeManager::InstanceOrNull();
                if (GlobalData::continueData.IsContinuePlay() && escape) {
                    // Must follow the Init of the escape manager above, so that the limit for a
                    // continued play is the number of goals left.
                    escape->maxHumanCount = leftgoal;
                }
            }
            break;
        default:
            break;
    }
    TutorialCheck();
    // The opening takes 1.5 s: READY after 0.5 s, GO after 1 s, and the player is turned to start
    // after 1.5 s. The pause menu becomes usable together with GO.
    co_await engine::Seconds{0.5f};
    if (ui) {
        ui->PlayMessage(UIPlayManager::MESSAGE_TYPE::READY, false);
    }
    engine::Trace::Line("message READY");
    co_await engine::Seconds{0.5f};
    if (ui) {
        ui->PlayMessage(UIPlayManager::MESSAGE_TYPE::GO, false);
        ui->AbleToUsePauseMenu(true);
    }
    engine::Trace::Line("message GO");
    // Time that PLAY_Update has added up to this point is dropped, so the play's time counts from
    // GO.
    _playDeltaTime = 0.f;
    co_await engine::Seconds{0.5f};
    PlayerFacts::TurnPlayerToStart();
    // This opens the gate in PLAY_LateUpdate, so no humans are created on its account during the
    // opening.
    GlobalData::isNowReadyToPlay = true;
    SetDropItemPosition();
    if (DropItemManager* items = DropItemManager::InstanceOrNull()) {
        // The drop area and the level are set before LoadItem starts. PLAY_Update watches for the
        // end of that load and then places the first item.
        items->SetCurrLevel(currentlevel);
        items->StartRoutine(items->LoadItem());
    }
    ServicesAtPlayStart();
}

void PlayManager::SetDropItemPosition() {
    engine::Transform* player = PlayerFacts::CurrentPlayerTransform();
    BaseObj* base = BaseObj::Instance();
    if (!base || !base->GetMainBaseTransform()) {
        return;
    }
    // The area is centred on the player, or on the base when there is no player, and reaches one
    // full base scale to each side. With the player at x 10 and a scale of 50 it runs from -40 to
    // 60. Without a base the former area stays.
    engine::Vector3 p = player ? player->position() : base->GetMainBaseTransform()->position();
    engine::Vector3 s = base->GetMainBaseTransform()->localScale();
    GD::DROP_ITEM_MIN_POS_X = p.x - s.x;
    GD::DROP_ITEM_MAX_POS_X = p.x + s.x;
    GD::DROP_ITEM_MIN_POS_Z = p.z - s.z;
    GD::DROP_ITEM_MAX_POS_Z = p.z + s.z;
}

void PlayManager::PLAY_Update() {
    if (_touchMode == GD::TOUCH_MODE::DUAL) {
        // Cleared on each run, so a frame without input leaves a zero position rather than the
        // last one.
        touchpos = engine::Vector3{0.f};
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        const bool uiSelected = events && events->currentSelectedGameObject();
        // A touch counts for as long as it is reported, but the mouse only in the frame of the
        // press. While a UI object is selected, touch, mouse and keys are all ignored.
        if ((engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0)) && !uiSelected) {
            engine::Vector2 p = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                                : engine::Input::mousePosition();
            touchpos = engine::Vector3{p.x, p.y, 0.f};
        } else if (!uiSelected) {
            DesktopControls::KeyTouchPosition(touchpos);
        }
    }
    const float dt = engine::Time::deltaTime();
    _playDeltaTime += dt;
    AndroidInputUpdate();
    timeflaw += dt;
    // At most one tick runs per frame, and the excess is dropped, since timeflaw goes back to 0.
    // With a timespan of 1, going from 0.99 to 1.01 ticks once and loses the 0.01.
    if (timeflaw > timespan) {
        if (ScoreController* sc = ScoreController::Instance()) {
            sc->ScoreIncreasePerSecond();
        }
        if (_playMode == GD::PLAY_MODE::SURVIVAL) {
            // In SURVIVAL the goal advances with time, one step for each tick. This may end the
            // play, so the lines below can run after the state has left PLAY.
            SetGoalProcess();
            if (UIPlayManager* ui = UIPlayManager::Instance()) {
                ui->SetMissionText(_goal);
            }
        }
        timeflaw = 0.f;
    }
    if (!firstItemLoaded) {
        DropItemManager* items = DropItemManager::InstanceOrNull();
        if (items && items->IsLoaded()) {
            // Set before the routine starts, so the first placement is started only once.
            firstItemLoaded = true;
            items->StartRoutine(items->SetItemLocation());
        }
    }
}

void PlayManager::PLAY_LateUpdate() {
    // Tested after each update until isHumanloaded is set. While stageGoal equals _goal no human
    // is created.
    if (!isHumanloaded && GlobalData::isNowReadyToPlay) {
        GetLeftGoalCount();
        EscapeManager* escape = EscapeManager::InstanceOrNull();
        if (stageGoal != _goal && escape) {
            escape->CreateHumans();
        }
    }
}

engine::Routine PlayManager::GAME_OVER_EnterState() {
    engine::Trace::Line("play state GAME_OVER clear={}", _isModeClear);
    OnChangePlayState.Raise(STATE::GAME_OVER);
    if (_camera) {
        _camera->SetTrOnBase();
    }
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        ui->HideTopMenuChildren();
        ui->HideBossLifeInfo();
        ui->SetBlur(true);
    }
    if (FeverGuage* gauge = FeverGuage::Instance()) {
        // The gauge's routines no longer write to the image once the play has ended, so it stays
        // empty from here on.
        gauge->EmptyFill();
    }
    TellEnemiesLocations::SetLayerActive(false);
    isHumanloaded = false;
    // The message and the choice of the next state both read _isModeClear, so they wait until this
    // check is done.
    co_await CheckIfMissionClear();
    if (ui) {
        ui->PlayMessage(
            _isModeClear ? UIPlayManager::MESSAGE_TYPE::CLEAR : UIPlayManager::MESSAGE_TYPE::GAME_OVER,
            false);
    }
    engine::Trace::Line(_isModeClear ? "message CLEAR" : "message GAME_OVER");
    co_await engine::Seconds{1.f};
    // A cleared play goes to FINISH_MENU, and so does a lost one that cannot be revived. Only a
    // lost, revivable play is offered the continue.
    if (!GlobalData::continueData.IsRevivable() || _isModeClear) {
        CurrentState(STATE::FINISH_MENU);
    } else {
        CurrentState(STATE::CONTINUE_MENU);
    }
}

engine::Routine PlayManager::CONTINUE_MENU_EnterState() {
    engine::Trace::Line("play state CONTINUE_MENU");
    OnChangePlayState.Raise(STATE::CONTINUE_MENU);
    ScoreController* sc = ScoreController::Instance();
    // Score and gold are only displayed here. Nothing is paid while the player can still continue,
    // because the gold may yet be carried over.
    score = sc ? sc->Score() : 0;
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->DisplayContinueMenu(score, totalGold);
    }
    co_return;
}

engine::Routine PlayManager::FINISH_MENU_EnterState() {
    engine::Trace::Line("play state FINISH_MENU");
    OnChangePlayState.Raise(STATE::FINISH_MENU);
    ScoreController* sc = ScoreController::Instance();
    score = sc ? sc->Score() : 0;
    // The one place in this class that pays the play's gold, which is why EndPlay and FinishMenu
    // refuse repeated requests. The sum includes gold carried by a continue: 80 before it and 40
    // after it pay 120.
    UserDataManager::IncreaseGold(totalGold);
    engine::Trace::Line("gold paid {} (collected)", totalGold);
    ReportToSocial();
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        ui->DisplayFinishMenu(score, totalGold, rewardpoint, rewardcoin, achi_Reward);
    }
    if (_isModeClear) {
        SoundManager::Instance()->PlayOneShot("MissionComplete");
        if (ui) {
            ui->ShowMenuWhenClear();
        }
    } else if (ui) {
        ui->FailGame();
    }
    ServicesAtFinish();
    // False after a MAIN play and true after the other modes; ContinueStage sets it to false as
    // well.
    UserDataManager::SetModeContinue(_playMode != GD::PLAY_MODE::MAIN);
    if (GlobalData::continueData.IsContinuePlay()) {
        // The continued play is over, so its record must not be restored by the next scene.
        GlobalData::continueData.Reset();
    }
    co_return;
}

}  // namespace game
