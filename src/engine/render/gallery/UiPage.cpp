/*
 * Builds a page of UI widgets on one canvas, stacked from top to bottom at fixed coordinates, so
 * moving one block means checking its neighbours. Box creates the rectangles, and Label, Panel and
 * MakeButton add components to them. The director is created before the sections that need it: the
 * button handler raises its count, and BuildButtons and BuildJoystick give it the texts and the
 * joystick. Its Update then writes the count and the stick direction into those texts.
 */
#include "engine/render/gallery/UiPage.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine::gallery {
namespace {

using namespace engine::ui;

// Serves both as the page background and as the dark ink on the accent-coloured buttons.
const Color kPanel = Color::Hex(0x1D2B3A);
const Color kAccent = Color::Hex(0xF4A261);
const Color kGreen = Color::Hex(0x2A9D8F);

// Keeps the readouts current.
class UiPageDirector : public Component {
  public:
    // Set while the page is built. Update skips a text whose reference is empty, and the readout
    // also needs the joystick.
    Ref<Text> clicks;
    Ref<Text> readout;
    Ref<VirtualJoystick> joystick;
    int count = 0;

    void Update() override {
        if (Text* t = clicks.get()) {
            t->SetText(fmt::format("Clicks: {}", count));
        }
        if (Text* t = readout.get(); t && joystick) {
            Vector3 d = joystick->InputDirection();
            t->SetText(fmt::format("InputDirection ({:.2f}, {:.2f}, {:.2f})\ndrag {}", d.x, d.y, d.z,
                                   VirtualJoystick::IsDragActive() ? "on" : "off"));
        }
    }
};

// One point serves as both anchors, so the rectangle keeps the given size whatever the size of its
// parent. The cast relies on CreateUIObject giving the object a RectTransform.
RectTransform& Box(const char* name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                   Vector2 size) {
    GameObject* go = CreateUIObject(name, &parent);
    auto& rt = static_cast<RectTransform&>(go->transform());
    rt.SetLayout(anchor, anchor, pivot, position, size);
    return rt;
}

// Anchor and pivot are both the top left corner, so y is negative going down: {30, -100} is 30 in
// from the left and 100 below the parent's top.
Text* Label(const char* name, Transform& parent, Vector2 position, Vector2 size, const std::string& s,
            int fontSize, TextAlignment alignment = TextAlignment::MiddleLeft) {
    RectTransform& rt = Box(name, parent, {0, 1}, {0, 1}, position, size);
    auto* t = rt.gameObject().AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(fontSize);
    t->SetAlignment(alignment);
    // Labels take no pointer hits, so they do not block a control they overlap.
    t->SetRaycastTarget(false);
    return t;
}

Image* Panel(const char* name, Transform& parent, Vector2 position, Vector2 size, const Color& color) {
    RectTransform& rt = Box(name, parent, {0, 1}, {0, 1}, position, size);
    auto* image = rt.gameObject().AddComponent<Image>();
    image->SetSprite(ShapeSprites::Get(SpriteShape::RoundedRect, 64));
    // Slicing keeps the rounded corners in shape when the sprite is stretched, for example to 200
    // by 90.
    image->SetType(ImageType::Sliced);
    image->SetColor(color);
    return image;
}

// The panel is the hit target: the icon and the caption both turn raycasts off so that a press on
// either reaches the button.
Button* MakeButton(const char* name, Transform& parent, Vector2 position, const char* caption,
                   SpriteShape icon) {
    Image* bg = Panel(name, parent, position, {200, 90}, kAccent);
    auto* button = bg->gameObject().AddComponent<Button>();
    RectTransform& iconRt = Box("Icon", bg->transform(), {0, 0.5f}, {0, 0.5f}, {16, 0}, {50, 50});
    auto* iconImage = iconRt.gameObject().AddComponent<Image>();
    iconImage->SetSprite(ShapeSprites::Get(icon));
    iconImage->SetColor(kPanel);
    iconImage->SetRaycastTarget(false);
    RectTransform& captionRt = Box("Caption", bg->transform(), {0, 0}, {0, 0}, {72, 0}, {0, 0});
    // Replaces the point anchors from Box so that the caption stretches with the button. The left
    // offset of 72 clears the icon, which ends at 66, and with 8 on the right 120 of the 200 units
    // remain.
    captionRt.SetAnchors({0, 0}, {1, 1});
    captionRt.SetOffsetMin({72, 0});
    captionRt.SetOffsetMax({-8, 0});
    auto* t = captionRt.gameObject().AddComponent<Text>();
    t->SetText(caption);
    t->SetFontSize(30);
    t->SetFontStyle(FontStyle::Bold);
    t->SetColor(kPanel);
    t->SetAlignment(TextAlignment::MiddleLeft);
    // Lets a longer caption shrink from 30 down to 14 to fit that width.
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(14);
    t->SetResizeTextMaxSize(30);
    t->SetRaycastTarget(false);
    return button;
}

void BuildButtons(Transform& canvas, UiPageDirector& director) {
    Label("ButtonsTitle", canvas, {30, -100}, {660, 40}, "Buttons", 30);
    Button* play = MakeButton(kUiPageButton, canvas, {30, -150}, "Play", SpriteShape::Play);
    // Holds a Ref and not a raw pointer, so a click after the director is gone does nothing.
    play->onClick.Subscribe([d = Ref<UiPageDirector>(&director)] {
        if (d) {
            ++d->count;
        }
    });
    Button* off = MakeButton("DisabledButton", canvas, {250, -150}, "Locked", SpriteShape::Lock);
    off->SetInteractable(false);
    director.clicks = Ref<Text>(Label(kUiPageClicks, canvas, {470, -150}, {220, 90}, "Clicks: 0", 30));

    Image* box = Panel("Toggle", canvas, {470, -250}, {60, 60}, Color::White());
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    RectTransform& checkRt = Box("Check", box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {44, 44});
    auto* check = checkRt.gameObject().AddComponent<Image>();
    check->SetSprite(ShapeSprites::Get(SpriteShape::Check));
    check->SetColor(kGreen);
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    // The mark is attached before the toggle is turned on, so the on state already has a graphic
    // to show.
    toggle->SetIsOn(true);
    Label("ToggleLabel", canvas, {545, -250}, {160, 60}, "Toggle", 28);
}

void BuildFills(Transform& canvas) {
    Label("FillsTitle", canvas, {30, -330}, {660, 40}, "Fill amount: horizontal, vertical, radial", 28);
    const std::array<float, 4> amounts{0.25f, 0.5f, 0.75f, 1.f};
    const std::array<FillMethod, 3> methods{FillMethod::Horizontal, FillMethod::Vertical,
                                            FillMethod::Radial360};
    for (std::size_t m = 0; m < methods.size(); ++m) {
        for (std::size_t a = 0; a < amounts.size(); ++a) {
            // Columns step by 170 and rows by 90. The last cell (a = 3, m = 2) lands at (540,
            // -560) and ends at -640, just above the next title at -660.
            Vector2 at(30.f + 170.f * a, -380.f - 90.f * m);
            RectTransform& back = Box("FillBack", canvas, {0, 1}, {0, 1}, at, {80, 80});
            auto* shadow = back.gameObject().AddComponent<Image>();
            shadow->SetSprite(ShapeSprites::Get(SpriteShape::Circle));
            shadow->SetColor(Color(1, 1, 1, 0.15f));
            RectTransform& rt = Box("Fill", back, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
            auto* fill = rt.gameObject().AddComponent<Image>();
            fill->SetSprite(ShapeSprites::Get(methods[m] == FillMethod::Radial360 ? SpriteShape::Circle
                                                                                  : SpriteShape::Heart));
            fill->SetType(ImageType::Filled);
            fill->SetFillMethod(methods[m]);
            // The origin is read according to the fill method: RadialTop goes with the radial
            // fill, and the two linear methods use 0.
            fill->SetFillOrigin(methods[m] == FillMethod::Radial360 ? Image::RadialTop : 0);
            fill->SetFillAmount(amounts[a]);
            fill->SetColor(methods[m] == FillMethod::Radial360 ? kGreen : Color::Hex(0xE76F51));
            Label("FillAmount", canvas, {at.x + 85.f, at.y}, {80, 80},
                  fmt::format("{:.0f}%", amounts[a] * 100.f), 22);
        }
    }
}

// The lines cover Latin, Hangul, kana with kanji, and both simplified and traditional Chinese, so
// a gap in font coverage shows at a glance. Each is 50 tall on a step of 55.
void BuildTexts(Transform& canvas) {
    Label("TextsTitle", canvas, {30, -660}, {660, 40}, "Texts", 30);
    Text* en =
        Label("TextEnglish", canvas, {30, -700}, {660, 50}, "Run, dodge the horde, rescue survivors!", 30);
    en->SetShadow(Color(0, 0, 0, 0.6f), {2, -2});
    Text* ko = Label(kUiPageKorean, canvas, {30, -755}, {660, 50}, "좀비를 피해 생존자를 구하세요", 32);
    ko->SetOutline(Color::Hex(0x9B2226), 2);
    Label(kUiPageJapanese, canvas, {30, -810}, {660, 50}, "ゾンビから逃げて生存者を助けよう", 32)
        ->SetColor(kAccent);
    Label("TextChinese", canvas, {30, -865}, {660, 50}, "躲避僵尸，拯救幸存者 · 繁體中文", 28);
}

void BuildIcons(Transform& canvas) {
    RectTransform& view = Box("IconList", canvas, {0, 1}, {0, 1}, {30, -925}, {660, 80});
    view.gameObject().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.06f));
    // Clips the icons to the 660 wide view; without it the scrolled row would be drawn across the
    // page.
    view.gameObject().AddComponent<RectMask2D>();
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    RectTransform& content = Box("Content", view, {0, 0}, {0, 0.5f}, {0, 0}, {0, 0});
    // Anchored to the left edge over the full height, so the height follows the view while the
    // layout group fits the width. Ten icons would need 10 * 64 + 9 * 12 + 20 = 768, more than
    // 660, and so would scroll.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetSizeDelta({0, 0});
    auto* layout = content.gameObject().AddComponent<LayoutGroup>();
    layout->SetAxis(LayoutGroup::Axis::Horizontal);
    layout->SetSpacing(12);
    layout->SetPadding({10, 10, 0, 0});
    layout->SetAlignment(LayoutGroup::Alignment::Center);
    layout->SetFitContent(true);
    scroll->SetContent(&content);
    // Relies on the shapes being numbered from 0 to kShapeCount - 1 without gaps; a shape added
    // within that range appears here by itself.
    for (int i = 0; i < ShapeSprites::kShapeCount; ++i) {
        RectTransform& rt = Box("Icon", content, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
        auto* icon = rt.gameObject().AddComponent<Image>();
        icon->SetSprite(ShapeSprites::Get(static_cast<SpriteShape>(i)));
        icon->SetColor(static_cast<SpriteShape>(i) == SpriteShape::Coin ? Color::Hex(0xE9C46A)
                                                                        : Color::White());
        icon->SetType(static_cast<SpriteShape>(i) == SpriteShape::RoundedRect ? ImageType::Sliced
                                                                              : ImageType::Simple);
    }
}

void BuildJoystick(Transform& canvas, UiPageDirector& director) {
    // The pivot is the centre, at (160, 160) from the bottom left, so the ring covers 40 to 280
    // and the readout can start at 310.
    RectTransform& bg = Box(kUiPageJoystick, canvas, {0, 0}, {0.5f, 0.5f}, {160, 160}, {240, 240});
    auto* ring = bg.gameObject().AddComponent<Image>();
    ring->SetSprite(ShapeSprites::Get(SpriteShape::Ring));
    ring->SetColor(Color(1, 1, 1, 0.7f));
    RectTransform& knob = Box("Knob", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* knobImage = knob.gameObject().AddComponent<Image>();
    knobImage->SetSprite(ShapeSprites::Get(SpriteShape::Circle));
    knobImage->SetColor(kAccent);
    // A drag that starts on the knob has to reach the ring, which carries the joystick component.
    knobImage->SetRaycastTarget(false);
    director.joystick = Ref<VirtualJoystick>(bg.gameObject().AddComponent<VirtualJoystick>());
    RectTransform& readout = Box(kUiPageJoystickReadout, canvas, {0, 0}, {0, 0.5f}, {310, 160}, {390, 100});
    auto* t = readout.gameObject().AddComponent<Text>();
    t->SetFontSize(24);
    t->SetAlignment(TextAlignment::MiddleLeft);
    t->SetRaycastTarget(false);
    director.readout = Ref<Text>(t);
}

}  // namespace

void BuildUiPage(Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::Hex(0x10161E);
    Canvas* canvas = Canvas::Create("Canvas");
    Transform& root = canvas->transform();
    // Created before the other elements so that it lies behind them, and without raycasts so that
    // it takes no presses. Stretch replaces the zero size given here.
    RectTransform& background = Box("Background", root, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    background.Stretch();
    background.gameObject().AddComponent<Image>()->SetColor(kPanel);
    background.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Label("Title", root, {30, -20}, {660, 60}, "UI gallery", 44)->SetFontStyle(FontStyle::Bold);

    auto* director = canvas->gameObject().AddComponent<UiPageDirector>();
    BuildButtons(root, *director);
    BuildFills(root);
    BuildTexts(root);
    BuildIcons(root);
    BuildJoystick(root, *director);
}

}  // namespace engine::gallery
