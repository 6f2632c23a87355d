/*
 * Loads the panels of the play scene and carries requests between the play and those panels. A
 * screen panel is made through LoadUI, which leaves the new object in lastLoaded_ for its caller
 * to pick the component from; that slot is shared, so such loads must follow one another and not
 * overlap. Many of the other methods simply pass a call on and do nothing when their panel is
 * absent. Menus that open and close share the cover, the blur, the pause icon and the joystick
 * image, so a change to one opening method usually needs its match in the closing one.
 */
#include "game/ui/play/UIPlayManager.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "game/actors/player/JoystickSpawn.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/actors/projectile/GameObjectPool.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/core/DateTime.h"
#include "game/core/GlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UtilFunctions.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"
#include "game/data/tables/TableDailyReward.h"
#include "game/data/tables/TableLanguage.h"
#include "game/data/tables/TableMode.h"
#include "game/play/FeverGuage.h"
#include "game/play/PlayManager.h"
#include "game/play/ScoreController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LocalRewardedVideo.h"
#include "game/sound/SoundManager.h"
#include "game/ui/lobby/DailyRewardClock.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/lobby/UISetting.h"
#include "game/ui/lobby/UISettingPause.h"
#include "game/ui/play/BossLifeInfo.h"
#include "game/ui/play/ItemCaption.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIFillAmountTime.h"
#include "game/ui/play/UIFinishMenu.h"
#include "game/ui/play/UILoading.h"
#include "game/ui/play/UIPlaySkillSlot.h"
#include "game/ui/play/VideoFailPanel.h"

namespace game {

using GD = GlobalDefines;

UIPlayManager* UIPlayManager::Instance() {
    return FindCachedInstance(_instance);
}

engine::Camera* UIPlayManager::FindBlur(engine::GameObject& cameraObject) {
    return cameraObject.GetComponent<engine::Camera>();
}

void UIPlayManager::Awake() {
    // The cover is up from the beginning; CloseStartMenu lifts it when a play starts.
    SetCover(true);
    CanvasTr = &transform();
    // Without a tagged camera `blur` stays null and SetBlur does nothing.
    if (engine::GameObject* cam = engine::FindWithTag("MainCamera")) {
        blur = FindBlur(*cam);
    }
    SetBlur(false);
}

void UIPlayManager::Update() {
    UIDailyRewardSelect* daily = dailyrewardselect.get();
    if (daily && DailyRewardClock::IsSet(UserDataManager::GetData().targettime)) {
        // Read again from the save each frame, so the panel counts down to the same moment that
        // OnTimePass checks.
        target = DailyRewardClock::SavedTarget();
        daily->SetLeftTime(target);
    }
}

void UIPlayManager::SetBlur(bool on) {
    if (blur) {
        blur->blur = on;
    }
}

void UIPlayManager::SetCover(bool on) {
    if (blackCover) {
        blackCover->gameObject().SetActive(on);
    }
}

// ---- loading ---------------------------------------------------------------------------------

engine::Routine UIPlayManager::LoadUI(int /*version*/, std::string group, std::string asset) {
    std::string path = UtilFunctions::GetResourcesPath(group) + asset;
    // A missing asset leaves lastLoaded_ untouched. That is why the callers empty it first:
    // otherwise they would search the panel loaded before for their component.
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("load asset fail: {0}", asset);
        co_return;
    }
    lastLoaded_ = engine::Resources::Instantiate(path, CanvasTr.get());
    // lastLoaded_ is already set during this wait and the caller reads it only afterwards, so
    // another LoadUI started in between would swap the object under it.
    co_await LoadSounds();
}

engine::Routine UIPlayManager::LoadSounds() {
    for (PlayMessageInfo& info : playMessageInfos) {
        if (!info.sfxName.empty()) {
            co_await SoundManager::Instance()->LoadSFXAudioClip(info.sfxName);
        }
    }
}

engine::Routine UIPlayManager::LoadLoadingScreen() {
    co_await engine::NextFrame{};
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_COMMON), std::string(GD::ASSET_UI_LOADING));
    if (UILoading* l = lastLoaded_ ? lastLoaded_->GetComponent<UILoading>() : nullptr) {
        loading_ = l;
        l->ShowUI();
    }
}

engine::Routine UIPlayManager::LoadOtherUI() {
    // An empty name means the scene uses no target marker; ShowExplUI makes the same check.
    if (!targetPosUIName.empty()) {
        co_await LoadUIObject(0, std::string(GD::ASSETBUNDLE_UI_PLAY), targetPosUIName);
    }
    if (!tutorialMsg) {
        co_await LoadTutorial();
    }
}

