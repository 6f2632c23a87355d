/*
 * Builds the play screen's canvas, the title canvas and the loading, fader and tutorial templates
 * entirely in code. Each Build function creates objects, stores them in the fields of one menu
 * component and returns that component, and BuildPlayCanvas collects them all in UIPlayManager.
 * Sibling order is drawing order, so the sequence of calls decides what covers what and which
 * object gets a press first. Menus that a play opens later start inactive. Where a second,
 * landscape layout is given, it is attached to the same object, so no menu is built twice.
 * RegisterUiTemplates supplies the templates and pictures that are looked up by name and belongs
 * before their first use.
 */
#include "game/content/PlayCanvas.h"

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/actors/rescue/PointerKeepOut.h"
#include "game/content/BossLifePanel.h"
#include "game/content/BossTemplates.h"
#include "game/content/FeverHud.h"
#include "game/content/ItemCaptionPanel.h"
#include "game/content/JoystickPanel.h"
#include "game/content/PointerTemplates.h"
#include "game/content/QuitConfirmTemplate.h"
#include "game/content/SaveNotice.h"
#include "game/content/SettingPanels.h"
#include "game/content/TutorialPictures.h"
#include "game/content/UiKit.h"
#include "game/core/Fader.h"
#include "game/core/GlobalData.h"
#include "game/data/tables/LocalizedStaticText.h"
#include "game/data/tables/TextIds.h"
#include "game/play/FeverGuage.h"
#include "game/ui/lobby/QuitConfirmMessage.h"
#include "game/ui/play/BossLifeInfo.h"
#include "game/ui/play/ItemCaption.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIFinishMenu.h"
#include "game/ui/play/UILoading.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/VideoFailPanel.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::SpriteShape;
using engine::ui::TextAlignment;
using ui::Layout;
namespace pal = ui::palette;

using ui::Localize;
using ui::LocalizedButton;

// Returns the label so that callers can swap the English name for the Japanese one and keep the
// same bold, outlined style.
engine::ui::Text* Title(Transform* parent, const Layout& l, int size) {
    engine::ui::Text* t = ui::Label(parent, "Title", l, "HORDE RUNNER", size, pal::kAccent);
    t->SetFontStyle(engine::ui::FontStyle::Bold);
    t->SetOutline(Color(0.1f, 0.05f, 0.02f, 0.9f), 3.f);
    return t;
}

