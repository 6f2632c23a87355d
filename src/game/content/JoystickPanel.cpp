/*
 * Builds the play screen's stick as a tree of UI objects and then ties their components together.
 * A touch lands on a clear area whose JoystickSpawn holds the VirtualJoystick, and the ring and
 * knob drawn above that area let touches through to it. PlayJoystick, JoystickSpawn and
 * DesktopControls all point at the same VirtualJoystick, so there is one stick however it is
 * moved. The knob's sprite is looked up by path, so the sprites should be registered before the
 * panel is built.
 */
#include "game/content/JoystickPanel.h"

#include "game/actors/rescue/PointerKeepOut.h"

#include "engine/ui/ShapeSprites.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/actors/player/DesktopControls.h"
#include "game/actors/player/JoystickFever.h"
#include "game/actors/player/JoystickSpawn.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/content/UiKit.h"
#include "game/ui/play/UIPlayManager.h"

namespace game::content {
namespace {

using engine::Color;
using engine::ui::ShapeSprites;
using engine::ui::SpriteShape;
using ui::Layout;

constexpr float kBackSize = 250.f;
constexpr float kKnobSize = 112.f;

}  // namespace

void RegisterJoystickSprites() {
    engine::ui::SpriteStore::Register(JoystickFever::kNormalSprite,
                                      [] { return ShapeSprites::Get(SpriteShape::Circle); });
    // The fever button is the one sign that fever is ready: the knob stays a plain knob.
    engine::ui::SpriteStore::Register(JoystickFever::kFeverSprite,
                                      [] { return ShapeSprites::Get(SpriteShape::Circle); });
    // Sprites are found by path, so this one needs its own entry although it draws the same circle
    // as the other two.
    engine::ui::SpriteStore::Register(JoystickFever::kFeverSpriteJapanese,
                                      [] { return ShapeSprites::Get(SpriteShape::Circle); });
}

void BuildJoystickPanel(engine::Transform* canvas, UIPlayManager& uiManager) {
    engine::GameObject* holder = ui::Node(canvas, "PlayJoystick", Layout::Fill());
    auto* play = holder->AddComponent<PlayJoystick>();
    engine::Transform* h = &holder->transform();

    // The touch area: clear, but it takes the finger anywhere on the lower part of the screen.
    engine::ui::Image* area =
        ui::Panel(h, "TouchArea", Layout{{0.f, 0.f}, {1.f, 0.42f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 0.f}},
                  Color::Clear(), SpriteShape::RoundedRect);
    // Without the rounded sprite and its slicing the area is a plain rectangle, so its corners
    // belong to it too.
    area->SetSprite(nullptr);
    area->SetType(engine::ui::ImageType::Simple);
    area->SetRaycastTarget(true);
    auto* spawn = area->gameObject().AddComponent<JoystickSpawn>();

    engine::GameObject* panel =
        ui::Node(h, "JoystickPanel", Layout::At(0.5f, 0.f, 0.f, 230.f, kBackSize, kBackSize));
    engine::Transform* p = &panel->transform();
    engine::ui::Image* back =
        ui::Icon(p, "Back", Layout::Fill(), SpriteShape::Ring, Color(1.f, 1.f, 1.f, 0.55f));
    // The ring and knob are built after the touch area and so lie over it. If either took
    // raycasts, a finger put down on the stick would not reach JoystickSpawn.
    back->SetRaycastTarget(false);
    back->gameObject().AddComponent<PointerKeepOut>();
    engine::ui::Image* knob =
        ui::Icon(&back->transform(), "Knob", Layout::At(0.5f, 0.5f, 0.f, 0.f, kKnobSize, kKnobSize),
                 SpriteShape::Circle, Color(1.f, 1.f, 1.f, 0.85f));
    knob->SetSprite(engine::ui::SpriteStore::LoadSprite(JoystickFever::kNormalSprite));
    knob->SetRaycastTarget(false);
    auto* joystick = back->gameObject().AddComponent<engine::ui::VirtualJoystick>();
    joystick->SetBackground(back);
    joystick->SetKnob(knob);
    joystick->SetKnobRange(0.62f);

    // JoystickFever sits on the panel, not on the knob it changes, so it has to be given the knob.
    auto* fever = panel->AddComponent<JoystickFever>();
    fever->knob = knob;

    play->virtualJoystick = joystick;
    play->joystickPanelTr = p;
    play->fever = fever;
    spawn->virtualJoystick = joystick;
    spawn->joystickImg = knob;
    spawn->backimg = back;
    spawn->fever = fever;
    holder->AddComponent<DesktopControls>()->joystick = joystick;
    uiManager.joystickSpawn = spawn;
}

}  // namespace game::content
