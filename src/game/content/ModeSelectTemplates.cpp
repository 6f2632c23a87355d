#include "game/content/ModeSelectTemplates.h"

#include "engine/core/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/LobbyPanelKit.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/ModeConfirmMessage.h"
#include "game/ui/lobby/UIModeScrollList.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/lobby/UIModeUnit.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::SpriteShape;
using engine::ui::TextAlignment;
using ui::Layout;
namespace pal = ui::palette;

// The component goes on the dim layer and not on the window, so switching its own object on or off
// shows or hides the dim and the box together. BuildModal returns that layer inactive.
ModeConfirmMessage* BuildConfirm(Transform* parent) {
    Transform* w = nullptr;
    GameObject* layer = BuildModal(parent, "ModeConfirm", {560.f, 600.f}, &w);
    auto* box = layer->AddComponent<ModeConfirmMessage>();
    ui::Panel(w, "IconBack", Layout::At(0.5f, 1.f, 0.f, -150.f, 210.f, 210.f), Color(0.f, 0.f, 0.f, 0.25f),
              SpriteShape::Circle);
    // At 190 on a 210 circle with the same centre, the icon leaves a rim of 10 all round.
    box->imgMode = ui::Icon(w, "Icon", Layout::At(0.5f, 1.f, 0.f, -150.f, 190.f, 190.f), SpriteShape::Star,
                            Color::White());
    box->txtMessage =
        ui::Label(w, "ModeName", Layout::At(0.5f, 1.f, 0.f, -300.f, 500.f, 64.f), "", 48, pal::kAccent);
    box->txtMessage->SetFontStyle(engine::ui::FontStyle::Bold);
    // The reward row is three pieces side by side around the window's middle: the label ends at 0,
    // the coin spans 18 to 62 and the amount starts at 65. Aligning the label right and the amount
    // left keeps both texts against the coin.
    ui::Localize(ui::Label(w, "RewardLabel", Layout::At(0.5f, 1.f, -100.f, -360.f, 200.f, 50.f), "", 32,
                           pal::kMuted, TextAlignment::MiddleRight),
                 TextId::REWARD);
    ui::Icon(w, "Coin", Layout::At(0.5f, 1.f, 40.f, -360.f, 44.f, 44.f), SpriteShape::Coin, pal::kGold);
    box->txtReward = ui::Label(w, "Reward", Layout::At(0.5f, 1.f, 130.f, -360.f, 130.f, 50.f), "", 36,
                               pal::kGold, TextAlignment::MiddleLeft);
    box->txtQuestion =
        ui::Label(w, "Question", Layout::At(0.5f, 1.f, 0.f, -432.f, 520.f, 60.f), "", 32, pal::kText);
    // Play is on the right and Cancel on the left, each 220 wide and 125 off the middle, which
    // leaves 30 units between them.
    box->playButton = ui::LocalizedButton(w, "PlayBtn", Layout::At(0.5f, 0.f, 125.f, 80.f, 220.f, 92.f),
                                          TextId::PLAY, pal::kGood, 40);
    box->cancelButton = ui::LocalizedButton(w, "CancelBtn", Layout::At(0.5f, 0.f, -125.f, 80.f, 220.f, 92.f),
                                            TextId::CANCEL, Color(0.36f, 0.4f, 0.45f, 1.f), 36);
    return box;
}

void BuildModeSelect(GameObject& root) {
    auto* panel = root.AddComponent<UIModeSelect>();
    // A header height of 0 asks for no side column, so the landscape frame keeps its 680 width.
    LobbyFrame f = BuildLobbyFrame(root, "ModePanel", TextId::MODE_SELECT_TITLE, 0.f);
    // A wheel notch moves the list by one card.
    f.scrollView->GetComponent<engine::ui::ScrollRect>()->SetScrollSensitivity(176.f + kListSpacing);
    // The list starts 118 under the frame's top, where the gold display at 126 would overlap it.
    // The label's parent is hidden, not the label, so that the coin and background go too.
    f.gold->transform().parent()->gameObject().SetActive(false);
    auto* list = f.content->AddComponent<UIModeScrollList>();
    panel->modeScroll = list;
    AttachPanel(*panel, f);
    // Built after the frame so that it lies over it. The part list below must be set after
    // AttachPanel, which would otherwise replace it with the backdrop alone.
    panel->messagebox = BuildConfirm(&root.transform());
    // The confirmation comes last: the panel opens without it.
    panel->childobjs = {f.backdrop, &panel->messagebox->gameObject()};
}

