/*
 * Builds the settings panel in three forms from one set of parts and registers each form under its
 * own resource path. BuildPanel dresses the given root, adds the UISetting component and lets the
 * helper functions create the switches, control choice, language choice and bottom buttons. The
 * helpers store most widgets in the component's fields, while the language buttons work through a
 * component of their own. Each part has a portrait place and a landscape one, both measured from
 * the panel's centre, so a change of panel size means checking both sets of numbers.
 */
#include "game/content/SettingPanels.h"

#include "engine/core/Resources.h"
#include "engine/ui/RawImage.h"
#include "game/content/OptionIcons.h"
#include "game/content/UiKit.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/UISelectLang.h"
#include "game/ui/lobby/UISetting.h"
#include "game/ui/lobby/UISettingPause.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::TextAlignment;
using ui::Layout;
namespace pal = ui::palette;
using GD = GlobalDefines;

// Picks the bottom buttons, the title and the component type; the rest of the panel is the same in
// all three.
enum class Form { Lobby, Pause, Finish };

constexpr float kWidth = 640.f;
constexpr float kHeight = 960.f;
// Landscape: a wider, shorter panel; the switches on the left, controls and language on the right.
constexpr float kLandscapeWidth = 1000.f;
constexpr float kLandscapeHeight = 680.f;
// The x of the right column's centre. Its widest row reaches from -5 to 485, between the switch
// buttons, which end at -12, and the panel's edge at 500.
constexpr float kRightColumn = 240.f;
// Nearly opaque: a paused play's messages stay on screen behind the panel.
constexpr Color kOpaquePanel = Color(0.09f, 0.11f, 0.13f, 0.97f);

// A switch row: the label on the left, the icon button on the right.
engine::ui::Button* SwitchRow(Transform* t, const char* name, float y, float landscapeY, int textId,
                              engine::Ref<engine::ui::RawImage>& icon) {
    // The label covers -270 to 90 and the button 142 to 258 in portrait; in landscape they cover
    // -490 to -150 and -128 to -12, which keeps them in the left half.
    engine::ui::Text* label =
        ui::Label(t, std::string(name) + "Label", Layout::At(0.5f, 0.5f, -90.f, y, 360.f, 70.f), "", 38,
                  pal::kText, TextAlignment::MiddleLeft);
    ui::Localize(label, textId);
    ui::Landscape(label, Layout::At(0.5f, 0.5f, -320.f, landscapeY, 340.f, 70.f));
    engine::ui::Button* b = ui::MakeButton(
        t, std::string(name) + "Btn", Layout::At(0.5f, 0.5f, 200.f, y, 116.f, 116.f), "", pal::kPanelLight);
    ui::Landscape(b, Layout::At(0.5f, 0.5f, -70.f, landscapeY, 116.f, 116.f));
    engine::GameObject* go = ui::Node(&b->transform(), "Icon", Layout::Fill(16.f));
    auto* raw = go->AddComponent<engine::ui::RawImage>();
    // The picture lies over the button, so it must let presses through to it.
    raw->SetRaycastTarget(false);
    // Handed back through the reference because the picture depends on whether the switch is on.
    // No texture is set here.
    icon = raw;
    return b;
}

void TouchModeButtons(UISetting& s, Transform* t) {
    engine::ui::Text* label =
        ui::Label(t, "ControlsLabel", Layout::At(0.5f, 0.5f, 0.f, 70.f, 560.f, 60.f), "", 36, pal::kMuted);
    ui::Localize(label, TextId::CONTROLS);
    ui::Landscape(label, Layout::At(0.5f, 0.5f, kRightColumn, 150.f, 480.f, 60.f));
    // The position in this array is the index in touchmode: 0 is one hand, 1 is two hands. Names,
    // texts and places below follow the same order, so swap them all or none.
    const int ids[2] = {TextId::ONE_HAND, TextId::TWO_HANDS};
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button* b = ui::LocalizedButton(
            t, i == 0 ? "OneHandBtn" : "TwoHandsBtn",
            Layout::At(0.5f, 0.5f, i == 0 ? -145.f : 145.f, -10.f, 270.f, 86.f), ids[i], Color::White(), 32);
        // Readable on the opaque (chosen) and the faint look alike.
        ui::ButtonLabel(*b)->SetColor(Color(0.85f, 0.42f, 0.08f, 1.f));
        // The centres are 240 - 125 = 115 and 240 + 125 = 365. At 240 wide the buttons cover -5 to
        // 235 and 245 to 485.
        ui::Landscape(b, Layout::At(0.5f, 0.5f, kRightColumn + (i == 0 ? -125.f : 125.f), 75.f, 240.f, 86.f));
        s.touchmode[static_cast<std::size_t>(i)] = b;
    }
}