// Landscape places: a column along the left edge and one along the right (centred on `y` from
// the middle of the canvas's height), the two clear of each other in the narrowest landscape
// canvas (1024 units).
constexpr float kEdge = 24.f;
constexpr float kRightColumnWidth = 330.f;
// On a canvas 1024 wide the left column spans 24 to 664 and the right one 670 to 1000. Only 6
// units lie between them, so widening either one makes them overlap there.
constexpr float kLeftColumnWidth = 640.f;
// The pivot is the item's centre and x is always 344, the middle of the column, so items of
// different widths line up on one axis.
Layout LeftColumn(float y, float w, float h) {
    return Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.5f, 0.5f}, {kEdge + kLeftColumnWidth * 0.5f, y}, {w, h}};
}
// Items hang from the right edge and share one width, so only height and `y` are left to choose.
Layout RightColumn(float y, float h) {
    return Layout{{1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {-kEdge, y}, {kRightColumnWidth, h}};
}

// Creates the bar at the top of the play: stage and lives at the left, score and goal in the
// middle, gold and pause at the right. Numbers start at 0 or blank for TopMenu to update.
TopMenu* BuildTopMenu(Transform* canvas) {
    GameObject* root = ui::Node(canvas, "TopMenu", Layout::Fill());
    auto* menu = root->AddComponent<TopMenu>();
    Transform* t = &root->transform();
    ui::Panel(t, "Bar", Layout::Top(150.f), Color(0.05f, 0.06f, 0.07f, 0.62f), SpriteShape::RoundedRect);
    menu->stageInfo =
        ui::Label(t, "Stage", Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {24.f, -16.f}, {260.f, 50.f}}, "",
                  34, pal::kText, TextAlignment::MiddleLeft);
    menu->txtScore =
        ui::Label(t, "Score", Layout::At(0.5f, 1.f, 0.f, -42.f, 260.f, 60.f), "0", 46, pal::kText);

    // The offset of 110 leaves room for the pause button, which takes 16 to 92 from the right
    // edge, with 18 units to spare.
    GameObject* goldObj =
        ui::Node(t, "Gold", Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-110.f, -16.f}, {200.f, 50.f}});
    menu->goldObj = goldObj;
    menu->goldimg = ui::Icon(&goldObj->transform(), "Coin",
                             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {44.f, 44.f}},
                             SpriteShape::Coin, pal::kGold);
    menu->gold = ui::Label(&goldObj->transform(), "Amount",
                           Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {28.f, 0.f}, {-56.f, 0.f}}, "0", 34,
                           pal::kGold, TextAlignment::MiddleLeft);

    GameObject* goal = ui::Node(t, "Goal", Layout::At(0.5f, 1.f, 60.f, -112.f, 380.f, 44.f));
    menu->goalTotalObj = goal;
    ui::Panel(&goal->transform(), "GaugeBack", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.45f));
    // The fill lies 3 units inside its background. It has to be of the Filled type for the fill
    // amount to cut it, and it starts at 0 so that no progress shows before the first update.
    engine::ui::Image* fill =
        ui::Panel(&goal->transform(), "Gauge", Layout::Fill(3.f), pal::kGood, SpriteShape::RoundedRect);
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    menu->goalGuageImg = fill;
    // With its pivot on its right side, the icon sits outside the gauge, 8 units to the left of
    // it.
    menu->goalIcon = ui::Icon(&goal->transform(), "Icon",
                              Layout{{0.f, 0.5f}, {0.f, 0.5f}, {1.f, 0.5f}, {-8.f, 0.f}, {40.f, 40.f}},
                              SpriteShape::Star, pal::kText);
    menu->txtMissionProcess = ui::Label(&goal->transform(), "Mission", Layout::Fill(), "", 30, pal::kText);

    GameObject* lives =
        ui::Node(t, "Lives", Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {24.f, -76.f}, {160.f, 48.f}});
    // Hearts stand 52 apart and are 44 wide, so the third ends at 148 in the 160 wide group. They
    // are stored from left to right, so the index in `lifes` is the place on screen.
    for (int i = 0; i < 3; ++i) {
        engine::ui::Image* heart =
            ui::Icon(&lives->transform(), "Life" + std::to_string(i),
                     Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {i * 52.f, 0.f}, {44.f, 44.f}},
                     SpriteShape::Heart, pal::kBad);
        menu->lifes.emplace_back(&heart->gameObject());
    }
    engine::ui::Button* pause =
        ui::MakeButton(t, "Pause", Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-16.f, -16.f}, {76.f, 76.f}},
                       "", Color(0.2f, 0.23f, 0.26f, 0.9f));
    ui::Icon(&pause->transform(), "Icon", Layout::Fill(16.f), SpriteShape::Pause, pal::kText);
    // In a play the keys steer and press fever; Escape pauses.
    pause->SetKeyboardFocus(false);
    // The button keeps this callback and nothing here unsubscribes it, so it captures a Ref and
    // tests it before the call instead of using the raw pointer.
    engine::Ref<TopMenu> menuRef(menu);
    pause->onClick.Subscribe([menuRef] {
        if (menuRef) {
            menuRef->OpenPauseSettingMenu();
        }
    });
    menu->_pauseObj = &pause->gameObject();
    menu->txtItemtime =
        ui::Label(t, "ItemTime", Layout::At(0.5f, 1.f, 0.f, -180.f, 200.f, 60.f), "", 48, pal::kAccent);
    return menu;
}