engine::Routine UIPlayManager::LoadDailyReward() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_DAILYREWARDSELECT),
                    std::string(GD::ASSET_UI_DAILYREWARDESELECT));
    dailyrewardselect = lastLoaded_ ? lastLoaded_->GetComponent<UIDailyRewardSelect>() : nullptr;
    // A new player's counter starts at 0, before any day: the first lobby opens day 1.
    if (UserDataManager::GetData().play_days < DailyRewardClock::kFirstDay) {
        UserDataManager::SetPlayDay(DailyRewardClock::kFirstDay);
        // That is this launch's one step: a wait already over starts afresh instead of
        // stepping the counter a second time.
        const DateTime saved = DailyRewardClock::SavedTarget();
        // A target still ahead is kept, so the player's running wait is not made longer.
        if (DailyRewardClock::IsSet(saved) && DailyRewardClock::IsPassed(saved, DailyRewardClock::Now())) {
            TimeCheck();
        }
    }
}

engine::Routine UIPlayManager::LoadModeSelect() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_MODESELECT), std::string(GD::ASSET_UI_MODESELECT));
    modeselect = lastLoaded_ ? lastLoaded_->GetComponent<UIModeSelect>() : nullptr;
}

engine::Routine UIPlayManager::LoadChaSelect() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_CHASELECT), std::string(GD::ASSET_UI_CHASELECT));
    chaSelect = lastLoaded_ ? lastLoaded_->GetComponent<UIChaSelect>() : nullptr;
}

engine::Routine UIPlayManager::LoadTutorial() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_COMMON), std::string(GD::ASSET_UI_TUTORIAL));
    if (TutorialMessage* t = lastLoaded_ ? lastLoaded_->GetComponent<TutorialMessage>() : nullptr) {
        tutorialMsg = t;
        // The new copy is closed at once and waits for ShowTutorial to open it.
        t->Close();
    }
}

engine::Routine UIPlayManager::LoadUIObject(int /*version*/, std::string group, std::string asset) {
    // An existing pool is kept, so loading the same piece again costs nothing. An entry whose pool
    // object is gone counts as missing and is made anew.
    if (auto it = _dicPool.find(asset); it != _dicPool.end() && it->second) {
        co_return;
    }
    engine::Template piece = engine::Resources::Load(UtilFunctions::GetResourcesPath(group) + asset);
    if (!piece) {
        engine::Log::Error("load asset fail : {0}", asset);
        co_return;
    }
    // World-space pieces: their pool stays out of the screen canvas.
    engine::GameObject* go = engine::GameObject::Create(asset + "_Pool");
    auto* pool = go->AddComponent<GameObjectPool>();
    pool->Init(asset, std::move(piece));
    _dicPool[asset] = pool;
}

engine::GameObject* UIPlayManager::GetInactiveUI(std::string_view name) {
    auto it = _dicPool.find(name);
    // A name that was never loaded and a pool that has since gone are treated alike: an error is
    // logged and the caller gets null, which it must check.
    GameObjectPool* pool = it == _dicPool.end() ? nullptr : it->second.get();
    if (!pool) {
        engine::Log::Error("Not loaded ui. ui name: {0}", name);
        return nullptr;
    }
    return pool->GetInactiveObject();
}

void UIPlayManager::HideLoadingScreen() {
    if (loading_) {
        loading_->HideUI();
    }
}

bool UIPlayManager::IsLoadingScreenShown() const {
    return loading_ && loading_->IsShown();
}

// ---- messages --------------------------------------------------------------------------------

void UIPlayManager::PlayMessage(MESSAGE_TYPE type, bool /*loop*/) {
    StartRoutine(ShowMessage(type));
}

engine::Routine UIPlayManager::ShowMessage(MESSAGE_TYPE type) {
    // The enum value is the index into playMessageInfos, so each message type needs an entry at
    // its own position.
    PlayMessageInfo& info = playMessageInfos[static_cast<std::size_t>(type)];
    // A type without an object is skipped whole, its sound included.
    if (!info.goPlayMessage) {
        co_return;
    }
    info.goPlayMessage->SetActive(true);
    if (!info.sfxName.empty()) {
        SoundManager::Instance()->PlayOneShot(info.sfxName);
    }
    co_await engine::Seconds{info.displayTime};
    // Checked again because the object may have been destroyed while the message was on screen.
    if (info.goPlayMessage) {
        info.goPlayMessage->SetActive(false);
    }
}

// ---- settings and pause ------------------------------------------------------------------------

engine::Routine UIPlayManager::LoadSettingUI() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_SETTING), std::string(GD::ASSET_UI_SETTING));
    setting = lastLoaded_ ? lastLoaded_->GetComponent<UISetting>() : nullptr;
}

