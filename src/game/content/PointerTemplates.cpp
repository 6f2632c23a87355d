/*
 * Registers one UI template per row of a look table; its builder lays out an arrow and a badge
 * with a symbol, then adds the EnemyPointer component. A separate function puts the full-screen
 * layer with the pointer manager on a canvas.
 */
#include "game/content/PointerTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/actors/rescue/EnemyPointer.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/content/UiKit.h"
#include "game/core/GlobalDefines.h"

namespace game::content {
namespace {

using engine::Color;
using engine::ui::SpriteShape;
using ui::Layout;

struct PointerLook {
    std::string_view name;
    Color arrow;
    SpriteShape symbol;
    Color symbolColor;
};

// The arrow on the outer side, the icon badge on the inner side: the badge is the second image.
void BuildPointer(engine::GameObject& root, const PointerLook& look) {
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    rt->SetLayout({0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    // The arrow has to be created before the badge, since sibling order is what makes the badge
    // second. The two overlap: the arrow spans y from -3 to 63 and the badge from -53 to 13.
    engine::ui::Image* arrow =
        ui::Icon(&root.transform(), "Arrow", Layout::At(0.5f, 0.5f, 0.f, 30.f, 66.f, 66.f),
                 SpriteShape::Arrow, look.arrow);
    arrow->SetPreserveAspect(true);
    engine::ui::Image* badge =
        ui::Icon(&root.transform(), "Icon", Layout::At(0.5f, 0.5f, 0.f, -20.f, 66.f, 66.f),
                 SpriteShape::Circle, Color(0.08f, 0.09f, 0.1f, 0.85f));
    ui::Icon(&badge->transform(), "Symbol", Layout::Fill(13.f), look.symbol, look.symbolColor);
    root.AddComponent<EnemyPointer>();
}

const PointerLook kLooks[] = {
    {GlobalDefines::ZOMBIEBOSS_POINTER, Color::Hex(0xe53935), SpriteShape::Star, Color::Hex(0xff6f61)},
    {GlobalDefines::HUMAN_POINTER, Color::Hex(0xffc107), SpriteShape::Heart, Color::Hex(0xffd54f)},
    {GlobalDefines::EXIT_POINTER, Color::Hex(0x2ee66b), SpriteShape::Play, Color::Hex(0x7dffa6)},
};

}  // namespace

void RegisterPointerTemplates() {
    for (const PointerLook& look : kLooks) {
        // The builder keeps a reference to the row and runs later, which works because kLooks
        // lives as long as the program. A table local to this function would leave it dangling.
        engine::Resources::Register("UI/" + std::string(look.name),
                                    [&look](engine::GameObject& root) { BuildPointer(root, look); });
    }
}

void BuildPointerLayer(engine::Transform* canvas) {
    engine::GameObject* layer =
        ui::Node(canvas, std::string(GlobalDefines::ASSET_POINTERCONTROL), Layout::Fill());
    layer->AddComponent<TellEnemiesLocations>();
}

}  // namespace game::content
