/*
 * Builds the fever button and the gauge ring that surrounds it as two separate objects. The button
 * is a registered template, while the ring is created directly on a canvas and returned to the
 * caller. Both take their place from the same centre offsets, in upright and landscape layouts,
 * which is what keeps them concentric without either knowing the other. Each builder ends with its
 * overlay or gauge hidden.
 */
#include "game/content/FeverHud.h"

#include "engine/core/Resources.h"
#include "game/actors/rescue/PointerKeepOut.h"
#include "game/content/UiKit.h"
#include "game/data/tables/TextIds.h"
#include "game/play/FeverGuage.h"
#include "game/ui/play/UIPlaySkillSlot.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::SpriteShape;
using ui::Layout;
namespace pal = ui::palette;

// Lower right, above the joystick's reach.
constexpr float kButtonSize = 168.f;
// Larger than the button by 46, so the ring's rect reaches 23 past it on each side.
constexpr float kRingSize = 214.f;
// Measured to the centre from the parent's lower right corner. The ring's half width is 107, so at
// -118 it ends 11 short of the right edge; a larger ring or a smaller offset soon crosses it.
const engine::Vector2 kCentreFromCorner{-118.f, 430.f};
// Landscape: lower, so the ring stays under the minimap.
const engine::Vector2 kLandscapeCentreFromCorner{-118.f, 200.f};

// The pivot is in the middle, so rects of different sizes given by this function share one centre.
Layout AtButton(float size) {
    return Layout{{1.f, 0.f}, {1.f, 0.f}, {0.5f, 0.5f}, kCentreFromCorner, {size, size}};
}

// The button's place, and in landscape its lower one.
void PlaceAtButton(GameObject& go, float size) {
    const Layout l = AtButton(size);
    ui::RectOf(go).SetLayout(l.anchorMin, l.anchorMax, l.pivot, l.position, l.size);
    ui::Landscape(go, Layout{l.anchorMin, l.anchorMax, l.pivot, kLandscapeCentreFromCorner, l.size});
}

// Turns off aspect keeping so that the shape fills its whole rect, and layers laid over each other
// line up by their rects alone.
engine::ui::Image* Disc(engine::Transform* parent, const char* name, const Layout& l, SpriteShape shape,
                        const Color& c) {
    engine::ui::Image* img = ui::Icon(parent, name, l, shape, c);
    img->SetPreserveAspect(false);
    return img;
}