void LanguageButtons(Transform* t) {
    engine::ui::Text* label =
        ui::Label(t, "LanguageLabel", Layout::At(0.5f, 0.5f, 0.f, -110.f, 560.f, 60.f), "", 36, pal::kMuted);
    ui::Localize(label, TextId::LANGUAGE);
    ui::Landscape(label, Layout::At(0.5f, 0.5f, kRightColumn, -15.f, 480.f, 60.f));
    struct Choice {
        const char* name;
        GD::LANGUAGE language;
        int textId;
    };
    const Choice choices[] = {
        {"KoreanBtn", GD::LANGUAGE::Korean, TextId::LANGUAGE_KOREAN},
        {"EnglishBtn", GD::LANGUAGE::English, TextId::LANGUAGE_ENGLISH},
        {"JapaneseBtn", GD::LANGUAGE::Japanese, TextId::LANGUAGE_JAPANESE},
    };
    // Portrait centres are -200, 0 and 200, with gaps of 14 between buttons 186 wide. Landscape
    // scales the step by 0.85 to 170, so the centres are 70, 240 and 410, and the last button, 160
    // wide, ends at 490. A fourth language would not fit either row.
    float x = -200.f;
    for (const Choice& c : choices) {
        engine::ui::Button* b = ui::LocalizedButton(t, c.name, Layout::At(0.5f, 0.5f, x, -190.f, 186.f, 80.f),
                                                    c.textId, pal::kPanelLight, 32);
        // Each button carries its language and both looks itself, so UISetting holds no reference
        // to these buttons.
        auto* select = b->gameObject().AddComponent<UISelectLang>();
        select->_langIndex = c.language;
        select->chosenColor = Color(0.2f, 0.42f, 0.62f, 1.f);
        select->otherColor = pal::kPanelLight;
        ui::Landscape(b, Layout::At(0.5f, 0.5f, kRightColumn + x * 0.85f, -95.f, 160.f, 80.f));
        x += 200.f;
    }
}

// The buttons' row along the panel's bottom edge.
void KeepAtTheBottom(engine::ui::Button* b) {
    // Reads x and size back from the button, so it has to run while the portrait layout is still
    // in place, right after the button is made. Only the height changes, from -390 to -250: the
    // landscape panel ends at -340, and a button 96 high then reaches down to -298.
    const engine::ui::RectTransform& rt = ui::RectOf(b->gameObject());
    ui::Landscape(
        b, Layout::At(0.5f, 0.5f, rt.anchoredPosition().x, -250.f, rt.sizeDelta().x, rt.sizeDelta().y));
}

