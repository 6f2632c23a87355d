/*
 * Shows the tutorial for a mode number and holds the play paused while it is up. Open first loads
 * the pictures and text, which also records the mode, and then Show pauses the play, picks the tip
 * for the saved language and marks the panel as shown. The buttons don't close the panel directly
 * but ask UIPlayManager to, while the back key does both. Close releases the pause only if the
 * panel was really shown.
 */
#include "game/ui/play/TutorialMessage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalData.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayFacts.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

namespace {

constexpr std::string_view kPictureFolder = "UI/TutorialImage/";

// Numbers outside 1 to 6 get the general tutorial text; the picture functions return an empty name
// for them, so such a tutorial has text alone.
int TextIdOf(int modeNum) {
    switch (modeNum) {
        case 1:
            return GD::TUTORIAL_SURVIVALMODE_LANGID;
        case 2:
            return GD::TUTORIAL_DASHATTACKMODE_LANGID;
        case 3:
            return GD::TUTORIAL_RESCUEMODE_LANGID;
        case 4:
            return GD::TUTORIAL_BOSSKILLMODE_LANGID;
        case 5:
            return GD::TUTORIAL_NORMALMODE_LANGID;
        case 6:
            return GD::TUTORIAL_NORMALMODEBOSS_LANGID;
        default:
            return GD::TUTORIAL_LANGID;
    }
}

bool Japanese() {
    return PreferencesDataManager::GetLanguage() == GD::LANGUAGE::Japanese;
}

bool TwoHanded() {
    return GlobalData::touchMode == GD::TOUCH_MODE::DUAL;
}

// The tip's line in the saved language, pointing to the other touch mode.
void WriteTip(const engine::Ref<engine::ui::Image>& img) {
    UIPlayManager* ui = UIPlayManager::Instance();
    auto* text = img ? img->gameObject().GetComponentInChildren<engine::ui::Text>() : nullptr;
    // Without a UI manager or a text under the image, the tip keeps the wording it already has.
    if (ui && text) {
        text->SetText(ui->SetLocalizedText(TwoHanded() ? TextId::TIP_TWO_HANDS : TextId::TIP_ONE_HAND));
    }
}

// Shows `name` from the picture folder in `img`, or hides `img` when there is no picture.
void ShowPicture(const engine::Ref<engine::ui::Image>& img, const std::string& name) {
    if (!img) {
        return;
    }
    std::shared_ptr<engine::ui::Sprite> sprite;
    if (!name.empty()) {
        sprite = engine::ui::SpriteStore::LoadSprite(std::string(kPictureFolder) + name);
        // An empty name hides the image silently, while a named picture that fails to load is
        // logged as an error and hidden as well.
        if (!sprite) {
            engine::Log::Error("Can't find asset: {0}{1}", kPictureFolder, name);
        }
    }
    img->SetSprite(sprite);
    img->gameObject().SetActive(sprite != nullptr);
}

void ShowTip(const engine::Ref<engine::ui::Image>& img, bool shown) {
    if (img) {
        img->gameObject().SetActive(shown);
    }
}

}  // namespace

// Table texts mark line breaks with a bar, so "a|b" becomes two lines.
std::string TutorialMessage::SplitLines(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '|', '\n');
    return out;
}

// Only the rescue picture differs by language.
std::string TutorialMessage::PictureName(int modeNum, bool japanese) {
    switch (modeNum) {
        case 1:
            return "TutorialImg_Survival";
        case 2:
            return "TutorialImg_DashAttack";
        case 3:
            return japanese ? "TutorialImg_Rescue_JP" : "TutorialImg_Rescue";
        case 4:
            return "TutorialImg_KillBoss";
        case 5:
            return "TutorialImg_NormalMode";
        case 6:
            return "TutorialImg_Boss";
        default:
            return {};
    }
}