engine::Routine UIPlayManager::LoadSettingUIDuringPlay() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_SETTING), std::string(GD::ASSET_UI_SETTINGPAUSE));
    settingPause = lastLoaded_ ? lastLoaded_->GetComponent<UISettingPause>() : nullptr;
}

engine::Routine UIPlayManager::LoadSettingUIFromFinishMenu() {
    lastLoaded_.reset();
    co_await LoadUI(0, std::string(GD::ASSETBUNDLE_UI_SETTING), std::string(GD::ASSET_UI_SETTINGFINISH));
    // The copy just made: the lobby's copy may be in the scene too.
    settingFinish = lastLoaded_ ? lastLoaded_->GetComponent<UISetting>() : nullptr;
}

engine::Routine UIPlayManager::LoadSetting() {
    // The finish menu has its own copy of the settings, so the lobby's is not loaded under it.
    // `setting` then stays null, and OpenSettingRoutine falls back to the start menu.
    if (finishMenu && finishMenu->IsShown()) {
        co_return;
    }
    co_await LoadSettingUI();
    if (setting) {
        // Awaited here, so the opening routine shows the panel only after this step is done.
        co_await setting->LoadSprite();
    }
}

engine::Routine UIPlayManager::LoadSettingPause() {
    co_await LoadSettingUIDuringPlay();
    if (settingPause) {
        co_await settingPause->LoadSprite();
    }
}

engine::Routine UIPlayManager::LoadSettingFinish() {
    co_await LoadSettingUIFromFinishMenu();
    if (settingFinish) {
        co_await settingFinish->LoadSprite();
    }
}

void UIPlayManager::OpenSettingUI() {
    PlayManager* pm = PlayManager::Instance();
    // During a play OpenSettingUIPause is the way in. The flag stops a second press from loading
    // another copy while the first is still on its way.
    if ((pm && pm->IsPlayState()) || settingLoading_) {
        return;
    }
    SetBlur(true);
    if (finishMenu && finishMenu->IsShown()) {
        OpenSettingUIFromFinish();
        return;
    }
    StartRoutine(OpenSettingRoutine());
}

engine::Routine UIPlayManager::OpenSettingRoutine() {
    if (!setting) {
        // One flag serves the lobby, pause and finish settings, so only one of them loads at a
        // time; their loads share lastLoaded_. It must be lowered after the load whether or not a
        // panel came out of it, or no settings could be opened again.
        settingLoading_ = true;
        co_await LoadSetting();
        settingLoading_ = false;
    }
    if (setting) {
        setting->Show();
    } else {
        ShowStartHomeMenu();  // nothing to open: back to a usable start menu
        EnableStartMenuButtons();
    }
}

void UIPlayManager::OpenSettingUIFromFinish() {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || !pm->IsEndGame() || settingLoading_) {
        return;
    }
    StartRoutine(OpenSettingFromFinishRoutine());
}

engine::Routine UIPlayManager::OpenSettingFromFinishRoutine() {
    // The finish menu makes room before the load begins. CloseSettingUIFromFinishMenu brings it
    // back, both when the player leaves the settings and when they could not be loaded.
    if (finishMenu) {
        finishMenu->Hide();
    }
    if (!settingFinish) {
        settingLoading_ = true;
        co_await LoadSettingFinish();
        settingLoading_ = false;
    }
    if (settingFinish) {
        settingFinish->ShowFromFinishMenu();
    } else {
        CloseSettingUIFromFinishMenu();
    }
}

void UIPlayManager::OpenSettingUIPause() {
    PlayManager* pm = PlayManager::Instance();
    // One back key does one thing: not over the tutorial, and not a second time.
    if (!pm || !pm->IsPlayState() || settingLoading_ || IsPauseMenuShown() || IsTutorialShown()) {
        return;
    }
    StartRoutine(OpenSettingPauseRoutine());
}

engine::Routine UIPlayManager::OpenSettingPauseRoutine() {
    if (!settingPause) {
        settingLoading_ = true;
        co_await LoadSettingPause();
        settingLoading_ = false;
    }
    OpenSettingPause();
}

void UIPlayManager::OpenSettingPause() {
    PlayManager* pm = PlayManager::Instance();
    // Checked again although OpenSettingUIPause already did: the panel may have taken several
    // frames to load, and the play may have ended in the meantime.
    if (!settingPause || !pm || !pm->IsPlayState()) {
        return;
    }
    // HidePauseMenu does not lift this pause, so the code that resumes the play has to do it.
    pm->Pause(true);
    if (PlayJoystick* joystick = PlayJoystick::InstanceOrNull()) {
        joystick->HideUI();
    }
    if (topMenu) {
        topMenu->CloseMenu();
        topMenu->DisplayPauseIcon(false);
    }
    settingPause->ShowFromPause();
    SetCover(true);
    SetBlur(true);
    HideFeverGuage();
}