// Fills just the fields that belong to the form and leaves the others empty. Go by the
// assignments, not the field names: the pause form's home button is HomeBtnfromFinish, while the
// finish form has no home button.
void BottomButtons(UISetting& s, Transform* t, Form form) {
    const float y = -390.f;
    const Color secondary = Color(0.2f, 0.42f, 0.62f, 1.f);
    switch (form) {
        case Form::Lobby:
            s.HomeBtn = ui::LocalizedButton(t, "HomeBtn", Layout::At(0.5f, 0.5f, -150.f, y, 260.f, 96.f),
                                            TextId::HOME, secondary);
            s.exitBtnHome = ui::LocalizedButton(t, "CloseBtn", Layout::At(0.5f, 0.5f, 150.f, y, 260.f, 96.f),
                                                TextId::CLOSE, pal::kAccent);
            break;
        case Form::Finish:
            s.exitBtnFromFinish = ui::LocalizedButton(
                t, "CloseBtn", Layout::At(0.5f, 0.5f, 0.f, y, 300.f, 96.f), TextId::CLOSE, pal::kAccent);
            break;
        case Form::Pause:
            s.HomeBtnfromFinish = ui::LocalizedButton(
                t, "HomeBtn", Layout::At(0.5f, 0.5f, -150.f, y, 260.f, 96.f), TextId::HOME, secondary);
            s.continuePlayBtn = ui::LocalizedButton(
                t, "ResumeBtn", Layout::At(0.5f, 0.5f, 150.f, y, 260.f, 96.f), TextId::RESUME, pal::kGood);
            break;
    }
    // Goes through the fields of all forms and skips the empty ones. A new bottom button must be
    // added to this list, or it keeps its portrait height of -390 in landscape, below the panel's
    // edge at -340.
    for (engine::ui::Button* b : {s.HomeBtn.get(), s.exitBtnHome.get(), s.exitBtnFromFinish.get(),
                                  s.HomeBtnfromFinish.get(), s.continuePlayBtn.get()}) {
        if (b) {
            KeepAtTheBottom(b);
        }
    }
}

void BuildPanel(GameObject& root, Form form) {
    // The root needs a RectTransform before anything else, since the layouts below and the
    // children's anchors are measured against it.
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kWidth, kHeight});
    auto* bg = root.AddComponent<engine::ui::Image>();
    bg->SetSprite(engine::ui::ShapeSprites::Get(engine::ui::SpriteShape::RoundedRect));
    bg->SetType(engine::ui::ImageType::Sliced);
    bg->SetColor(kOpaquePanel);
    bg->SetRaycastTarget(true);  // the play or lobby behind takes no touches
    ui::Landscape(root, Layout::At(0.5f, 0.5f, 0.f, 0.f, kLandscapeWidth, kLandscapeHeight));
    // UISettingPause derives from UISetting, so the helpers can fill either through the same
    // pointer.
    UISetting* s = form == Form::Pause ? root.AddComponent<UISettingPause>() : root.AddComponent<UISetting>();
    Transform* t = &root.transform();
    engine::ui::Text* title = ui::Label(t, "Title", Layout::Top(100.f, 26.f), "", 56, pal::kAccent);
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Localize(title, form == Form::Pause ? TextId::PAUSED : TextId::SETTINGS);
    s->bgmBtn = SwitchRow(t, "Music", 290.f, 150.f, TextId::MUSIC, s->imgCurrBGM);
    s->effectBtn = SwitchRow(t, "Effect", 160.f, 10.f, TextId::SOUND_EFFECTS, s->imgCurrEffect);
    TouchModeButtons(*s, t);
    LanguageButtons(t);
    // Only the place is set here; the text starts empty. In landscape it moves to the left half,
    // under the switches.
    s->currentVersion =
        ui::Label(t, "Version", Layout::At(0.5f, 0.5f, 0.f, -280.f, 560.f, 44.f), "", 26, pal::kMuted);
    ui::Landscape(s->currentVersion.get(), Layout::At(0.5f, 0.5f, -240.f, -110.f, 440.f, 44.f));
    BottomButtons(*s, t, form);
    // Hidden once complete, so whoever creates the panel has to activate it to show it.
    root.SetActive(false);
}

}  // namespace

void RegisterSettingPanels() {
    RegisterOptionIcons();
    engine::Resources::Register("UI/UISetting", [](GameObject& root) { BuildPanel(root, Form::Lobby); });
    engine::Resources::Register("UI/UISettingPause", [](GameObject& root) { BuildPanel(root, Form::Pause); });
    engine::Resources::Register("UI/UISettingFinish",
                                [](GameObject& root) { BuildPanel(root, Form::Finish); });
}

}  // namespace game::content
