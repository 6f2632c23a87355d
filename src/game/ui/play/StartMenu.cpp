/*
 * Drives one panel that serves both as the lobby's home and as the form shown after a play.
 * InitStartMenu and ShowMenu fill the home form, while ShowMenuWhenClear and ShowMenuWhenFail go
 * through FinishForm, which hides the home parts, and then bring up the button that fits the
 * result. Awake ties the buttons to handlers that mostly lock buttons, store flags for the next
 * play, close this panel and hand over to UIPlayManager or PlayManager. Those two managers are
 * looked up at each use and may be null.
 */
#include "game/ui/play/StartMenu.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MenuNavigation.h"
#include "game/core/GlobalData.h"
#include "game/core/TypeName.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/play/StageRow.h"
#include "game/services/SocialManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/lobby/QuitConfirmMessage.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

namespace {
void Show(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (b) {
        b->gameObject().SetActive(on);
    }
}
void Usable(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (b) {
        b->SetInteractable(on);
    }
}
bool LoadingShown() {
    UIPlayManager* ui = UIPlayManager::Instance();
    return ui && ui->IsLoadingScreenShown();
}
// Falls back to level 1 while there is no saved progress for the main mode.
int MainLevel() {
    const auto* progress = ModeDataManager::GetData(static_cast<int>(GD::PLAY_MODE::MAIN));
    return progress ? progress->level : 1;
}
}  // namespace

void StartMenu::Awake() {
    // The settings button starts locked and stays so until SetLobbyButtonsUsable(true) releases
    // it.
    Usable(settingBtn, false);
    if (iconpos) {
        // The icon's resting x is taken once, before SetStageInfo moves it. Offsets are added to
        // this value and not to the current position, so repeated calls don't push the icon
        // further along.
        iconHomeX_ = iconpos->anchoredPosition().x;
    }
    if (startBtn) {
        startBtn->onClick.Subscribe([this] { StartGame(); });
    }
    if (retryBtn) {
        retryBtn->onClick.Subscribe([this] { RetryOrStartNextStage(); });
    }
    if (toNextGameBtn) {
        toNextGameBtn->onClick.Subscribe([this] { RetryOrStartNextStage(); });
    }
    if (missionBtnHome) {
        missionBtnHome->onClick.Subscribe([this] { OnClickOpenModeSelectUI(); });
    }
    if (leaderBoardBtn) {
        leaderBoardBtn->onClick.Subscribe([this] { ShowLeaderBoard(); });
    }
    if (achievementBtn) {
        achievementBtn->onClick.Subscribe([this] { ShowAchievement(); });
    }
    if (missionBtnFinish) {
        missionBtnFinish->onClick.Subscribe([this] { OnClickOpenModeSelectUIFromFinishMenu(); });
    }
    if (homeBtnOnFinish) {
        homeBtnOnFinish->onClick.Subscribe([this] { ShowHomeUI(); });
    }
    if (dailyRewardBtn) {
        dailyRewardBtn->onClick.Subscribe([this] { OnClickOpenDailyReward(); });
    }
    if (settingBtn) {
        settingBtn->onClick.Subscribe([this] { OnClickOpenSettingUI(); });
    }
    if (chaSelectBtn) {
        chaSelectBtn->onClick.Subscribe([this] { OnClickOpenCharacterChange(); });
    }
}

void StartMenu::OnEnable() {
    // Subscribed in OnEnable and dropped in OnDisable through the stored handle, so the two must
    // stay paired or the key would be handled twice.
    escapeHandle_ = PlayManager::OnAndroidEscape.Subscribe([this] {
        if (UIPlayManager* ui = UIPlayManager::Instance(); ui && ui->VideoFailShown()) {
            return;
        }
        // An active home button means the finish form is up, and the key then goes home. Otherwise
        // it may open the quit question, but only over a bare home. A visible video failure
        // message has already stopped the key above.
        if (homeBtnOnFinish && homeBtnOnFinish->gameObject().activeSelf()) {
            engine::Log::Info("OnAndroidEscape() Called");
            ShowHomeUI();
        } else if (quitConfirm && IsUncoveredHome()) {
            quitConfirm->Open();
        }
    });
}

// Dereferences quitConfirm without a test, so a caller must check it first, as the escape handler
// does. Being covered is judged by a hit test at the centre of the start button: whatever a press
// there would reach must be the button itself.
bool StartMenu::IsUncoveredHome() const {
    PlayManager* pm = PlayManager::Instance();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!pm || !pm->IsReadyState() || !events || !startBtn || !startBtn->isActiveAndEnabled() ||
        !startBtn->IsInteractable() || quitConfirm->IsShown()) {
        return false;
    }
    // A panel over the home (one that this same key closes) takes the key first.
    return events->PressTargetAt(engine::ui::ScreenCenter(*startBtn)) == &startBtn->gameObject();
}