// Puts back the screen that OpenSettingPause changed: joystick, top menu, cover, blur and fever
// gauge. It does not unpause the play manager, so closing the panel and resuming the play are two
// separate steps.
void UIPlayManager::HidePauseMenu() {
    if (settingPause) {
        settingPause->Hide();
    }
    if (PlayJoystick* joystick = PlayJoystick::InstanceOrNull()) {
        joystick->ShowUI();
    }
    // The touch mode may have changed in the pause menu: the joystick shows only for one hand.
    ActiveJoystickImg(true);
    if (topMenu) {
        topMenu->ShowMenu();
    }
    SetCover(false);
    SetBlur(false);
    PlayManager* pm = PlayManager::Instance();
    // The pause icon returns only while a play is running; when the panel closes because the play
    // is being left, the icon is not turned on here.
    if (pm && pm->IsPlayState()) {
        AbleToUsePauseMenu(true);
    }
    ResumeFeverAfterPause();
}

bool UIPlayManager::IsPauseMenuShown() const {
    return settingPause && settingPause->IsShown();
}

bool UIPlayManager::IsTutorialShown() const {
    return tutorialMsg && tutorialMsg->IsShown();
}

void UIPlayManager::CloseSettingUIFromHome() {
    if (setting) {
        setting->Hide();
    }
    ShowStartHomeMenu();
    PlayManager* pm = PlayManager::Instance();
    // The lobby buttons are unlocked only in the lobby itself, neither during a play nor after its
    // end.
    if (startMenu && pm && !pm->IsPlayState() && !pm->IsEndGame()) {
        startMenu->SetLobbyButtonsUsable(true);
    }
}

// Also the way back when the finish settings failed to load, so settingFinish may be null here.
// Showing the finish menu again rewrites its texts but pays no reward a second time.
void UIPlayManager::CloseSettingUIFromFinishMenu() {
    if (settingFinish) {
        settingFinish->Hide();
    }
    if (finishMenu) {
        finishMenu->Show();
    }
    if (startMenu) {
        startMenu->ShowMenuFromFinishMenu();
    }
}

void UIPlayManager::ResumeFeverAfterPause() {
    PlayManager* pm = PlayManager::Instance();
    // The gauge's images come back in either case, but only one part goes on working: the gauge
    // fills again while there is no fever skill, and the skill slot continues when there is one.
    // Without a play manager neither is restarted.
    if (FeverGuage* gauge = feverGuage.get()) {
        gauge->ShowFeverGuageImages();
        if (pm && !pm->HasFeverSkill()) {
            // Filling waits its delay again and goes on from where it stopped.
            gauge->RestartFill();
            return;
        }
    }
    if (topMenu && topMenu->skillslot && pm && pm->HasFeverSkill()) {
        topMenu->skillslot->AfterPause();
    }
}

void UIPlayManager::HideFeverGuage() {
    if (FeverGuage* gauge = feverGuage.get()) {
        gauge->HideFeverGuage();
    }
}

void UIPlayManager::PickUpFillFeverGuageItem() {
    if (FeverGuage* gauge = feverGuage.get()) {
        gauge->PickUpFillFeverGuageItem();
    }
}

void UIPlayManager::ShowItemCaption(int itemID) {
    if (ItemCaption* caption = itemCaption.get()) {
        caption->ShowFirstTime(itemID);
    }
}

void UIPlayManager::DisableSkillSlot() {
    if (topMenu && topMenu->skillslot) {
        topMenu->skillslot->DisableFeverButton();
    }
}

void UIPlayManager::JoystickFeverImage(bool on) {
    if (joystickSpawn && joystickSpawn->fever) {
        joystickSpawn->fever->ChangeFeverImage(on);
    }
}

// ---- daily timer -----------------------------------------------------------------------------

void UIPlayManager::TimeCheck() {
    // The time is read once, so the target and the seconds left come from the same instant: a
    // target one hour ahead gives a timespan of exactly 3600.
    const DateTime now = DailyRewardClock::Now();
    target = DailyRewardClock::NextTarget(now);
    // Saved before the wait is scheduled, because OnTimePass compares the clock with the saved
    // target and not with the length of the wait.
    UserDataManager::SetTargetTime(target);
    timespan = target.SecondsSince(now);
    ScheduleTimePass(timespan);
}