// Lays a 620 by 176 card out from left to right: stripe, icon, then the name above the level and
// reward boxes. The wheel step in BuildModeSelect uses the same 176, so the two heights must
// change together.
void BuildModeUnit(GameObject& root) {
    engine::ui::Image* back = CardBack(root, {620.f, 176.f});
    back->SetRaycastTarget(true);
    auto* unit = root.AddComponent<UIModeUnit>();
    auto* button = root.AddComponent<engine::ui::Button>();
    // The background is the button's target graphic, so the whole card reacts to a press.
    button->SetTargetGraphic(back);
    unit->SelectButton = button;
    Transform* t = &root.transform();
    ui::Panel(t, "Stripe", Layout{{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {0.f, 0.f}, {12.f, -24.f}},
              pal::kAccent);
    unit->imgMode =
        ui::Icon(t, "Icon", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {26.f, 0.f}, {140.f, 140.f}},
                 SpriteShape::Star, Color::White());
    // The icon spans 26 to 166, so the name begins 20 units after it and ends 20 short of the
    // right edge.
    unit->txtModeName =
        ui::Label(t, "Name", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.f, 1.f}, {186.f, -20.f}, {-206.f, 60.f}}, "",
                  44, pal::kText, TextAlignment::MiddleLeft);
    unit->txtModeName->SetFontStyle(engine::ui::FontStyle::Bold);
    GameObject* level =
        ui::Node(t, "Level", Layout{{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {186.f, 22.f}, {200.f, 70.f}});
    ui::Panel(&level->transform(), "Back", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.3f));
    // Label and value split the box at 55 percent of its width, so they cannot run into each other
    // when the box is resized.
    ui::Localize(ui::Label(&level->transform(), "Label",
                           Layout{{0.f, 0.f}, {0.55f, 1.f}, {0.5f, 0.5f}, {6.f, 0.f}, {-8.f, 0.f}}, "", 26,
                           pal::kMuted, TextAlignment::MiddleRight),
                 TextId::LEVEL);
    unit->txtModeLevel = ui::Label(&level->transform(), "Value",
                                   Layout{{0.55f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-12.f, 0.f}},
                                   " ", 40, pal::kText, TextAlignment::MiddleCenter);
    GameObject* reward =
        ui::Node(t, "Reward", Layout{{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-24.f, 22.f}, {200.f, 70.f}});
    ui::Panel(&reward->transform(), "Back", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.3f));
    ui::Icon(&reward->transform(), "Coin",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {50.f, 50.f}}, SpriteShape::Coin,
             pal::kGold);
    // In the 200 wide box the amount spans 68 to 192, clear of the coin, which ends at 60.
    unit->txtReward = ui::Label(&reward->transform(), "Value",
                                Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {30.f, 0.f}, {-76.f, 0.f}}, " ",
                                38, pal::kGold, TextAlignment::MiddleRight);
    // Added last so that the dim covers everything else on the card. It starts hidden, so a card
    // looks unlocked until `lockMark` is switched on.
    GameObject* lock = ui::Node(t, "Locked", Layout::Fill());
    ui::Panel(&lock->transform(), "Dim", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.5f));
    ui::Icon(&lock->transform(), "Lock",
             Layout{{1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {-40.f, 10.f}, {90.f, 90.f}}, SpriteShape::Lock,
             pal::kText);
    ui::Localize(ui::Label(&lock->transform(), "Text",
                           Layout{{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-24.f, 14.f}, {200.f, 40.f}}, "", 28,
                           pal::kText),
                 TextId::LOCKED);
    lock->SetActive(false);
    unit->lockMark = lock;
}

}  // namespace

void RegisterModeSelectTemplates() {
    engine::Resources::Register("UI/UIModeSelect", BuildModeSelect);
    engine::Resources::Register("UI/UIModeUnit", BuildModeUnit);
}

}  // namespace game::content