// Only modes 5 and 6 have a controller picture, and the touch mode matters for mode 5 alone; in
// mode 6 the language decides.
std::string TutorialMessage::ControllerPictureName(int modeNum, bool japanese, bool twoHanded) {
    switch (modeNum) {
        case 5:
            if (twoHanded) {
                return japanese ? "TutorialController_Dual_JP" : "TutorialController_Dual";
            }
            return japanese ? "TutorialController_Normal_JP" : "TutorialController_Normal";
        case 6:
            return japanese ? "TutorialController_Boss_JP" : "TutorialController_Boss";
        default:
            return {};
    }
}

void TutorialMessage::Awake() {
    if (closeBtn) {
        // Closing this way stores nothing, so this button alone doesn't stop the tutorial from
        // coming back; neverBtn also saves the choice.
        closeBtn->onClick.Subscribe([] {
            if (UIPlayManager* ui = UIPlayManager::Instance()) {
                ui->ShowTutorial(false, 0);
            }
        });
    }
    if (neverBtn) {
        neverBtn->onClick.Subscribe([this] { OnClickNeverShowTutorialMessage(); });
    }
}

void TutorialMessage::OnEnable() {
    escapeHandle_ = PlayEvents::OnAndroidEscape.Subscribe([this] {
        // The subscription lasts as long as the component is enabled, so a key pressed before Show
        // or after Close must be ignored here.
        if (!_isShown) {
            return;
        }
        engine::Log::Info("OnAndroidEscape() Called");
        OnClickNeverShowTutorialMessage();
        // The back key counts as "never show again" and then makes sure the panel closes even
        // without a UI manager. If ShowTutorial has closed it already, _isShown is false and no
        // second unpause is sent.
        Close();
    });
}

void TutorialMessage::OnDisable() {
    PlayEvents::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void TutorialMessage::Open(int modeNum) {
    // Must precede Show, whose trace line uses the mode recorded here.
    LoadTutorialImage(modeNum);
    Show();
}

void TutorialMessage::Show() {
    PlayFacts::Pause(true);
    gameObject().SetActive(true);
    // Read again at each showing, so a language changed since the last one takes effect. Just one
    // of the two tip images is active, and only that one gets its text written.
    const bool japanese = Japanese();
    ShowTip(tipEnglishImg, !japanese);
    ShowTip(tipJapaneseImg, japanese);
    WriteTip(japanese ? tipJapaneseImg : tipEnglishImg);
    _isShown = true;
    engine::Trace::Line("tutorial shown mode={}", _mode);
}

void TutorialMessage::LoadTutorialImage(int modeNum) {
    _mode = modeNum;
    const bool japanese = Japanese();
    ShowPicture(tutorialImg, PictureName(modeNum, japanese));
    ShowPicture(controllerImg, ControllerPictureName(modeNum, japanese, TwoHanded()));
    if (txtMsg) {
        UIPlayManager* ui = UIPlayManager::Instance();
        // Without a UI manager the message is emptied, so no text from an earlier mode remains.
        txtMsg->SetText(SplitLines(ui ? ui->SetLocalizedText(TextIdOf(modeNum)) : std::string()));
    }
}

void TutorialMessage::OnClickNeverShowTutorialMessage() {
    // The boss stage's tutorial clears the main mode's flag, so it comes again at level 5.
    PreferencesDataManager::NeverShowTutorialAgain(_mode == 6 ? static_cast<int>(GD::PLAY_MODE::MAIN)
                                                              : _mode);
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowTutorial(false, 0);
    }
}

void TutorialMessage::Close() {
    // Copied before the flag is cleared. Closing a panel that isn't shown must not unpause, as the
    // play may be paused for another reason.
    const bool wasShown = _isShown;
    _isShown = false;
    gameObject().SetActive(false);
    if (wasShown) {
        engine::Trace::Line("tutorial closed mode={}", _mode);
        PlayFacts::Pause(false);
    }
}

}  // namespace game