void UIPlayManager::ScheduleTimePass(std::int64_t seconds) {
    // One wait at a time: a new schedule replaces the previous one.
    StopRoutine("OnTimePass");
    // A float holds whole seconds exactly up to 16,777,216, about 194 days, so a wait of one day
    // (86,400) loses nothing in the cast.
    StartRoutine(OnTimePassAfter(static_cast<float>(seconds)), "OnTimePass");
}

engine::Routine UIPlayManager::OnTimePassAfter(float seconds) {
    co_await engine::Seconds{seconds};
    OnTimePass();
}

void UIPlayManager::OnTimePass() {
    // The wait runs in game time, which runs behind the wall clock across pauses and ahead of
    // it on a fixed headless clock: the saved target decides whether the day has come.
    const DateTime now = DailyRewardClock::Now();
    const DateTime saved = DailyRewardClock::SavedTarget();
    // Woken too early, it waits only for the rest: if the wall clock is still 600 seconds short of
    // the target, another 600 are scheduled and the day does not change.
    if (now < saved) {
        ScheduleTimePass(saved.SecondsSince(now));
        return;
    }
    // The counter moves by one step however late this runs. With play_days at 4 and the target
    // three days past, it becomes 5, and TimeCheck sets the next target from the present time.
    const int day = UserDataManager::GetData().play_days + 1;
    UserDataManager::SetPlayDay(day);
    // After the last day no new target is set, so this chain of waits ends with the stored counter
    // above MAX_PLAY_DAYS.
    if (day > UserDataManager::MAX_PLAY_DAYS) {
        return;
    }
    engine::Trace::Line("daily reward day {}", day);
    TimeCheck();
    PlayManager* pm = PlayManager::Instance();
    // The panel opens by itself only in the lobby. During a play, or once it has ended, the day
    // still counts but nothing covers the screen.
    if (pm && !pm->IsPlayState() && !pm->IsEndGame()) {
        OpenDailyRewardUI();
    }
}

// Goes through the whole table, not just the current day's row: an earlier reward counts too if
// CanClaim still allows it and it has not been taken. Without a table the answer is false.
bool UIPlayManager::IsTodaysDailyRewardUntaken() const {
    TableDailyReward* table = TableDailyReward::Instance();
    if (!table) {
        return false;
    }
    const int days = UserDataManager::GetData().play_days;
    for (const auto& [day, row] : table->dicData) {
        if (DailyRewardClock::CanClaim(days, day) && !UserDataManager::GetDailyCheck(day)) {
            return true;
        }
    }
    return false;
}

// ---- rewarded video --------------------------------------------------------------------------

bool UIPlayManager::PlayRewardedVideo(const VideoCallback& callback) {
    // The return value says only whether an adapter was asked, not whether a video was shown or
    // earned anything; that comes through the callback. Without an adapter the callback runs
    // before this method returns, so a caller must be ready for an immediate answer.
    AdMobAdapter* ads = AdMobAdapter::Instance();
    if (!ads) {
        engine::Trace::Line("rewarded video asked: no video adapter");
        if (callback) {
            callback("No video adapter", false);
        }
        return false;
    }
    engine::Trace::Line("rewarded video asked");
    // Mode and level are fixed now and copied into both callbacks, so the opened and closed
    // reports name the play that asked, even if the mode changes while the video runs.
    const GD::PLAY_MODE mode = GlobalData::playMode;
    PlayManager* pm = PlayManager::Instance();
    // A current level of 7 is used as it is; 0, or no play manager at all, falls back to the level
    // saved for the mode.
    const int level = pm && pm->currentlevel > 0 ? pm->currentlevel : PlayManager::SavedLevelOf(mode);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->ClickWatchAD(mode, level);
    }
    ads->ShowRewardedVideo(
        [mode, level] {
            if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
                analytics->OpenedAD(mode, level);
            }
        },
        [callback, mode, level](const std::string& error, bool rewarded) {
            // Reported before the callback, which may already continue the stage, and for failed
            // videos as well as finished ones.
            if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
                analytics->ClosedAD(mode, level);
            }
            if (callback) {
                callback(error, rewarded);
            }
        });
    return true;
}

// ---- forwards --------------------------------------------------------------------------------

