#pragma once
// The settings panel: music and sound-effect switches, one- or two-handed touch control, the
// language, the version, and the way home. The lobby's copy ("UISetting") and the finish
// screen's copy ("UISettingFinish") are this class; the pause menu's copy is UISettingPause.
// A copy is loaded once per scene and reused: closing hides it.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"

namespace game {

class UISetting : public engine::Component {
  public:
    std::shared_ptr<engine::ui::Texture2D> BGMOntexture;
    std::shared_ptr<engine::ui::Texture2D> BGMOfftexture;
    std::shared_ptr<engine::ui::Texture2D> EffectOntexture;
    std::shared_ptr<engine::ui::Texture2D> EffectOfftexture;
    engine::Ref<engine::ui::Text> currentVersion;
    engine::Ref<engine::ui::RawImage> imgCurrBGM;
    engine::Ref<engine::ui::RawImage> imgCurrEffect;
    engine::Ref<engine::ui::Button> HomeBtn;
    engine::Ref<engine::ui::Button> exitBtnHome;
    engine::Ref<engine::ui::Button> exitBtnFromFinish;
    engine::Ref<engine::ui::Button> HomeBtnfromFinish;
    engine::Ref<engine::ui::Button> continuePlayBtn;
    // The music and sound-effect switches (their icons are imgCurrBGM and imgCurrEffect).
    engine::Ref<engine::ui::Button> bgmBtn;
    engine::Ref<engine::ui::Button> effectBtn;
    // Element 0: one-handed, element 1: two-handed.
    std::array<engine::Ref<engine::ui::Button>, 2> touchmode;
    int currentmode = 0;

    // Run by the play UI right after it loaded the copy.
    engine::Routine LoadSprite();
    void SetBGMSprite();
    void SetEffectSprite();
    void SetVersionText();

    virtual void Show();
    void ShowFromFinishMenu();
    virtual void ShowFromPause();
    void Hide();
    bool IsShown() const;

    void HidefromHome();
    void HideFromFinishMenu();
    void HidePause();
    void ContinuePlay();
    virtual void ShowHomeUI();
    void BgSoundOnOff();
    void EffectSoundOnOff();
    void ActiveOneHandMode();
    void ActiveDualHandMode();
    void ButtonOnOff();
    // The lobby's button click (effect 2 of the sound list).
    static void PlaySfxButtonClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCallbacks() const override { return false; }

  protected:
    virtual void OnAndroidEscape();
    void SetTouchModeButtonsUsable(bool usable);
    void ShowButton(const engine::Ref<engine::ui::Button>& button, bool shown);
    void RefreshSprites();
    void ActivatePanel();
    void ShowOutsidePlay(bool fromFinish);

  private:
    engine::EventHandle escapeHandle_ = 0;
};

}  // namespace game