// One menu serves two forms, home and finish. Buttons of both forms are created here, some in the
// same place, and the finish form's own start hidden. The mode button exists twice, once for each
// form, while the character button is shared.
StartMenu* BuildStartMenu(Transform* canvas) {
    GameObject* root = ui::Node(canvas, "StartMenu", Layout::Fill());
    auto* menu = root->AddComponent<StartMenu>();
    Transform* t = &root->transform();
    GameObject* title = ui::Node(t, "TitleGroup", Layout::At(0.5f, 1.f, 0.f, -260.f, 660.f, 240.f));
    // Landscape: the title and the stage on the left, the buttons in a column on the right.
    ui::Landscape(*title, LeftColumn(170.f, kLeftColumnWidth, 220.f));
    menu->goTitle = title;
    engine::ui::Image* badge =
        ui::Panel(&title->transform(), "TitleImg", Layout::Fill(), Color(0.08f, 0.09f, 0.1f, 0.75f));
    menu->titleImg = badge;
    Title(&badge->transform(), Layout::Fill(12.f), 92);
    ui::Localize(ui::Label(&badge->transform(), "Tagline", Layout::Bottom(50.f, 14.f), "", 26, pal::kMuted),
                 TextId::TAGLINE);
    // Lies exactly over the English badge and starts hidden. StartMenu gets both; showing them
    // together would print one title over the other. Its words are written here and not localized,
    // since this badge is in one language only.
    engine::ui::Image* badgeJp =
        ui::Panel(&title->transform(), "TitleJapaneseImg", Layout::Fill(), Color(0.08f, 0.09f, 0.1f, 0.75f));
    menu->titleJapaneseImg = badgeJp;
    Title(&badgeJp->transform(), Layout::Fill(12.f), 84)->SetText("ホードランナー");
    ui::Label(&badgeJp->transform(), "Tagline", Layout::Bottom(50.f, 14.f), "走れ・かわせ・救え", 26,
              pal::kMuted);
    badgeJp->gameObject().SetActive(false);

    GameObject* goldObj =
        ui::Node(t, "Gold", Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-24.f, -24.f}, {220.f, 56.f}});
    ui::Panel(&goldObj->transform(), "Back", Layout::Fill(), pal::kPanel);
    ui::Icon(&goldObj->transform(), "Coin",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {8.f, 0.f}, {42.f, 42.f}}, SpriteShape::Coin,
             pal::kGold);
    menu->gold = ui::Label(&goldObj->transform(), "Amount",
                           Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {26.f, 0.f}, {-70.f, 0.f}}, "0", 34,
                           pal::kGold, TextAlignment::MiddleRight);

    menu->stagetext =
        ui::Label(t, "StageText", Layout::At(0.5f, 0.5f, 0.f, 150.f, 600.f, 56.f), "", 38, pal::kText);
    ui::Landscape(menu->stagetext.get(), LeftColumn(-10.f, 600.f, 56.f));
    GameObject* bar = ui::Node(t, "StageInfo", Layout::At(0.5f, 0.5f, 0.f, 90.f, 520.f, 26.f));
    ui::Landscape(*bar, LeftColumn(-70.f, 520.f, 26.f));
    menu->stageInfo = bar;
    ui::Panel(&bar->transform(), "Back", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.5f));
    engine::ui::Image* gauge = ui::Panel(&bar->transform(), "Fill", Layout::Fill(3.f), pal::kAccent);
    gauge->SetType(engine::ui::ImageType::Filled);
    gauge->SetFillMethod(engine::ui::FillMethod::Horizontal);
    menu->stageguage = gauge;
    // Centred on the bar's left end at x 0. StartMenu gets its rectangle as `iconpos`, so changing
    // the x position moves the star along the bar.
    engine::ui::Image* marker = ui::Icon(
        &bar->transform(), "Marker", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {46.f, 46.f}},
        SpriteShape::Star, pal::kGold);
    menu->iconpos = &ui::RectOf(marker->gameObject());

    const Color startColor = pal::kAccent;
    const Color secondary = Color(0.2f, 0.42f, 0.62f, 1.f);
    // In portrait the buttons stack up from the bottom edge. Start spans 300 to 420, the Modes and
    // Characters row 172 to 268, and the social row 70 to 150. The paired buttons are 300 wide and
    // 160 off the middle, so 20 units lie between them.
    menu->startBtn = LocalizedButton(t, "StartBtn", Layout::At(0.5f, 0.f, 0.f, 360.f, 420.f, 120.f),
                                     TextId::START, startColor, 52);
    menu->missionBtnHome = LocalizedButton(t, "ModeBtn", Layout::At(0.5f, 0.f, -160.f, 220.f, 300.f, 96.f),
                                           TextId::MODES, secondary);
    menu->chaSelectBtn = LocalizedButton(t, "ChaBtn", Layout::At(0.5f, 0.f, 160.f, 220.f, 300.f, 96.f),
                                         TextId::CHARACTERS, secondary);
    menu->settingBtn = ui::MakeButton(t, "SettingBtn",
                                      Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {24.f, -24.f}, {76.f, 76.f}},
                                      "", pal::kPanelLight);
    ui::Icon(&menu->settingBtn->transform(), "Icon", Layout::Fill(14.f), SpriteShape::Gear, pal::kText);
    // Beside the gear: the daily reward, with a dot while a day's gold waits.
    menu->dailyRewardBtn = ui::MakeButton(
        t, "DailyRewardBtn", Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {116.f, -24.f}, {76.f, 76.f}}, "",
        pal::kPanelLight);
    ui::Icon(&menu->dailyRewardBtn->transform(), "Icon", Layout::Fill(14.f), SpriteShape::Coin, pal::kGold);
    // The dot is centred 6 units inside the button's upper right corner, so it sticks out by 7 on
    // both sides. It is a child of the button and moves and hides with it.
    engine::ui::Image* dot =
        ui::Icon(&menu->dailyRewardBtn->transform(), "Badge",
                 Layout{{1.f, 1.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-6.f, -6.f}, {26.f, 26.f}},
                 SpriteShape::Circle, pal::kBad);
    menu->dailyRewardBadge = &dot->gameObject();
    dot->gameObject().SetActive(false);
    menu->leaderBoardBtn =
        LocalizedButton(t, "LeaderBoardBtn", Layout::At(0.5f, 0.f, -160.f, 110.f, 300.f, 80.f),
                        TextId::LEADERBOARD, pal::kPanelLight, 28);
    menu->achievementBtn =
        LocalizedButton(t, "AchievementBtn", Layout::At(0.5f, 0.f, 160.f, 110.f, 300.f, 80.f),
                        TextId::ACHIEVEMENTS, pal::kPanelLight, 28);
    // Next, Retry and Start share one place in portrait and in landscape, so no more than one of
    // the three should be active at a time.
    menu->toNextGameBtn = LocalizedButton(t, "NextBtn", Layout::At(0.5f, 0.f, 0.f, 360.f, 420.f, 110.f),
                                          TextId::NEXT_STAGE, pal::kGood, 46);
    menu->retryBtn = LocalizedButton(t, "RetryBtn", Layout::At(0.5f, 0.f, 0.f, 360.f, 420.f, 110.f),
                                     TextId::RETRY, startColor, 46);
    menu->missionBtnFinish = LocalizedButton(
        t, "ModeFinishBtn", Layout::At(0.5f, 0.f, -160.f, 220.f, 300.f, 96.f), TextId::MODES, secondary);
    // The finish form keeps Characters beside Modes; Home takes the row of the social buttons,
    // which the finish form hides.
    menu->homeBtnOnFinish = LocalizedButton(t, "HomeBtn", Layout::At(0.5f, 0.f, 0.f, 110.f, 300.f, 80.f),
                                            TextId::HOME, secondary, 30);
    // The menu opens in its home form, so the buttons that belong only to the finish form are
    // switched off here.
    for (auto* b : {menu->toNextGameBtn.get(), menu->retryBtn.get(), menu->missionBtnFinish.get(),
                    menu->homeBtnOnFinish.get()}) {
        b->gameObject().SetActive(false);
    }
    // The right column, top to bottom; the finish form's buttons take the places of the home's.
    ui::Landscape(menu->startBtn.get(), RightColumn(184.f, 110.f));
    ui::Landscape(menu->toNextGameBtn.get(), RightColumn(184.f, 110.f));
    ui::Landscape(menu->retryBtn.get(), RightColumn(184.f, 110.f));
    // Every gap in the column is 14 units. Start spans 129 to 239, Modes 29 to 115, Characters -71
    // to 15, Leaderboard -155 to -85 and Achievements -239 to -169. Changing one height or `y`
    // means moving its neighbours too.
    ui::Landscape(menu->missionBtnHome.get(), RightColumn(72.f, 86.f));
    ui::Landscape(menu->missionBtnFinish.get(), RightColumn(72.f, 86.f));
    ui::Landscape(menu->chaSelectBtn.get(), RightColumn(-28.f, 86.f));
    ui::Landscape(menu->leaderBoardBtn.get(), RightColumn(-120.f, 70.f));
    ui::Landscape(menu->homeBtnOnFinish.get(), RightColumn(-120.f, 70.f));
    ui::Landscape(menu->achievementBtn.get(), RightColumn(-204.f, 70.f));
    menu->version = ui::Label(t, "Version", Layout::Bottom(40.f, 20.f), "", 22, pal::kMuted);
    return menu;
}

