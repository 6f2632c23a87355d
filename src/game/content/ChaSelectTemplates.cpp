/*
 * Builds the character select's lobby panel, its purchase dialog and the card shown for one
 * character, all as object trees made in code. Each builder adds a component, creates the widgets
 * under it and stores pointers to them in the component's fields, so that component can fill in
 * texts and pictures without searching the tree. Many labels therefore start empty. The two
 * builders are handed to Resources under template names, and the dialog is created along with the
 * panel. Both purchase buttons of a card come from one shared helper.
 */
#include "game/content/ChaSelectTemplates.h"

#include "engine/core/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/LobbyPanelKit.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/ChaConfirmMessage.h"
#include "game/ui/lobby/UIChaScrollList.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIChaUnit.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::SpriteShape;
using engine::ui::TextAlignment;
using GD = GlobalDefines;
using ui::Layout;
namespace pal = ui::palette;

const Color kBuy = Color(0.86f, 0.62f, 0.12f, 1.f);
const Color kVideo = Color(0.28f, 0.45f, 0.85f, 1.f);
// Feeds both the wheel step and the card height: BuildChaUnit subtracts kListSpacing again and
// gets 322, so a changed card height belongs here and the scroll step follows.
constexpr float kChaCardPitch = 322.f + kListSpacing;  // a card and the gap below it

// BuildModal returns the layer and hands back the window through `w`. The component goes on the
// layer, while the widgets go into the window. The two buttons have centres 260 apart and are 230
// wide, which leaves 30 between them.
ChaConfirmMessage* BuildConfirm(Transform* parent) {
    Transform* w = nullptr;
    GameObject* layer = BuildModal(parent, "ChaConfirm", {580.f, 640.f}, &w);
    auto* box = layer->AddComponent<ChaConfirmMessage>();
    ui::Panel(w, "PictureBack", Layout::At(0.5f, 1.f, 0.f, -150.f, 300.f, 230.f),
              Color(0.55f, 0.7f, 0.78f, 1.f));
    box->imgCha = ui::Icon(w, "Picture", Layout::At(0.5f, 1.f, 0.f, -150.f, 280.f, 218.f), SpriteShape::Star,
                           Color::White());
    box->txtName =
        ui::Label(w, "Name", Layout::At(0.5f, 1.f, 0.f, -300.f, 500.f, 60.f), "", 46, pal::kAccent);
    box->txtName->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Localize(
        ui::Label(w, "Question", Layout::At(0.5f, 1.f, 0.f, -362.f, 520.f, 50.f), "", 32, pal::kText),
        TextId::BUY_CONFIRM);
    box->txtPrice = GoldDisplay(w, Layout::At(0.5f, 1.f, 0.f, -432.f, 240.f, 62.f), 40);
    box->buyButton =
        ui::MakeButton(w, "BuyBtn", Layout::At(0.5f, 0.f, 130.f, 78.f, 230.f, 92.f), "", pal::kGood, 40);
    box->txtBuy = ui::ButtonLabel(*box->buyButton);
    box->cancelButton = ui::MakeButton(w, "CancelBtn", Layout::At(0.5f, 0.f, -130.f, 78.f, 230.f, 92.f), "",
                                       Color(0.36f, 0.4f, 0.45f, 1.f), 36);
    box->txtCancel = ui::ButtonLabel(*box->cancelButton);
    // Both languages are looked up while building, English first and Japanese second, and stored
    // on the component. The question above is instead tied to its text id through Localize.
    box->localBuy = {TextIn(GD::LANGUAGE::English, TextId::BUY), TextIn(GD::LANGUAGE::Japanese, TextId::BUY)};
    box->localCancel = {TextIn(GD::LANGUAGE::English, TextId::CANCEL),
                        TextIn(GD::LANGUAGE::Japanese, TextId::CANCEL)};
    return box;
}

// The list component sits on the scroll view's content object, whose children are the things that
// scroll. The dialog is built on the root instead, so it stays put while the cards move.
void BuildChaSelect(GameObject& root) {
    auto* panel = root.AddComponent<UIChaSelect>();
    LobbyFrame f = BuildLobbyFrame(root, "ChaPanel", TextId::CHARACTERS, 76.f);
    // A wheel notch moves the list by about one card.
    f.scrollView->GetComponent<engine::ui::ScrollRect>()->SetScrollSensitivity(kChaCardPitch);
    auto* list = f.content->AddComponent<UIChaScrollList>();
    panel->chaScroll = list;
    AttachPanel(*panel, f);
    panel->txttotalCoin = f.gold;
    panel->messagebox = BuildConfirm(&root.transform());
}