void StartMenu::OnDisable() {
    PlayManager::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void StartMenu::InitStartMenu(int totalgold) {
    // Runs first because it activates the panel and writes the saved gold; the totalgold argument
    // then replaces that text below.
    ShowMenu();
    SocialManager* social = SocialManager::Instance();
    const bool available = social && social->IsAvailable();
    engine::Log::Info("{0}::InitStartMenu() - SocialManager.Instance.IsAvailable = {1}",
                      TypeName<StartMenu>(), available);
    Show(leaderBoardBtn, available);
    Show(achievementBtn, available);
    if (gold) {
        gold->SetText(std::to_string(totalgold));
    }
    if (version) {
        version->SetText(GlobalData::GetVersion());
    }
    SetStageInfo();
}

// The title artwork of the saved language; a language chosen in the settings shows when the
// panel comes back.
void StartMenu::SetTitleImage() {
    // The Japanese picture counts only if it has a sprite. With Japanese saved but no sprite
    // assigned, the first test turns titleJapaneseImg off and the second turns titleImg on, so a
    // title still shows.
    const bool japanese = PreferencesDataManager::GetData().language == GD::LANGUAGE::Japanese;
    if (titleJapaneseImg) {
        titleJapaneseImg->gameObject().SetActive(japanese && titleJapaneseImg->sprite());
    }
    if (titleImg) {
        titleImg->gameObject().SetActive(!japanese || !titleJapaneseImg || !titleJapaneseImg->sprite());
    }
}

void StartMenu::ShowMenu() {
    gameObject().SetActive(true);
    Usable(startBtn, true);
    ReCheckGold();
    SetTitleImage();
    // Tested after the panel has been activated, since an inactive parent would make this false. A
    // stage text that is itself switched off, as FinishForm does, is left unwritten.
    if (stagetext && stagetext->gameObject().activeInHierarchy()) {
        UIPlayManager* ui = UIPlayManager::Instance();
        std::string word = ui ? ui->SetLocalizedText(GD::STAGE_LANGID) : "Stage";
        stagetext->SetText(
            fmt::format("{0} {1} / {2}", word, MainLevel(), MissionLevelCount(GD::PLAY_MODE::MAIN)));
    }
}

void StartMenu::SetStageInfo() {
    const int count = MissionLevelCount(GD::PLAY_MODE::MAIN);
    // Level 5 of 50 gives 0.1; on a bar 400 wide the icon then stands 40 to the right of its
    // resting place. A count of zero gives 0 instead of a division by zero.
    const float ratio = count > 0 ? static_cast<float>(MainLevel()) / static_cast<float>(count) : 0.f;
    if (stageguage) {
        stageguage->SetFillAmount(ratio);
    }
    if (iconpos && stageInfo) {
        // The cast is unchecked, so stageInfo must be an object whose transform is a
        // RectTransform.
        auto& bar = static_cast<engine::ui::RectTransform&>(stageInfo->transform());
        engine::Vector2 p = iconpos->anchoredPosition();
        iconpos->SetAnchoredPosition({iconHomeX_ + ratio * bar.size().x, p.y});
    }
}

void StartMenu::ReCheckGold() {
    if (gold) {
        gold->SetText(std::to_string(UserDataManager::GetData().gold));
    }
}

void StartMenu::CloseMenu() {
    gameObject().SetActive(false);
}

void StartMenu::InactiveStartBtn() {
    if (startBtn && startBtn->gameObject().activeSelf()) {
        startBtn->SetInteractable(false);
    }
}

void StartMenu::SetLobbyButtonsUsable(bool usable) {
    Usable(settingBtn, usable);
    Usable(chaSelectBtn, usable);
}

void StartMenu::ShowMenuFromFinishMenu() {
    gameObject().SetActive(true);
    PlayManager* pm = PlayManager::Instance();
    // The lobby buttons open up only when a PlayManager exists and reports the game as ended;
    // without one they stay locked.
    SetLobbyButtonsUsable(pm && pm->IsEndGame());
}

// The part common to winning and losing. It hides the retry button too, so ShowMenuWhenFail has to
// call this before it shows that button.
void StartMenu::FinishForm() {
    gameObject().SetActive(true);
    // The play's gold and the stage's reward are paid by now.
    ReCheckGold();
    PlayManager* pm = PlayManager::Instance();
    SetLobbyButtonsUsable(pm && pm->IsEndGame());
    Show(missionBtnHome, false);
    if (goTitle) {
        goTitle->SetActive(false);
    }
    if (stagetext) {
        stagetext->gameObject().SetActive(false);
    }
    if (stageInfo) {
        stageInfo->SetActive(false);
    }
    Show(startBtn, false);
    Show(retryBtn, false);
    Show(leaderBoardBtn, false);
    Show(achievementBtn, false);
    Show(dailyRewardBtn, false);
    Show(missionBtnFinish, true);
    Show(homeBtnOnFinish, true);
}

void StartMenu::ShowMenuWhenClear() {
    FinishForm();
    Show(toNextGameBtn, true);
    // Visibility and interactability are separate states, so showing the button would not by
    // itself unlock it.
    Usable(toNextGameBtn, true);
}

void StartMenu::ShowMenuWhenFail() {
    FinishForm();
    Show(retryBtn, true);
    Usable(retryBtn, true);
}

void StartMenu::ShowLeaderBoard() {
    if (SocialManager* social = SocialManager::Instance()) {
        social->ShowLeaderboard();
    }
}

void StartMenu::ShowAchievement() {
    if (SocialManager* social = SocialManager::Instance()) {
        social->ShowAchievement();
    }
}

void StartMenu::StartGame() {
    SetLobbyButtonsUsable(false);
    // The mode is global state and is set before the start call, so whatever that call begins
    // already sees the main mode.
    GlobalData::playMode = GD::PLAY_MODE::MAIN;
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->OnClickStartBtn();
    }
}