void UIPlayManager::OnClickStartBtn() {
    // Asked before anything closes, since a refused start must not leave the player without the
    // lobby's panels.
    PlayManager* pm = PlayManager::Instance();
    if (pm && !pm->CanStartPlay()) {
        return;  // the lobby stays as it is
    }
    // Whatever lobby panel is open closes as the play starts.
    if (modeselect) {
        modeselect->CloseForPlay();
    }
    if (chaSelect) {
        chaSelect->CloseForPlay();
    }
    if (dailyrewardselect) {
        dailyrewardselect->CloseForPlay();
    }
    // The panels' blur goes with them: the play is seen sharp.
    SetBlur(false);
    if (startMenu) {
        startMenu->InactiveStartBtn();
    }
    CloseStartMenu();
    // Comes last, so the play begins on a screen already cleared of panels, blur and cover.
    if (pm) {
        pm->StartGame();
    }
}

void UIPlayManager::CloseStartMenu() {
    // Lifted even when there is no start menu, or the play would begin behind the cover.
    SetCover(false);
    if (startMenu) {
        startMenu->CloseMenu();
    }
}

void UIPlayManager::InitStartMenu(int gold) {
    if (startMenu) {
        startMenu->InitStartMenu(gold);
    }
}

void UIPlayManager::ShowStartHomeMenu() {
    if (startMenu) {
        startMenu->ShowMenu();
    }
    // The blur is shared, so returning to the start menu must not clear it under an open continue
    // or finish menu.
    const bool menus = (continueMenu && continueMenu->IsShown()) || (finishMenu && finishMenu->IsShown());
    if (!menus) {
        SetBlur(false);
    }
}

void UIPlayManager::EnableStartMenuButtons() {
    // The buttons of a hidden start menu are left as they are.
    if (startMenu && startMenu->IsShown()) {
        startMenu->SetLobbyButtonsUsable(true);
    }
}

void UIPlayManager::OnClickOpenModeSelectUI() {
    if (!modeselect) {
        ShowStartHomeMenu();  // no panel to open: back to a usable start menu
        EnableStartMenuButtons();
        return;
    }
    SetBlur(true);
    modeselect->ShowUI();
    // The start menu closes only once a panel has been found to take its place.
    if (startMenu) {
        startMenu->CloseMenu();
    }
}

void UIPlayManager::OpenChaSelectMenu() {
    // The same way out as for the mode panel: with nothing to open, the start menu has to come
    // back with working buttons, or the player would have nothing to press.
    if (!chaSelect) {
        ShowStartHomeMenu();
        EnableStartMenuButtons();
        return;
    }
    SetBlur(true);
    chaSelect->ShowUI();
    if (startMenu) {
        startMenu->CloseMenu();
    }
}

void UIPlayManager::OpenDailyRewardUI() {
    // Unlike the mode and character panels, a missing one changes nothing on screen: OnTimePass
    // may call this without the player having asked for it.
    if (!dailyrewardselect) {
        return;
    }
    SetBlur(true);
    dailyrewardselect->ShowUI();
    if (startMenu) {
        startMenu->CloseMenu();
    }
}

void UIPlayManager::ShowModeMessageBox(const TableModeDataMode& row) {
    if (modeselect) {
        modeselect->SelectedMode(row);
    }
}

void UIPlayManager::ShowChaMessageBox(int lockedplayerID) {
    if (chaSelect) {
        chaSelect->OpenMessageWindow(lockedplayerID);
    }
}

void UIPlayManager::SetModeButtonsUnloaded() {
    // The panel and its scroll are checked separately, as a loaded panel may still have no scroll
    // set.
    if (modeselect && modeselect->modeScroll) {
        modeselect->modeScroll->ClearUnits();
    }
    if (chaSelect && chaSelect->chaScroll) {
        chaSelect->chaScroll->ClearUnits();
    }
    if (dailyrewardselect && dailyrewardselect->dailyRewardScroll) {
        dailyrewardselect->dailyRewardScroll->ClearUnits();
    }
}

void UIPlayManager::InitTopMenu(int gold) {
    if (topMenu) {
        topMenu->InitTopMenu(gold);
    }
}

void UIPlayManager::TopMenuCountGold(int gold) {
    if (topMenu) {
        topMenu->GameGoldCount(gold);
    }
}

void UIPlayManager::ShowTopMenuChildren() {
    ActiveJoystickImg(true);
    if (topMenu) {
        topMenu->ShowMenu();
    }
}

// Clears the play's controls and raises the cover. ShowTopMenuChildren does not lower that cover
// again; CloseStartMenu and HidePauseMenu do.
void UIPlayManager::HideTopMenuChildren() {
    SetCover(true);
    ActiveJoystickImg(false);
    if (topMenu) {
        topMenu->CloseMenu();
    }
    HideFeverGuage();
    if (topMenu) {
        topMenu->DisplayPauseIcon(false);
    }
}

void UIPlayManager::AbleToUsePauseMenu(bool state) {
    if (topMenu) {
        topMenu->DisplayPauseIcon(state);
    }
}