// Places a 176 by 74 button from the card's bottom right corner, `x` being the offset of its right
// edge, so negative values move it inwards. With -18 it covers -194 to -18 and with -204 it covers
// -380 to -204, leaving a gap of 10. The label comes back through `label`, which must not be null.
engine::ui::Button* CardButton(Transform* t, const char* name, float x, const Color& c, SpriteShape icon,
                               engine::ui::Text** label) {
    engine::ui::Button* b = ui::MakeButton(
        t, name, Layout{{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {x, 18.f}, {176.f, 74.f}}, "", c, 32);
    ui::Icon(&b->transform(), "Icon",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {46.f, 46.f}}, icon,
             icon == SpriteShape::Coin ? pal::kGold : pal::kText);
    engine::ui::Text* text = ui::ButtonLabel(*b);
    // Keeps the text off the icon, which covers 10 to 56 from the button's left edge. The label is
    // 176 - 70 = 106 wide and its centre moves 26 to the right, to 114, so it covers 61 to 167.
    ui::RectOf(text->gameObject())
        .SetLayout({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {26.f, 0.f}, {-70.f, -8.f});
    *label = text;
    return b;
}

void BuildChaUnit(GameObject& root) {
    CardBack(root, {628.f, kChaCardPitch - kListSpacing});
    auto* unit = root.AddComponent<UIChaUnit>();
    Transform* t = &root.transform();
    GameObject* picture =
        ui::Node(t, "Picture", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {18.f, 0.f}, {250.f, 284.f}});
    Transform* p = &picture->transform();
    ui::Panel(p, "Sky", Layout::Fill(), Color(0.55f, 0.72f, 0.8f, 1.f));
    ui::Panel(p, "Road", Layout::Bottom(70.f), Color(0.36f, 0.38f, 0.4f, 1.f));
    // The width follows the picture, 250 - 12 = 238. The pivot is at the bottom, so the lower edge
    // stands 30 above the picture's base, within the road strip of 70.
    unit->imgCha =
        ui::Icon(p, "Vehicle", Layout{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {-12.f, 190.f}},
                 SpriteShape::Star, Color::White());
    // One parent for the shade and the padlock, so switching `lockMark` shows or hides both
    // together. It is left active here.
    GameObject* lock = ui::Node(p, "Locked", Layout::Fill());
    ui::Panel(&lock->transform(), "Dim", Layout::Fill(), Color(0.03f, 0.04f, 0.06f, 0.35f));
    ui::Icon(&lock->transform(), "Lock",
             Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-10.f, -10.f}, {58.f, 58.f}}, SpriteShape::Lock,
             pal::kText);
    // The lock says it; a word over the picture would hide the car.
    unit->lockMark = lock;

    // Hangs from the card's top left corner, and the positive y offset lifts it 8 above the top
    // edge. Inside, the check covers 8 to 48 and the text 50 to 194 of the 200 width.
    engine::ui::Image* marker = ui::Panel(
        t, "Chosen", Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {6.f, 8.f}, {200.f, 52.f}}, pal::kGood);
    ui::Icon(&marker->transform(), "Check",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {8.f, 0.f}, {40.f, 40.f}}, SpriteShape::Check,
             pal::kText);
    ui::Localize(ui::Label(&marker->transform(), "Text",
                           Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {22.f, 0.f}, {-56.f, 0.f}}, "", 28,
                           pal::kText),
                 TextId::SELECTED);
    unit->selectImg = marker;
    // Starts inactive, as the gold warning below does, so a new card shows neither until it is
    // switched on.
    marker->gameObject().SetActive(false);

    // The picture ends at 18 + 250 = 268, so the text column starts 16 after it. Its labels
    // stretch with the card and subtract this margin plus 20 on the right: 628 - 284 - 20 = 324
    // wide.
    const float left = 284.f;
    unit->txtplayerName =
        ui::Label(t, "Name", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.f, 1.f}, {left, -16.f}, {-left - 20.f, 56.f}},
                  "", 42, pal::kText, TextAlignment::MiddleLeft);
    unit->txtplayerName->SetFontStyle(engine::ui::FontStyle::Bold);
    unit->txtplayerDescribe = ui::Label(
        t, "Describe", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.f, 1.f}, {left, -74.f}, {-left - 20.f, 66.f}}, "",
        24, pal::kMuted, TextAlignment::UpperLeft);
    unit->txtplayerAbility = ui::Label(
        t, "Ability", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.f, 1.f}, {left, -146.f}, {-left - 20.f, 64.f}}, "",
        24, pal::kAccent, TextAlignment::UpperLeft);

    // Shares the bottom right corner with the buy button and is wide enough, at 220, to reach over
    // the video button too. Only this one or that pair can sensibly be visible, and the choice is
    // not made in this builder.
    unit->selectButton = ui::MakeButton(
        t, "SelectBtn", Layout{{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-18.f, 18.f}, {220.f, 74.f}}, "",
        pal::kGood, 34);
    unit->txtSelect = ui::ButtonLabel(*unit->selectButton);
    unit->localSelect = {TextIn(GD::LANGUAGE::English, TextId::SELECT),
                         TextIn(GD::LANGUAGE::Japanese, TextId::SELECT)};
    // CardButton writes the label through a plain pointer, so a local receives it before the field
    // is assigned.
    engine::ui::Text* price = nullptr;
    unit->buyButton = CardButton(t, "BuyBtn", -18.f, kBuy, SpriteShape::Coin, &price);
    unit->txtCharPrice = price;
    unit->txtNoGold =
        ui::Label(t, "NoGold", Layout{{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}, {-22.f, 94.f}, {330.f, 26.f}}, "",
                  22, pal::kBad, TextAlignment::MiddleRight);
    ui::Localize(unit->txtNoGold.get(), TextId::NOT_ENOUGH_GOLD);
    unit->txtNoGold->gameObject().SetActive(false);
    engine::ui::Text* videos = nullptr;
    unit->adButton = CardButton(t, "AdBtn", -204.f, kVideo, SpriteShape::Play, &videos);
    unit->txtADCount = videos;
}

}  // namespace

// Passes the builder functions without calling them. This has to run before either template is
// requested by name.
void RegisterChaSelectTemplates() {
    engine::Resources::Register("UI/UIChaSelect", BuildChaSelect);
    engine::Resources::Register("UI/UIChaUnit", BuildChaUnit);
}

}  // namespace game::content