// Makes the big centre-screen messages and stores each with its duration and sound in
// `playMessageInfos`. The parameter `ui` does not hide the namespace in `ui::Label`, because a
// name before `::` is never looked up as a variable.
void BuildMessages(UIPlayManager& ui, Transform* canvas) {
    struct Spec {
        int textId;
        const char* name;
        Color color;
        float seconds;
        std::string_view sound;
    };
    const Spec specs[] = {
        {TextId::MESSAGE_READY, "MsgReady", pal::kText, 0.5f, "Message_Ready"},
        {TextId::MESSAGE_GO, "MsgGo", pal::kAccent, 0.7f, "Message_Go"},
        {TextId::MESSAGE_GAME_OVER, "MsgGameOver", pal::kBad, 1.0f, "Message_GameOver"},
        // Silent: the clear jingle plays once, with the finish menu that follows a second later.
        {TextId::MESSAGE_CLEAR, "MsgClear", pal::kGood, 1.0f, ""},
    };
    // The row in `specs` is also the slot in `playMessageInfos`, so moving a row changes which
    // message a slot holds. The count of 4 is written out and must change along with the table.
    for (std::size_t i = 0; i < 4; ++i) {
        const Spec& s = specs[i];
        engine::ui::Text* t =
            ui::Label(canvas, s.name, Layout::At(0.5f, 0.58f, 0.f, 0.f, 700.f, 170.f), "", 120, s.color);
        t->SetFontStyle(engine::ui::FontStyle::Bold);
        t->SetOutline(Color(0.f, 0.f, 0.f, 0.85f), 4.f);
        Localize(t, s.textId);
        t->gameObject().SetActive(false);
        // The entry owns a copy of the sound's name, and an empty one stands for no sound. The
        // text object was hidden just before, so nothing shows until its message is played.
        ui.playMessageInfos[i] = PlayMessageInfo{&t->gameObject(), s.seconds, std::string(s.sound), t};
    }
}