void UIPlayManager::InitTopMenuText(int goal) {
    std::string modeName;
    if (TableMode* table = TableMode::Instance()) {
        // The name is taken from the row as it stands, not looked up by language as the finish
        // menu does with langNameID. A missing row leaves it empty, and the goal is still passed
        // on.
        if (const auto* row = table->GetDataByID(static_cast<int>(GlobalData::playMode))) {
            modeName = row->modeName;
        }
    }
    if (topMenu) {
        topMenu->InitTopMenuText(modeName, goal);
    }
}

void UIPlayManager::SetMissionText(int process) {
    if (topMenu) {
        topMenu->SetMissionText(process);
    }
}

bool UIPlayManager::GoalProcess(int leftgoal) {
    // The NORMAL mode counts one less than it is given: leftgoal 1 shows 0 and returns true,
    // meaning the goal is reached. In the other modes leftgoal 1 shows 1 and returns false, and
    // only 0 or less ends the count.
    int shown = GlobalData::playMode == GD::PLAY_MODE::NORMAL ? leftgoal - 1 : leftgoal;
    finalgoalstate = shown;
    SetMissionText(shown);
    // The flag is lowered only while the play manager's own count, not the number shown, says
    // goals are left; after the last one it keeps its value.
    PlayManager* pm = PlayManager::Instance();
    if (pm &&
        (GlobalData::playMode == GD::PLAY_MODE::RESCUE || GlobalData::playMode == GD::PLAY_MODE::MAIN) &&
        pm->GetLeftGoalCount() > 0) {
        pm->isHumanloaded = false;
    }
    return shown <= 0;
}

void UIPlayManager::ShowPointer(const std::string& tag, engine::Transform* target, int identity) {
    if (TellEnemiesLocations* pointers = TellEnemiesLocations::InstanceOrNull()) {
        pointers->CreatePointer(tag, target, identity);
    }
}

void UIPlayManager::SetScoreStatic(int total) {
    if (UIPlayManager* ui = Instance()) {
        ui->SetScore(total);
        return;
    }
    // Without a play UI the score is still recorded.
    const int mode = static_cast<int>(GlobalData::playMode);
    // A mode without a saved row gets one first; SetScore then runs in either case.
    if (!UserScoreDataManager::HasMode(mode)) {
        UserScoreDataManager::AddScore(mode, total);
    }
    UserScoreDataManager::SetScore(mode, total);
}

void UIPlayManager::SetScore(int total) {
    const int mode = static_cast<int>(GlobalData::playMode);
    if (!UserScoreDataManager::HasMode(mode)) {
        UserScoreDataManager::AddScore(mode, total);
    }
    UserScoreDataManager::SetScore(mode, total);
    PlayManager* pm = PlayManager::Instance();
    // The score is saved in any state, but the top menu follows it only during a play.
    if (pm && pm->IsPlayState() && topMenu) {
        topMenu->SetScore(total);
    }
}

void UIPlayManager::AddEnemyCaughtScore(int score) {
    if (ScoreController* sc = ScoreController::Instance()) {
        sc->CalcScoreKilled(score);
    }
}

void UIPlayManager::ShowBossLifeInfo() {
    if (bosslifeInfo) {
        bosslifeInfo->ShowMenu();
    }
}

void UIPlayManager::HideBossLifeInfo() {
    if (bosslifeInfo) {
        bosslifeInfo->CloseMenu();
    }
}

void UIPlayManager::SetBossLifeInit(int fullhp) {
    if (bosslifeInfo) {
        bosslifeInfo->SetFullHp(fullhp);
    }
}

void UIPlayManager::SetBossLifeContinuePlay(int hp) {
    if (bosslifeInfo) {
        bosslifeInfo->Continueplay(hp);
    }
}

void UIPlayManager::SetBossMissionCount(int count) {
    if (bosslifeInfo) {
        bosslifeInfo->SetMissoinProcess(count);
    }
}

int UIPlayManager::BossLifeShown() const {
    // 0 also stands for a missing boss panel, so a caller cannot tell that from a boss with no
    // life left.
    return bosslifeInfo ? bosslifeInfo->GetBossHP() : 0;
}