// Serves both the retry and the next-stage button; which of the two happens is left to
// PlayManager. The skip flag is stored before that call, and ShowHomeUI is the handler that sets
// it back to false.
void StartMenu::RetryOrStartNextStage() {
    Usable(settingBtn, false);
    UserDataManager::SetSkipHomeMenu(true);
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->OnClickRetryOrChaneModeOrStartNextStage();
    }
    CloseMenu();
}

void StartMenu::OnClickOpenModeSelectUI() {
    if (LoadingShown()) {
        return;
    }
    SoundManager::Instance()->PlayOneShot("Button");
    // Closed before the panel opens: a panel that cannot open brings this menu back.
    CloseMenu();
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->OnClickOpenModeSelectUI();
    }
}

void StartMenu::OnClickOpenModeSelectUIFromFinishMenu() {
    // OnClickOpenModeSelectUI makes the same test, but it is needed here as well: a tap ignored
    // during loading must not leave the skip flag set.
    if (LoadingShown()) {
        return;
    }
    UserDataManager::SetSkipHomeMenu(true);
    OnClickOpenModeSelectUI();
}

void StartMenu::OnClickOpenSettingUI() {
    SoundManager::Instance()->PlayOneShot("Button");
    // Stays locked after the panel closes, until SetLobbyButtonsUsable is called with true.
    Usable(settingBtn, false);
    CloseMenu();
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->OpenSettingUI();
    }
}

void StartMenu::OnClickOpenCharacterChange() {
    if (LoadingShown()) {
        return;
    }
    Usable(chaSelectBtn, false);
    SoundManager::Instance()->PlayOneShot("Button");
    CloseMenu();
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->OpenChaSelectMenu();
    }
}

// Asks for the reward state only while the reward button is active, and touches the badge only
// when its state differs.
void StartMenu::Update() {
    if (dailyRewardBadge && dailyRewardBtn && dailyRewardBtn->gameObject().activeSelf()) {
        UIPlayManager* ui = UIPlayManager::Instance();
        const bool waiting = ui && ui->IsTodaysDailyRewardUntaken();
        if (dailyRewardBadge->activeSelf() != waiting) {
            dailyRewardBadge->SetActive(waiting);
        }
    }
}

void StartMenu::OnClickOpenDailyReward() {
    if (LoadingShown()) {
        return;
    }
    UIPlayManager* ui = UIPlayManager::Instance();
    // The reward panel is checked before the lobby buttons are locked, since otherwise they would
    // be locked with nothing opened. Unlike the other handlers, this one leaves the home panel
    // open.
    if (!ui || !ui->dailyrewardselect) {
        return;
    }
    SoundManager::Instance()->PlayOneShot("Button");
    SetLobbyButtonsUsable(false);
    ui->OpenDailyRewardUI();
}

// Reached from the home button and from the back key. Both saved flags are cleared before
// PlayManager is asked for the new game, so the home menu is not skipped, and the pause is
// released last.
void StartMenu::ShowHomeUI() {
    Usable(homeBtnOnFinish, false);
    Usable(chaSelectBtn, false);
    UserDataManager::SetSkipHomeMenu(false);
    UserDataManager::SetModeContinue(false);
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->ToNewGameFromFinishUI();
        pm->Pause(false);
    }
}

}  // namespace game