// Builds the box that offers a revive after a failed run: score and coins at the top, the revive
// gauge in the middle, and the video and give-up buttons at the foot. The landscape layout keeps
// the size and only drops the 60 unit lift above the centre.
UIContinueMenu* BuildContinueMenu(Transform* canvas) {
    engine::ui::Image* panel =
        ui::Panel(canvas, "ContinueMenu", Layout::At(0.5f, 0.5f, 0.f, 60.f, 600.f, 640.f), pal::kPanel);
    ui::Landscape(panel, Layout::At(0.5f, 0.5f, 0.f, 0.f, 600.f, 640.f));
    auto* menu = panel->gameObject().AddComponent<UIContinueMenu>();
    Transform* t = &panel->transform();
    Localize(ui::Label(t, "Title", Layout::Top(90.f, 20.f), "", 54, pal::kAccent), TextId::CONTINUE);
    GameObject* score = ui::Node(t, "Score", Layout::At(0.5f, 1.f, 0.f, -190.f, 520.f, 150.f));
    menu->score = score;
    menu->scoretxt = ui::Label(&score->transform(), "Label", Layout::Top(44.f), "", 30, pal::kMuted);
    menu->totalScore = ui::Label(&score->transform(), "Value", Layout::At(0.5f, 0.5f, 0.f, -4.f, 500.f, 64.f),
                                 "0", 56, pal::kText);
    menu->bestScore = ui::Label(&score->transform(), "Best", Layout::Bottom(36.f), "", 26, pal::kMuted);
    GameObject* coin = ui::Node(t, "Coin", Layout::At(0.5f, 1.f, 0.f, -300.f, 300.f, 56.f));
    menu->coin = coin;
    ui::Icon(&coin->transform(), "Icon",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {46.f, 46.f}}, SpriteShape::Coin,
             pal::kGold);
    menu->totalCoin = ui::Label(&coin->transform(), "Amount",
                                Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {28.f, 0.f}, {-56.f, 0.f}}, "0",
                                38, pal::kGold, TextAlignment::MiddleLeft);
    menu->txtRevive =
        ui::Label(t, "Revive", Layout::At(0.5f, 0.5f, 0.f, -60.f, 520.f, 50.f), "", 30, pal::kText);
    ui::Panel(t, "GaugeBack", Layout::At(0.5f, 0.5f, 0.f, -112.f, 500.f, 26.f), Color(0.f, 0.f, 0.f, 0.5f));
    // Same centre as the background but 6 units smaller each way, which leaves a rim of 3.
    engine::ui::Image* gauge =
        ui::Panel(t, "Gauge", Layout::At(0.5f, 0.5f, 0.f, -112.f, 494.f, 20.f), pal::kAccent);
    gauge->SetType(engine::ui::ImageType::Filled);
    gauge->SetFillMethod(engine::ui::FillMethod::Horizontal);
    // The fill is held at the right end, so as the amount falls the gauge empties from the left.
    gauge->SetFillOrigin(engine::ui::Image::Right);
    menu->imgReviveGuage = gauge;
    menu->reviveBtn = LocalizedButton(t, "ReviveBtn", Layout::At(0.5f, 0.f, 0.f, 150.f, 460.f, 96.f),
                                      TextId::WATCH_VIDEO, pal::kGood, 36);
    menu->toNewGame = LocalizedButton(t, "GiveUpBtn", Layout::At(0.5f, 0.f, 0.f, 50.f, 300.f, 72.f),
                                      TextId::GIVE_UP, pal::kPanelLight, 30);
    panel->gameObject().SetActive(false);
    return menu;
}

