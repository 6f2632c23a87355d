#include "game/content/ItemCaptionPanel.h"

#include "engine/core/GameObject.h"
#include "game/content/UiKit.h"
#include "game/ui/play/ItemCaption.h"

namespace game::content {

using engine::Color;
using ui::Layout;
namespace pal = ui::palette;

ItemCaption* BuildItemCaption(engine::Transform* canvas) {
    // Across the screen, 20 from each side: a landscape window gives the line room to stay at
    // its size rather than shrink to fit.
    engine::GameObject* root = ui::Node(
        canvas, "ItemCaption", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -420.f}, {-40.f, 64.f}});
    // Landscape: higher (clear of the joystick), left of the minimap's column.
    ui::Landscape(*root, Layout{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-105.f, -300.f}, {-250.f, 64.f}});
    engine::GameObject* box = ui::Node(&root->transform(), "Box", Layout::Fill());
    // Touches go through to the play (the joystick comes where a finger lands).
    ui::Panel(&box->transform(), "Back", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.62f))
        ->SetRaycastTarget(false);
    engine::ui::Text* text = ui::Label(&box->transform(), "Text", Layout::Fill(12.f), "", 30, pal::kText);
    text->SetOutline(Color(0.f, 0.f, 0.f, 0.8f), 2.f);
    auto* caption = root->AddComponent<ItemCaption>();
    caption->box = box;
    caption->txtCaption = text;
    box->SetActive(false);
    return caption;
}

}  // namespace game::content
