#include "game/content/BossLifePanel.h"

#include "engine/core/GameObject.h"
#include "game/content/UiKit.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/play/BossLifeInfo.h"

namespace game::content {

using engine::Color;
using engine::ui::SpriteShape;
using ui::Layout;
namespace pal = ui::palette;

BossLifeInfo* BuildBossLifeInfo(engine::Transform* canvas) {
    engine::GameObject* root = ui::Node(
        canvas, "BossLifeInfo", Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 0.5f}, {84.f, -196.f}, {320.f, 52.f}});
    // Left of the minimap, under the top bar.
    engine::Transform* t = &root->transform();
    engine::GameObject* total = ui::Node(t, "Total", Layout::Fill());
    ui::Panel(&total->transform(), "Back", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.6f),
              SpriteShape::RoundedRect);
    engine::ui::Image* fill =
        ui::Panel(&total->transform(), "Gauge", Layout::Fill(4.f), pal::kBad, SpriteShape::RoundedRect);
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill->SetFillAmount(1.f);
    engine::ui::Text* hp = ui::Label(&total->transform(), "Hp", Layout::Fill(), "", 32, pal::kText);
    hp->SetOutline(Color(0.f, 0.f, 0.f, 0.8f), 2.f);
    ui::Icon(t, "Skull", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {1.f, 0.5f}, {-8.f, 0.f}, {52.f, 52.f}},
             SpriteShape::Star, pal::kAccent);
    engine::ui::Text* left =
        ui::Label(t, "LeftGoal", Layout{{1.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {90.f, 52.f}}, "",
                  34, pal::kAccent, engine::ui::TextAlignment::MiddleLeft);
    left->SetOutline(Color(0.f, 0.f, 0.f, 0.8f), 2.f);
    // What the count beside the bar is: under the bar, ending under the count (the minimap
    // leaves no room beside it).
    engine::ui::Text* leftCaption = ui::Label(
        t, "LeftGoalCaption", Layout{{1.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {86.f, -4.f}, {300.f, 34.f}}, "",
        26, pal::kAccent, engine::ui::TextAlignment::MiddleRight);
    leftCaption->SetOutline(Color(0.f, 0.f, 0.f, 0.8f), 2.f);
    ui::Localize(leftCaption, TextId::BOSSES_LEFT);
    // Added last: it takes the pieces above as its own when it first shows.
    auto* info = root->AddComponent<BossLifeInfo>();
    info->bosshpTotalObj = total;
    info->bosshpGuageImg = fill;
    info->txthp = hp;
    info->txtleftgoal = left;
    return info;
}

}  // namespace game::content