// Builds the result panel from two objects: a root of zero height that fixes the place, and a
// background inside it that a layout group stretches to fit its rows. Hiding the root hides
// everything, and the height never has to be set by hand.
UIFinishMenu* BuildFinishMenu(Transform* canvas) {
    // The panel hangs from its top edge and is as tall as the groups it shows: a column that
    // closes up over the groups a play's result hides.
    GameObject* root = ui::Node(canvas, "FinishMenu",
                                Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.f}, {0.f, 430.f}, {620.f, 0.f}});
    // Landscape: on the left under the gear, beside the start menu's column of buttons.
    ui::Landscape(
        *root,
        Layout{{0.f, 1.f}, {0.f, 1.f}, {0.5f, 1.f}, {kEdge + kLeftColumnWidth * 0.5f, -116.f}, {620.f, 0.f}});
    engine::ui::Image* back =
        ui::Panel(&root->transform(), "Back",
                  Layout{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f}}, pal::kPanel);
    auto* column = back->gameObject().AddComponent<engine::ui::LayoutGroup>();
    column->SetAxis(engine::ui::LayoutGroup::Axis::Vertical);
    column->SetSpacing(6.f);
    column->SetPadding({0.f, 0.f, 18.f, 30.f});
    column->SetAlignment(engine::ui::LayoutGroup::Alignment::Center);
    column->SetFitContent(true);
    auto* menu = root->AddComponent<UIFinishMenu>();
    Transform* t = &back->transform();
    // A row gives only its size; its position stays at zero because the layout group sets it.
    auto row = [](float w, float h) {
        return Layout{{0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {w, h}};
    };
    // The rows appear from top to bottom in the order they are created here, so moving a block of
    // this code moves it on screen.
    menu->txtClearOrFailed = ui::Label(t, "Result", row(580.f, 90.f), "", 64, pal::kText);
    menu->txtStage = ui::Label(t, "Stage", row(560.f, 44.f), "", 30, pal::kMuted);
    GameObject* score = ui::Node(t, "Score", row(540.f, 170.f));
    menu->score = score;
    menu->scoretxt = ui::Label(&score->transform(), "Label", Layout::Top(44.f), "", 30, pal::kMuted);
    menu->totalScore = ui::Label(&score->transform(), "Value", Layout::At(0.5f, 0.5f, 0.f, 0.f, 520.f, 70.f),
                                 "0", 62, pal::kText);
    menu->bestScore = ui::Label(&score->transform(), "Best", Layout::Bottom(38.f), "", 28, pal::kMuted);
    GameObject* reward = ui::Node(t, "Reward", row(540.f, 56.f));
    menu->reward = reward;
    Localize(ui::Label(&reward->transform(), "Label", Layout::Fill(), "", 40, pal::kGood), TextId::REWARD);
    // Hidden rows take no room in the column. This one and the achievement row start that way, and
    // the menu opens them up when a result has something to show there.
    reward->SetActive(false);
    GameObject* coin = ui::Node(t, "Coin", row(260.f, 64.f));
    menu->coinGroup = coin;
    ui::Icon(&coin->transform(), "Icon",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {54.f, 54.f}}, SpriteShape::Coin,
             pal::kGold);
    menu->totalCoin = ui::Label(&coin->transform(), "Amount",
                                Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {32.f, 0.f}, {-64.f, 0.f}}, "",
                                46, pal::kGold, TextAlignment::MiddleLeft);
    GameObject* achi = ui::Node(t, "Achievement", row(540.f, 56.f));
    menu->achiRewardObj = achi;
    // Message and amount share the row at 70 percent: of 540 units the message gets 378 and the
    // amount 162, so a long message cannot run under the number.
    menu->txtAchi_message =
        ui::Label(&achi->transform(), "Message",
                  Layout{{0.f, 0.f}, {0.7f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}}, "", 28, pal::kText);
    menu->txtAchireward =
        ui::Label(&achi->transform(), "Amount",
                  Layout{{0.7f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}}, "", 30, pal::kGold);
    achi->SetActive(false);
    root->SetActive(false);
    return menu;
}

// Puts the component on the backdrop, so hiding its object removes the message and the
// press-catching layer in one step.
VideoFailPanel* BuildVideoFailPanel(Transform* canvas) {
    // A backdrop that takes the presses meant for the panels behind the message.
    engine::ui::Image* back = ui::Backdrop(canvas, "VideoFailPanel", Color(0.f, 0.f, 0.f, 0.5f));
    auto* panel = back->gameObject().AddComponent<VideoFailPanel>();
    // Opaque: the panel it covers must not show through the message.
    engine::ui::Image* box =
        ui::Panel(&back->transform(), "Box", Layout::At(0.5f, 0.5f, 0.f, 0.f, 560.f, 340.f),
                  Color(0.17f, 0.2f, 0.23f, 1.f));
    Transform* t = &box->transform();
    ui::Icon(t, "Icon", Layout::At(0.5f, 1.f, 0.f, -62.f, 72.f, 72.f), SpriteShape::Play, pal::kBad);
    panel->txtMessage =
        ui::Label(t, "Message", Layout::At(0.5f, 0.5f, 0.f, 10.f, 480.f, 110.f), "", 32, pal::kText);
    // The label is left empty, and the panel gets the id of its text instead of the text itself.
    panel->messageLangID = TextId::VIDEO_FAILED;
    panel->okBtn = LocalizedButton(t, "OkBtn", Layout::At(0.5f, 0.f, 0.f, 62.f, 240.f, 80.f), TextId::OK,
                                   pal::kAccent, 32);
    back->gameObject().SetActive(false);
    return panel;
}

