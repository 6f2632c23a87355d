/*
 * Runs the settings panel in its lobby, finish screen and pause forms. Opening checks the play
 * state, reactivates the object, shows the buttons of that form and refreshes the icons and
 * version. The sound switches go through PlayManager, after which the icons are read back from the
 * saved preferences. Closing is handed to UIPlayManager, and the pause is lifted through
 * PlayManager. The panel listens to the Android back event only while it is enabled.
 */
#include "game/ui/lobby/UISetting.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteStore.h"
#include "game/actors/rescue/EnemyPointer.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/sound/SoundList.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

namespace {

constexpr const char* kSpriteFolder = "UI/OptionSprites/";

// A missing icon is logged and returned as null, so the other icons still load.
std::shared_ptr<engine::ui::Texture2D> LoadIcon(const char* name) {
    auto texture = engine::ui::SpriteStore::LoadTexture(std::string(kSpriteFolder) + name);
    if (!texture) {
        engine::Log::Error("Can't find asset: {0}{1}", kSpriteFolder, name);
    }
    return texture;
}

// Accepts an empty reference, so callers may name buttons that their copy of the panel lacks.
void Usable(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (b) {
        b->SetInteractable(on);
    }
}

void Bind(const engine::Ref<engine::ui::Button>& b, UISetting* self, void (UISetting::*handler)()) {
    if (b) {
        // The handler keeps a plain pointer to the panel, so the panel must live as long as the
        // button can be pressed.
        b->onClick.Subscribe([self, handler] { (self->*handler)(); });
    }
}

// Without a PlayManager no play counts as running, so the lobby and finish forms may open and the
// pause form may not.
bool PlayRunning() {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->IsPlayState();
}

}  // namespace

void UISetting::Awake() {
    Bind(HomeBtn, this, &UISetting::ShowHomeUI);
    Bind(HomeBtnfromFinish, this, &UISetting::ShowHomeUI);
    Bind(exitBtnHome, this, &UISetting::HidefromHome);
    Bind(exitBtnFromFinish, this, &UISetting::HideFromFinishMenu);
    Bind(continuePlayBtn, this, &UISetting::ContinuePlay);
    Bind(bgmBtn, this, &UISetting::BgSoundOnOff);
    Bind(effectBtn, this, &UISetting::EffectSoundOnOff);
    Bind(touchmode[0], this, &UISetting::ActiveOneHandMode);
    Bind(touchmode[1], this, &UISetting::ActiveDualHandMode);
}

void UISetting::OnEnable() {
    // The call inside is virtual, so UISettingPause's own handler is reached through this same
    // subscription.
    escapeHandle_ = PlayManager::OnAndroidEscape.Subscribe([this] { OnAndroidEscape(); });
}

void UISetting::OnDisable() {
    PlayManager::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

engine::Routine UISetting::LoadSprite() {
    // The textures must be in place before RefreshSprites, which picks among them.
    BGMOntexture = LoadIcon("New_Icon_MusicOn");
    BGMOfftexture = LoadIcon("New_Icon_MusicOff");
    EffectOntexture = LoadIcon("New_Icon_SFXOn");
    EffectOfftexture = LoadIcon("New_Icon_SFXOff");
    RefreshSprites();
    // Here the highlight follows the touch mode in GlobalData; ShowOutsidePlay later takes it from
    // the saved preferences.
    currentmode = static_cast<int>(GlobalData::touchMode);
    ButtonOnOff();
    co_return;
}

void UISetting::RefreshSprites() {
    SetBGMSprite();
    SetEffectSprite();
    SetVersionText();
}

void UISetting::SetBGMSprite() {
    if (imgCurrBGM) {
        // The state is read from the preferences each time, so the panel keeps no copy that could
        // fall out of step.
        imgCurrBGM->SetTexture(PreferencesDataManager::GetData().bgmSoundOn ? BGMOntexture : BGMOfftexture);
    }
}

void UISetting::SetEffectSprite() {
    if (imgCurrEffect) {
        imgCurrEffect->SetTexture(PreferencesDataManager::GetData().effectSoundOn ? EffectOntexture
                                                                                  : EffectOfftexture);
    }
}

void UISetting::SetVersionText() {
    if (currentVersion) {
        currentVersion->SetText(GlobalData::GetVersion());
    }
}

// Showing a button also makes it pressable again, which undoes the lock that a close or home press
// put on it.
void UISetting::ShowButton(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
        button->SetInteractable(shown);
    }
}

void UISetting::SetTouchModeButtonsUsable(bool usable) {
    for (const auto& b : touchmode) {
        Usable(b, usable);
    }
}

// An active panel passes through OnDisable and OnEnable here, so its back event subscription is
// renewed and not doubled.
void UISetting::ActivatePanel() {
    // Re-enabling the panel fills its fixed texts in the language saved now.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

bool UISetting::IsShown() const {
    return gameObject().activeSelf();
}

void UISetting::Show() {
    ShowOutsidePlay(false);
}

void UISetting::ShowFromFinishMenu() {
    ShowOutsidePlay(true);
}

// The lobby's form (home and close) or the finish screen's (close only).
void UISetting::ShowOutsidePlay(bool fromFinish) {
    if (PlayRunning()) {
        return;
    }
    ActivatePanel();
    currentmode = static_cast<int>(PreferencesDataManager::GetData().touchMode);
    ButtonOnOff();
    // Hide and HidePause switch these buttons off, so each opening has to switch them on again.
    SetTouchModeButtonsUsable(true);
    // With fromFinish true only exitBtnFromFinish is shown of these three; with false it is hidden
    // and the other two are shown.
    ShowButton(exitBtnFromFinish, fromFinish);
    ShowButton(exitBtnHome, !fromFinish);
    ShowButton(HomeBtn, !fromFinish);
    RefreshSprites();
}

void UISetting::ShowFromPause() {
    // The reverse of the check in ShowOutsidePlay: this form needs a running play.
    if (!PlayRunning()) {
        return;
    }
    ActivatePanel();
    SetTouchModeButtonsUsable(true);
    ShowButton(continuePlayBtn, true);
    ShowButton(HomeBtnfromFinish, true);
    RefreshSprites();
}

void UISetting::Hide() {
    SetTouchModeButtonsUsable(false);
    gameObject().SetActive(false);
}

void UISetting::HidefromHome() {
    PlaySfxButtonClick();
    // Locked until the next opening, so a second press cannot ask for the close again.
    Usable(exitBtnHome, false);
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->CloseSettingUIFromHome();
    }
}

