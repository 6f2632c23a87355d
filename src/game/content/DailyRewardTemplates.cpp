/*
 * Builds the daily reward panel and the row that shows one day's reward, and registers both
 * builders with Resources. The panel builder takes a common lobby frame, adds a countdown label
 * and keeps the texts it needs in two languages. The row builder lays out day, coin, amount and
 * claim button from left to right and stores the changeable parts in the row's component.
 */
#include "game/content/DailyRewardTemplates.h"

#include "engine/core/Resources.h"
#include "game/content/LobbyPanelKit.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/UIDailyRewardScrollList.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UIDailyRewardUnit.h"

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
using TextType = UIDailyRewardSelect::DailyRewardTextType;

// Looks up both languages at once and keeps the id beside the strings, so an entry can be found by
// its type and still be traced to its table row.
UIDailyRewardSelect::TextInfo Texts(TextType type, int textId) {
    return {type, TextIn(GD::LANGUAGE::English, textId), TextIn(GD::LANGUAGE::Japanese, textId), textId};
}

// The frame gets 0 where the character select passes a title id. The title label is kept on the
// panel instead, and its wording goes into `localTexts`.
void BuildDailyRewardSelect(GameObject& root) {
    auto* panel = root.AddComponent<UIDailyRewardSelect>();
    LobbyFrame f = BuildLobbyFrame(root, "DailyRewardPanel", 0, 76.f);
    auto* list = f.content->AddComponent<UIDailyRewardScrollList>();
    panel->dailyRewardScroll = list;
    AttachPanel(*panel, f);
    panel->title = f.title;
    panel->totalUserCoin = f.gold;
    // Belongs to the frame rather than the scroll content, so it does not scroll with the rows.
    // The layout given here is the upright one, and the Landscape call supplies the other.
    panel->timeLeft = ui::Label(&f.frame->transform(), "TimeLeft",
                                Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {28.f, -126.f}, {380.f, 58.f}}, "",
                                30, pal::kText, TextAlignment::MiddleLeft);
    ui::Landscape(panel->timeLeft.get(), SideColumn(200.f, 110.f));
    panel->localTexts = {Texts(TextType::Title, TextId::DAILY_REWARD_TITLE),
                         Texts(TextType::CheckBackIn, TextId::CHECK_BACK_IN)};
}

// The 620 width is nearly used up: day 12 to 162, coin 190 to 252, amount 262 to 386, button 388
// to 602. Widening the amount or the button by more than 2 makes them overlap.
void BuildDailyUnit(GameObject& root) {
    CardBack(root, {620.f, 118.f});
    auto* unit = root.AddComponent<UIDailyRewardUnit>();
    Transform* t = &root.transform();
    ui::Panel(t, "DayBack", Layout{{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {12.f, 0.f}, {150.f, -24.f}},
              Color(0.95f, 0.55f, 0.16f, 0.9f));
    unit->txtDay =
        ui::Label(t, "Day", Layout{{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {12.f, 0.f}, {150.f, -24.f}}, "", 38,
                  pal::kText);
    unit->txtDay->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Icon(t, "Coin", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {190.f, 0.f}, {62.f, 62.f}},
             SpriteShape::Coin, pal::kGold);
    unit->txtReward =
        ui::Label(t, "Reward", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {262.f, 0.f}, {124.f, 64.f}}, "",
                  40, pal::kGold, TextAlignment::MiddleLeft);
    unit->SelectButton = ui::MakeButton(
        t, "ClaimBtn", Layout{{1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {-18.f, 0.f}, {214.f, 76.f}}, "",
        pal::kGood, 32);
    unit->txtState = ui::ButtonLabel(*unit->SelectButton);
    unit->txtState->SetResizeTextForBestFit(true);  // the longest label shrinks to its button
    unit->txtState->SetResizeTextMaxSize(32);
    unit->txtState->SetResizeTextMinSize(20);
    // The claimed mark sits in the button, before its label, so the two never cross.
    ui::RectOf(unit->txtState->gameObject())
        .SetLayout({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {18.f, 0.f}, {-44.f, -8.f});
    unit->Checkimg = ui::Icon(&unit->SelectButton->transform(), "Check",
                              Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {8.f, 0.f}, {40.f, 40.f}},
                              SpriteShape::Check, Color::White());
    // Switches off the image component, not its object, so showing the mark takes SetEnabled(true)
    // and SetActive would have no visible effect.
    unit->Checkimg->SetEnabled(false);
}

}  // namespace

// Stores the builders under their names, so it must run before the panel or a row is requested.
void RegisterDailyRewardTemplates() {
    engine::Resources::Register("UI/UIDailyRewardSelect", BuildDailyRewardSelect);
    engine::Resources::Register("UI/UIDailyUnit", BuildDailyUnit);
}

}  // namespace game::content