// Fills the root of the loading template. The title exists once for each language, both in the
// same place and both handed to UILoading; neither is hidden here, so the component has to choose.
// The root itself ends up inactive.
void BuildLoading(GameObject& root) {
    // The root gets its stretched rectangle first, because the anchors of everything below are
    // relative to it.
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    rt->SetLayout({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    auto* bg = root.AddComponent<engine::ui::Image>();
    bg->SetColor(Color::Hex(0x15191c));
    auto* loading = root.AddComponent<UILoading>();
    Transform* t = &root.transform();
    GameObject* en = ui::Node(t, "TitleEnglish", Layout::At(0.5f, 0.62f, 0.f, 0.f, 680.f, 200.f));
    Title(&en->transform(), Layout::Fill(), 96);
    GameObject* jp = ui::Node(t, "TitleJapanese", Layout::At(0.5f, 0.62f, 0.f, 0.f, 680.f, 200.f));
    Title(&jp->transform(), Layout::Fill(), 96)->SetText("ホードランナー");
    loading->biEnglish = en;
    loading->biJapanese = jp;
    Localize(ui::Label(t, "Loading", Layout::At(0.5f, 0.35f, 0.f, 0.f, 500.f, 60.f), "", 36, pal::kMuted),
             TextId::LOADING);
    loading->version = ui::Label(t, "Version", Layout::Bottom(40.f, 30.f), "", 24, pal::kMuted);
    root.SetActive(false);
}

// The fader has a canvas of its own, so it does not depend on the play or title canvas. Its image
// starts opaque black.
void BuildFaderTemplate(GameObject& root) {
    root.UseTransform<engine::ui::RectTransform>();
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    // A high sorting order draws the fade over canvases with a lower one, whatever order they were
    // made in.
    canvas->SetSortingOrder(1000);
    auto* img =
        ui::Panel(&root.transform(), "FadeImage", Layout::Fill(), Color::Black(), SpriteShape::RoundedRect);
    // A plain image without the rounded sprite, so that no corner of the screen shows through the
    // black.
    img->SetType(engine::ui::ImageType::Simple);
    img->SetSprite(nullptr);
    // While the image is active it takes the presses, so nothing under a fade can be tapped.
    img->SetRaycastTarget(true);
    root.AddComponent<Fader>()->fadeImg = img;
}

// A tip drawn as a picture with its writing in one language.
engine::ui::Image* TipImage(Transform* t, const char* name, std::string_view tip) {
    engine::ui::Image* img =
        ui::Panel(t, name, Layout::At(0.5f, 0.f, 0.f, 190.f, 580.f, 56.f), Color(0.f, 0.f, 0.f, 0.35f));
    ui::Landscape(img, Layout::At(0.5f, 0.f, 0.f, 170.f, 900.f, 56.f));
    ui::Label(&img->transform(), "Text", Layout::Fill(6.f), tip, 26, pal::kGold);
    return img;
}

// Builds the tutorial box with a fixed size for each orientation, 660 by 1060 in portrait and 1000
// by 680 in landscape. The places of its parts are worked out for those sizes, so a change of size
// means moving the parts as well.
void BuildTutorial(GameObject& root) {
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {660.f, 1060.f});
    // Landscape: the picture on the left, the message on the right, the tip and buttons below.
    ui::Landscape(root, Layout::At(0.5f, 0.5f, 0.f, 0.f, 1000.f, 680.f));
    auto* bg = root.AddComponent<engine::ui::Image>();
    bg->SetSprite(engine::ui::ShapeSprites::Get(SpriteShape::RoundedRect));
    bg->SetType(engine::ui::ImageType::Sliced);
    bg->SetColor(Color(0.09f, 0.11f, 0.13f, 0.96f));
    bg->SetRaycastTarget(true);
    auto* msg = root.AddComponent<TutorialMessage>();
    Transform* t = &root.transform();
    msg->tutorialImg =
        ui::Panel(t, "Picture", Layout::At(0.5f, 1.f, 0.f, -200.f, 580.f, 326.f), Color::White());
    // Simple instead of sliced, because a whole picture is to be scaled evenly to the box and has
    // no corners to preserve.
    msg->tutorialImg->SetType(engine::ui::ImageType::Simple);
    ui::Landscape(msg->tutorialImg.get(), Layout::At(0.5f, 1.f, -240.f, -190.f, 480.f, 270.f));
    // The controller picture sits in the picture's lower right corner.
    msg->controllerImg =
        ui::Panel(t, "Controller", Layout::At(0.5f, 1.f, 215.f, -330.f, 170.f, 170.f), Color::White());
    msg->controllerImg->SetType(engine::ui::ImageType::Simple);
    // The landscape picture ends at x 0 and y -325. This one reaches 8 and -368, so it keeps
    // overlapping the same corner as in portrait.
    ui::Landscape(msg->controllerImg.get(), Layout::At(0.5f, 1.f, -62.f, -298.f, 140.f, 140.f));
    engine::ui::Text* text = ui::Label(t, "Message", Layout::At(0.5f, 1.f, 0.f, -560.f, 600.f, 300.f), "", 32,
                                       pal::kText, TextAlignment::MiddleCenter);
    // Messages differ in length, so the text may shrink to stay inside its box.
    text->SetResizeTextForBestFit(true);
    // Spans 20 to 480 right of the middle, opposite the picture, which spans -480 to 0. Its lower
    // edge is 12 units above the landscape tip.
    ui::Landscape(text, Layout::At(0.5f, 0.5f, 250.f, 95.f, 460.f, 450.f));
    msg->txtMsg = text;
    // Both tips lie in the same place and neither is hidden here; TutorialMessage gets the two
    // images so that it can show the one for the language in use.
    msg->tipEnglishImg =
        TipImage(t, "TipEnglish", "TIP: Escape pauses the play. Two-handed steering is in the settings.");
    msg->tipJapaneseImg =
        TipImage(t, "TipJapanese", "ヒント：Escキーで一時停止。両手モードは設定で選べます。");
    // The two buttons mirror each other around the middle, 30 units apart, and both stay below the
    // tip in either orientation.
    msg->closeBtn = LocalizedButton(t, "CloseBtn", Layout::At(0.5f, 0.f, 140.f, 80.f, 250.f, 88.f),
                                    TextId::GOT_IT, pal::kAccent, 32);
    msg->neverBtn = LocalizedButton(t, "NeverBtn", Layout::At(0.5f, 0.f, -140.f, 80.f, 250.f, 88.f),
                                    TextId::DONT_SHOW_AGAIN, pal::kPanelLight, 26);
    root.SetActive(false);
}

}  // namespace