void UIPlayManager::ShowExplUI(bool display, const engine::Vector3& position) {
    if (targetPosUIName.empty()) {
        return;
    }
    if (display) {
        engine::GameObject* marker = GetInactiveUI(targetPosUIName);
        UIFillAmountTime* fill = marker ? marker->GetComponent<UIFillAmountTime>() : nullptr;
        // Only the latest marker is remembered, and the hide branch acts on that one. It is stored
        // even when null, so after a failed show a later hide does not touch an older marker.
        _targetFillAmount = fill;
        if (!marker) {
            return;
        }
        // Only x and z follow the target and the height is fixed: a position of (3, 5, -2) puts
        // the marker at (3, 0.2, -2).
        marker->transform().SetPosition({position.x, 0.2f, position.z});
        marker->SetActive(true);
        // Pooled markers are used again and may still hold an old fill, so each showing starts it
        // from empty.
        if (fill) {
            fill->SetLimitTime();
        }
        return;
    }
    // Switching the marker off is also what makes it available again, since GetInactiveUI asks the
    // pool for an inactive object. The position argument plays no part here.
    if (UIFillAmountTime* fill = _targetFillAmount.get()) {
        fill->gameObject().SetActive(false);
    }
}

void UIPlayManager::OpenContinueStage() {
    if (continueMenu) {
        continueMenu->Show();
    }
    HideBossLifeInfo();
    if (topMenu) {
        topMenu->CloseMenu();
    }
}

void UIPlayManager::DisplayContinueMenu(int score, int gold) {
    // The panel is shown first, so SetUIInfo starts its lapse bar on an active object.
    OpenContinueStage();
    if (goFinishButtons && continueMenu) {
        continueMenu->SetUIInfo(score, gold);
    }
}

void UIPlayManager::DisplayFinishMenu(int score, int gold, int rewardpoint, int rewardcoin, int achi) {
    ActiveJoystickImg(false);
    // Hiding the continue menu also closes its offer, so a video answer that arrives now can no
    // longer restart the play.
    if (continueMenu) {
        continueMenu->Hide();
    }
    if (finishMenu) {
        // Show writes the outcome before SetUIInfo fills in the numbers and switches off the
        // groups that do not apply. SetUIInfo pays gold, so this method must be called once for
        // each finished play.
        finishMenu->Show();
        finishMenu->SetUIInfo(score, gold, rewardpoint, rewardcoin, achi);
    }
}

void UIPlayManager::OnClickContinueStage() {
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->ContinueStage();
    }
}

void UIPlayManager::OnClickGoToFinish(int /*score*/) {
    SoundManager::Instance()->PlayOneShot("Button");
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->FinishMenu();
    }
    // Hide lowers the offer flag as well, so the offer is closed even when the call does not come
    // from ToFinish.
    if (continueMenu) {
        continueMenu->Hide();
    }
}

void UIPlayManager::OnClicktoToNewGame() {
    AbleToUsePauseMenu(false);
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->ToNewGameFromFinishUI();
    }
}

void UIPlayManager::FailGame() {
    if (startMenu) {
        startMenu->ShowMenuWhenFail();
    }
}

void UIPlayManager::ShowMenuWhenClear() {
    if (startMenu) {
        startMenu->ShowMenuWhenClear();
    }
}

void UIPlayManager::ShowTutorial(bool state, int modeNum) {
    if (!tutorialMsg) {
        return;
    }
    // The top menu and the joystick image make way for the tutorial and return when `state` is
    // false. modeNum matters only for opening.
    if (state) {
        if (topMenu) {
            topMenu->CloseMenu();
        }
        ActiveJoystickImg(false);
        tutorialMsg->Open(modeNum);
    } else {
        if (topMenu) {
            topMenu->ShowMenu();
        }
        ActiveJoystickImg(true);
        tutorialMsg->Close();
    }
}

void UIPlayManager::ActiveJoystickImg(bool state) {
    if (joystickSpawn) {
        joystickSpawn->ActiveJoystickImg(state);
    }
}

void UIPlayManager::ShowVideoFailPanel() {
    if (videoFailPanel) {
        videoFailPanel->Show();
    }
}

void UIPlayManager::HideVideoFailPanel() {
    // ToFinish calls this whether or not a video has failed, so the panel may well be hidden or
    // missing.
    if (videoFailPanel && videoFailPanel->IsShown()) {
        videoFailPanel->Hide();
    }
}

bool UIPlayManager::VideoFailShown() const {
    return videoFailPanel && videoFailPanel->IsShown();
}

// Only looks a text up; nothing is set. The language is read from the preferences on each call, so
// a changed setting applies from the next text written. A missing table or entry gives an empty
// string, which the callers write as a blank label.
std::string UIPlayManager::SetLocalizedText(int langID) const {
    if (TableLanguage* table = TableLanguage::Instance()) {
        if (auto text = table->GetLocalizedString(PreferencesDataManager::GetData().language, langID)) {
            return *text;
        }
    }
    return {};
}

}  // namespace game