// The root needs its RectTransform before PlaceAtButton can set a layout on it. The children are
// then made from back to front: ready ring, button face, lock, countdown. Reordering them changes
// what covers what.
void BuildSlot(GameObject& root) {
    root.SetTag("FEVERBUTTON");
    root.UseTransform<engine::ui::RectTransform>();
    PlaceAtButton(root, kButtonSize);
    // The dark disc takes every touch on the button, usable or not, so none reaches the joystick.
    auto* frame = root.AddComponent<engine::ui::Image>();
    frame->SetSprite(engine::ui::ShapeSprites::Get(SpriteShape::Circle));
    frame->SetColor(Color(0.06f, 0.07f, 0.08f, 0.85f));
    frame->SetRaycastTarget(true);
    auto* slot = root.AddComponent<UIPlaySkillSlot>();
    engine::Transform* t = &root.transform();

    engine::ui::Image* glow = Disc(t, "Ready", Layout::Fill(-22.f), SpriteShape::Ring, Color::Hex(0xffd23f));
    slot->goReady = &glow->gameObject();

    engine::ui::Image* face = Disc(t, "BtnSkill", Layout::Fill(10.f), SpriteShape::Circle, pal::kAccent);
    auto* button = face->gameObject().AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(face);
    // Space and gamepad A press it in a play; it never takes the menus' keyboard focus.
    button->SetKeyboardFocus(false);
    slot->btnSkill = button;
    slot->imgBtn = face;
    ui::Icon(&face->transform(), "Bolt", Layout::At(0.5f, 0.5f, 0.f, 14.f, 82.f, 82.f), SpriteShape::Bolt,
             pal::kText);
    engine::ui::Text* label =
        ui::Label(&face->transform(), "FeverText", Layout::Bottom(40.f, 18.f), "FEVER", 28, pal::kText);
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetOutline(Color(0.25f, 0.1f, 0.f, 0.9f), 2.f);
    ui::Localize(label, TextId::FEVER_BUTTON);
    slot->fevertxt = label;

    // Groups the shade and the padlock, so `goLock` switches both at once.
    GameObject* lock = ui::Node(t, "Lock", Layout::Fill(10.f));
    Disc(&lock->transform(), "Shade", Layout::Fill(), SpriteShape::Circle, Color(0.12f, 0.13f, 0.15f, 0.78f));
    ui::Icon(&lock->transform(), "Icon", Layout::At(0.5f, 0.5f, 0.f, 0.f, 70.f, 70.f), SpriteShape::Lock,
             pal::kMuted);
    slot->goLock = lock;

    // While visible, this disc lies over the button face and takes presses itself through its own
    // button, so they do not reach the skill button beneath. The "3" is just the starting text of
    // the count.
    engine::ui::Image* blocked =
        Disc(t, "Disable", Layout::Fill(6.f), SpriteShape::Circle, Color(0.62f, 0.08f, 0.1f, 0.92f));
    blocked->SetRaycastTarget(true);
    auto* disable = blocked->gameObject().AddComponent<engine::ui::Button>();
    disable->SetTargetGraphic(blocked);
    disable->SetKeyboardFocus(false);
    engine::ui::Text* count = ui::Label(&blocked->transform(), "Count", Layout::Fill(), "3", 84, pal::kText);
    count->SetFontStyle(engine::ui::FontStyle::Bold);
    slot->disableBtn = disable;
    slot->txtCount = count;
    blocked->gameObject().SetActive(false);
}

}  // namespace

// Uses the header's constant, so code that loads the button by that constant cannot drift from the
// registered name.
void RegisterFeverButtonTemplate() {
    engine::Resources::Register(kFeverButtonTemplate, BuildSlot);
}

// Node sets only the upright layout. PlaceAtButton sets it again and adds the landscape one, so
// the ring moves together with the button when the layout changes.
FeverGuage* BuildFeverGuage(engine::Transform* canvas) {
    GameObject* root = ui::Node(canvas, "FeverGuage", AtButton(kRingSize));
    PlaceAtButton(*root, kRingSize);
    root->AddComponent<PointerKeepOut>();
    auto* gauge = root->AddComponent<FeverGuage>();
    engine::ui::Image* back =
        Disc(&root->transform(), "Back", Layout::Fill(), SpriteShape::Ring, Color(0.05f, 0.06f, 0.07f, 0.7f));
    GameObject* time = ui::Node(&root->transform(), "GuageTime", Layout::Fill());
    engine::ui::Image* fill =
        Disc(&time->transform(), "Fill", Layout::Fill(), SpriteShape::Ring, Color::Hex(0x4fd8ff));
    // A radial fill draws the part of the ring given by the amount, starting at the top: 0 shows
    // nothing, 0.25 a quarter, 1 the full ring.
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Radial360);
    fill->SetFillOrigin(engine::ui::Image::RadialTop);
    fill->SetFillAmount(0.f);
    gauge->bgimg = back;
    gauge->GuageTimeImg = time;
    // This field and the next point to the same image, so a colour set through one also shows on
    // the fill driven through the other.
    gauge->fevertimeGuage = fill;
    gauge->feverChangableImg = fill;
    // Equals the colour the fill image was created with, so change the two together.
    gauge->fillColor = Color::Hex(0x4fd8ff);
    gauge->drainColor = Color::Hex(0xffb020);
    // Comes last, when all the gauge's image fields are set and available to it.
    gauge->HideFeverGuage();
    return gauge;
}

}  // namespace game::content