// Only enters builders and pictures into their registries; the objects are made when a template is
// asked for. The fever button belongs here because BuildPlayCanvas passes it to the top menu by
// name.
void RegisterUiTemplates() {
    engine::Resources::Register("UI/UILoading", BuildLoading);
    engine::Resources::Register("UI/Fader", BuildFaderTemplate);
    engine::Resources::Register("UI/UITutorialMessage", BuildTutorial);
    RegisterTutorialPictures();
    RegisterSettingPanels();
    RegisterFeverButtonTemplate();
}

// Builds from back to front, and that order is part of the design: the dark cover first, the touch
// controls next, then the top menu, and the menus and messages over them. Each part is stored in
// UIPlayManager as soon as it exists, because some later lines reach through those fields.
GameObject* BuildPlayCanvas() {
    engine::ui::Canvas* canvas = engine::ui::Canvas::Create("Canvas");
    Transform* root = &canvas->transform();
    auto* ui = canvas->gameObject().AddComponent<UIPlayManager>();
    engine::ui::Image* cover =
        ui::Panel(root, "BlackCover", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.42f), SpriteShape::RoundedRect);
    // As a plain image without a sprite the cover fills the canvas right into its corners.
    cover->SetType(engine::ui::ImageType::Simple);
    cover->SetSprite(nullptr);
    ui->blackCover = cover;
    // The joystick's touch area takes the lower 42 percent of the screen. Built this early it lies
    // under the menus, so their buttons get a press first.
    BuildJoystickPanel(root, *ui);
    ui->feverGuage = BuildFeverGuage(root);
    BuildPointerLayer(root);
    // Where the minimap is drawn (MinimapView): the pointers keep clear of it too.
    ui::Node(root, "MinimapArea", Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-18.f, -162.f}, {196.f, 196.f}})
        ->AddComponent<PointerKeepOut>();
    ui->topMenu = BuildTopMenu(root);
    // The top menu receives a template name and not an object, so the template must be registered
    // before the menu uses it. The marker name further down is handed over in the same way.
    ui->topMenu->slotprefab = kFeverButtonTemplate;
    ui->bosslifeInfo = BuildBossLifeInfo(root);
    ui->itemCaption = BuildItemCaption(root);
    ui->targetPosUIName = std::string(kBombMarker);
    ui->startMenu = BuildStartMenu(root);
    BuildMessages(*ui, root);
    ui->continueMenu = BuildContinueMenu(root);
    ui->finishMenu = BuildFinishMenu(root);
    ui->videoFailPanel = BuildVideoFailPanel(root);
    BuildSaveProblemNotice(root);
    // Comes last so that it covers every other panel. It is stored in the start menu, which
    // therefore has to exist by now.
    ui->startMenu->quitConfirm = BuildQuitConfirm(root);
    return &canvas->gameObject();
}

// A static screen with no component to run it: background, title and version. The colour matches
// the loading screen's, so going from one to the other shows no change of background.
GameObject* BuildTitleCanvas() {
    engine::ui::Canvas* canvas = engine::ui::Canvas::Create("TitleCanvas");
    Transform* root = &canvas->transform();
    engine::ui::Image* bg =
        ui::Panel(root, "Back", Layout::Fill(), Color::Hex(0x15191c), SpriteShape::RoundedRect);
    bg->SetType(engine::ui::ImageType::Simple);
    bg->SetSprite(nullptr);
    Title(root, Layout::At(0.5f, 0.6f, 0.f, 0.f, 680.f, 200.f), 100);
    // The version is read once, when the canvas is built, because nothing updates this label
    // later.
    ui::Label(root, "Version", Layout::Bottom(40.f, 30.f), GlobalData::GetVersion(), 24, pal::kMuted);
    return &canvas->gameObject();
}

}  // namespace game::content