void UISetting::HideFromFinishMenu() {
    PlaySfxButtonClick();
    Usable(exitBtnFromFinish, false);
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->CloseSettingUIFromFinishMenu();
    }
}

// Lifts the pause but leaves the panel active; ContinuePlay then has the play UI hide the menu.
void UISetting::HidePause() {
    SetTouchModeButtonsUsable(false);
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->Pause(false);
    }
}

void UISetting::ContinuePlay() {
    HidePause();
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui) {
        return;
    }
    ui->HidePauseMenu();
    PlayManager* pm = PlayManager::Instance();
    // Only a boss play has its life display brought back on resuming.
    if (pm && pm->IsBossMode()) {
        ui->ShowBossLifeInfo();
    }
}

void UISetting::ShowHomeUI() {
    SetTouchModeButtonsUsable(false);
    Usable(HomeBtnfromFinish, false);
    Usable(HomeBtn, false);  // one reload, however often it is pressed
    // Both flags are cleared before the new game is requested, so whatever that call starts
    // already finds them off.
    UserDataManager::SetSkipHomeMenu(false);
    UserDataManager::SetModeContinue(false);
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->OnClicktoToNewGame();
    }
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->Pause(false);
    }
    // Safe when no pointer was ever made (the lobby has none).
    EnemyPointer::StopPointing();
}

void UISetting::BgSoundOnOff() {
    PlaySfxButtonClick();
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->MuteSound(static_cast<int>(SoundManager::TYPE::BGM));
    }
    engine::Trace::Line("setting bgmSoundOn {}", PreferencesDataManager::GetData().bgmSoundOn);
    // Comes after MuteSound, so that the icon is chosen from the preference as it stands after the
    // switch.
    SetBGMSprite();
}

void UISetting::EffectSoundOnOff() {
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->MuteSound(static_cast<int>(SoundManager::TYPE::EFFECT));
    }
    engine::Trace::Line("setting effectSoundOn {}", PreferencesDataManager::GetData().effectSoundOn);
    SetEffectSprite();
    // After the switch: turning effects off is silent, turning them on is heard.
    PlaySfxButtonClick();
}

void UISetting::ActiveOneHandMode() {
    // The value is also the button's index in touchmode, which ButtonOnOff compares with when it
    // picks the highlight.
    currentmode = 0;
    GlobalData::touchMode = GD::TOUCH_MODE::ONE;
    engine::Log::Info("[ Touch mode ] : 한손모드");
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetTouchMode(GD::TOUCH_MODE::ONE);
    }
    engine::Trace::Line("setting touchMode {}", EnumName(GD::TOUCH_MODE::ONE));
    ButtonOnOff();
}

void UISetting::ActiveDualHandMode() {
    currentmode = 1;
    GlobalData::touchMode = GD::TOUCH_MODE::DUAL;
    // GlobalData is set even without a PlayManager, so the choice is kept there in either case.
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetTouchMode(GD::TOUCH_MODE::DUAL);
    }
    engine::Log::Info("[ Touch mode ] : 양손모드");
    engine::Trace::Line("setting touchMode {}", EnumName(GD::TOUCH_MODE::DUAL));
    ButtonOnOff();
}

// With currentmode 1, element 0 gets alpha 0.2 and element 1 gets alpha 1. Empty elements and
// buttons without an Image are passed over.
void UISetting::ButtonOnOff() {
    for (std::size_t i = 0; i < touchmode.size(); ++i) {
        if (!touchmode[i]) {
            continue;
        }
        if (auto* img = touchmode[i]->gameObject().GetComponent<engine::ui::Image>()) {
            // 225/255 is above 1 and clamps: the chosen mode opaque white, the other faint.
            const float a = static_cast<int>(i) == currentmode ? 255.f : 0.2f;
            auto clamp = [](float c) { return std::min(c, 1.f); };
            img->SetColor(engine::Color(clamp(225.f), clamp(255.f), clamp(255.f), clamp(a)));
        }
    }
}

void UISetting::PlaySfxButtonClick() {
    SoundList* list = SoundList::Instance();
    // No sound list or an empty name for effect 2 means no click is played.
    if (list && !list->SfxName(2).empty()) {
        SoundManager::Instance()->PlayOneShot(list->SfxName(2));
    }
}

void UISetting::OnAndroidEscape() {
    // A copy that has the lobby's close button is judged by that button alone; the finish screen's
    // button counts only where the first is absent. A hidden close button makes the back event do
    // nothing.
    if (exitBtnHome) {
        engine::Log::Info("OnAndroidEscape() Called");
        if (exitBtnHome->gameObject().activeSelf()) {
            HidefromHome();
        }
    } else if (exitBtnFromFinish && exitBtnFromFinish->gameObject().activeSelf()) {
        HideFromFinishMenu();
    }
}

}  // namespace game
