/*
 * Builds one canvas object that carries the platform services as components, together with the two
 * full-screen panels they show: the video clip and the games service's list. BuildServices adds
 * each panel's component first, then a build function creates the widgets and stores them in that
 * component's fields. The components sit on the root, which stays active, while the panels start
 * hidden, so a component can switch its own screen on. Widgets get a portrait layout when created,
 * and many get a second one through ui::Landscape.
 */
#include "game/content/ServiceScreens.h"

#include "engine/ui/Canvas.h"
#include "game/content/UiKit.h"
#include "game/data/tables/TextIds.h"
#include "game/services/AdsStandIn.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GamesServiceAdapter.h"
#include "game/services/LocalAnalyticsAdapter.h"
#include "game/services/LocalPlacements.h"
#include "game/services/LocalRewardedVideo.h"
#include "game/services/SocialManager.h"
#include "game/services/SocialPanel.h"
#include "game/services/VideoOverlay.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::SpriteShape;
using ui::Layout;
namespace pal = ui::palette;

// The stand-in clip: a labelled card over a backdrop that takes every pointer press.
void BuildVideoScreen(Transform* root, VideoOverlay& overlay) {
    engine::ui::Image* backdrop = ui::Backdrop(root, "VideoScreen", Color(0.02f, 0.02f, 0.03f, 0.94f));
    Transform* screen = &backdrop->transform();
    engine::ui::Image* card = ui::Panel(screen, "Card", Layout::At(0.5f, 0.5f, 0.f, 0.f, 640.f, 860.f),
                                        Color(0.17f, 0.2f, 0.23f, 1.f));
    // Landscape: the clip on the left, its progress on the right.
    ui::Landscape(card, Layout::At(0.5f, 0.5f, 0.f, 0.f, 1000.f, 680.f));
    Transform* c = &card->transform();
    engine::ui::Text* title = ui::Label(c, "Title", Layout::Top(80.f, 34.f), "", 50, pal::kAccent);
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Localize(title, TextId::VIDEO_TITLE);
    ui::Localize(ui::Label(c, "StandIn", Layout::Top(44.f, 112.f), "", 28, pal::kMuted),
                 TextId::VIDEO_STAND_IN);

    engine::ui::Image* clip = ui::Panel(c, "Clip", Layout::At(0.5f, 0.5f, 0.f, 40.f, 560.f, 420.f),
                                        Color(0.05f, 0.06f, 0.07f, 1.f));
    // Half of 500 either side of -200 puts the clip's right edge at 50. The bar, 400 wide around
    // 260, starts at 60, so the two stay 10 apart; widen one only together with the other.
    ui::Landscape(clip, Layout::At(0.5f, 0.5f, -200.f, -20.f, 500.f, 375.f));
    Transform* k = &clip->transform();
    // Ring, star and count all hang on the clip's centre and follow it when the landscape layout
    // moves it. Their sizes do not change, so the largest, 300, has to fit the landscape clip's
    // height of 375.
    ui::Icon(k, "Ring", Layout::At(0.5f, 0.5f, 0.f, 0.f, 300.f, 300.f), SpriteShape::Ring,
             Color(0.95f, 0.55f, 0.16f, 0.35f));
    engine::ui::Image* star =
        ui::Icon(k, "Spinner", Layout::At(0.5f, 0.5f, 0.f, 0.f, 250.f, 250.f), SpriteShape::Star, pal::kGold);
    // The star alone is handed over as the spinner; the number is its sibling, not its child, so
    // turning the star leaves the digits upright.
    overlay.spinner = &star->transform();
    engine::ui::Text* count = ui::Label(k, "CountDown", Layout::At(0.5f, 0.5f, 0.f, -6.f, 200.f, 150.f), "5",
                                        120, Color(0.12f, 0.1f, 0.06f, 1.f));
    count->SetFontStyle(engine::ui::FontStyle::Bold);
    overlay.txtCountDown = count;

    // The backing is 6 larger than the bar in both directions, 560 by 26 against 554 by 20, which
    // leaves a rim of 3 all round. Both landscape layouts share one centre and must move together.
    ui::Landscape(ui::Panel(c, "ProgressBack", Layout::At(0.5f, 0.5f, 0.f, -210.f, 560.f, 26.f),
                            Color(0.f, 0.f, 0.f, 0.55f)),
                  Layout::At(0.5f, 0.5f, 260.f, 10.f, 400.f, 26.f));
    engine::ui::Image* bar =
        ui::Panel(c, "Progress", Layout::At(0.5f, 0.5f, 0.f, -210.f, 554.f, 20.f), pal::kGood);
    ui::Landscape(bar, Layout::At(0.5f, 0.5f, 260.f, 10.f, 394.f, 20.f));
    // A Filled image shows a share of itself, so progress is set through the fill amount and the
    // bar's rectangle never has to change. It starts empty.
    bar->SetType(engine::ui::ImageType::Filled);
    bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    overlay.imgProgress = bar;
    engine::ui::Text* reward =
        ui::Label(c, "Reward", Layout::At(0.5f, 0.5f, 0.f, -262.f, 560.f, 44.f), "", 30, pal::kText);
    ui::Localize(reward, TextId::VIDEO_TO_THE_END);
    ui::Landscape(reward, Layout::At(0.5f, 0.5f, 260.f, -50.f, 420.f, 88.f));
    ui::Localize(ui::Label(c, "Hint", Layout::Bottom(40.f, 36.f), "", 24, pal::kMuted),
                 TextId::VIDEO_ESCAPE_HINT);
    // The backdrop is the parent of the whole screen, so switching this one object shows or hides
    // everything. It is switched off last, after the widgets are in place.
    overlay.screen = &backdrop->gameObject();
    backdrop->gameObject().SetActive(false);
}

// The games service's screen: a title, ten rows (name, progress text, bar, check) and Close.
void BuildSocialScreen(Transform* root, SocialPanel& panel) {
    // Opaque: the lobby behind must not read through the list.
    engine::ui::Image* backdrop = ui::Backdrop(root, "SocialScreen", Color(0.02f, 0.02f, 0.03f, 0.9f));
    engine::ui::Image* card =
        ui::Panel(&backdrop->transform(), "Card", Layout::At(0.5f, 0.5f, 0.f, 0.f, 680.f, 1160.f),
                  Color(0.09f, 0.11f, 0.13f, 1.f));
    // Landscape: a wider card with the rows in two columns of five.
    ui::Landscape(card, Layout::At(0.5f, 0.5f, 0.f, 0.f, 1000.f, 680.f));
    Transform* c = &card->transform();
    panel.txtTitle = ui::Label(c, "Title", Layout::Top(80.f, 26.f), "", 50, pal::kAccent);
    panel.txtTitle->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Localize(ui::Label(c, "Service", Layout::Top(36.f, 104.f), "", 24, pal::kMuted),
                 TextId::GAMES_SERVICE_LOCAL);
    panel.txtEmpty =
        ui::Label(c, "Empty", Layout::At(0.5f, 0.5f, 0.f, 40.f, 580.f, 120.f), "", 30, pal::kMuted);
    ui::Localize(panel.txtEmpty.get(), TextId::NO_SCORES_YET);
    for (int i = 0; i < SocialPanel::kRows; ++i) {
        SocialPanel::Row& row = panel.rows[static_cast<std::size_t>(i)];
        // Rows step down by 84 and are 74 high, leaving gaps of 10: row 0 sits at -186, row 9 at
        // -186 - 756 = -942.
        const float y = -186.f - static_cast<float>(i) * 84.f;
        engine::ui::Image* back =
            ui::Panel(c, "Row" + std::to_string(i), Layout::At(0.5f, 1.f, 0.f, y, 620.f, 74.f),
                      Color(0.17f, 0.2f, 0.23f, 1.f));
        // Rows below half go to the left column and the rest to the right, with i % half
        // restarting the height. With ten rows, row 7 lands in the right column at -186 - 2 * 84 =
        // -354. The row count has to be even: with nine, half would be 4 and row 8 would fall on
        // top of row 4.
        const int half = SocialPanel::kRows / 2;
        ui::Landscape(back, Layout::At(0.5f, 1.f, i < half ? -248.f : 248.f,
                                       -186.f - static_cast<float>(i % half) * 84.f, 492.f, 74.f));
        Transform* r = &back->transform();
        row.root = &back->gameObject();
        // These layouts give the two anchors, the pivot, the offset and the size, in that order.
        // Where the anchors are apart, the size is added to the stretch between them, so a
        // negative one shrinks it.
        row.mark =
            ui::Icon(r, "Check", Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {12.f, 6.f}, {40.f, 40.f}},
                     SpriteShape::Check, pal::kGood);
        // The name runs from 62, clear of the check that ends at 52, to 70% of the row: 0.7 * 620
        // - 62 = 372 wide. Shrunk by 20 and raised by 6, it covers the heights 16 to 70 of the 74,
        // just above the bar, which ends at 16.
        row.title =
            ui::Label(r, "Name", Layout{{0.f, 0.f}, {0.7f, 1.f}, {0.f, 0.5f}, {62.f, 6.f}, {-62.f, -20.f}},
                      "", 24, pal::kText, engine::ui::TextAlignment::MiddleLeft);
        row.detail =
            ui::Label(r, "Detail", Layout{{0.7f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {-14.f, 6.f}, {-14.f, -20.f}},
                      "", 24, pal::kGold, engine::ui::TextAlignment::MiddleRight);
        // The narrower landscape row gives the name more of its width.
        ui::Landscape(row.title.get(),
                      Layout{{0.f, 0.f}, {0.8f, 1.f}, {0.f, 0.5f}, {62.f, 6.f}, {-62.f, -20.f}});
        // Name and detail must split at the same share, here 0.8, or they overlap. The detail is
        // left with 0.2 * 492 - 14 = about 84.
        ui::Landscape(row.detail.get(),
                      Layout{{0.8f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {-14.f, 6.f}, {-14.f, -20.f}});
        ui::Panel(r, "BarBack", Layout{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 8.f}, {-24.f, 8.f}},
                  Color(0.f, 0.f, 0.f, 0.5f));
        // Same rectangle as the backing and built after it, so it covers the backing as far as it
        // is filled. The fill amount is left to whoever fills the row.
        engine::ui::Image* fill = ui::Panel(
            r, "Bar", Layout{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 8.f}, {-24.f, 8.f}}, pal::kAccent);
        fill->SetType(engine::ui::ImageType::Filled);
        fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
        row.fill = fill;
    }
    panel.closeBtn = ui::LocalizedButton(c, "CloseBtn", Layout::At(0.5f, 0.f, 0.f, 60.f, 260.f, 80.f),
                                         TextId::CLOSE, pal::kAccent, 32);
    panel.screen = &backdrop->gameObject();
    backdrop->gameObject().SetActive(false);
}

}  // namespace

// Returns the root that owns all the service components. Call it once per run: the root outlives
// scene loads, so a second call adds a second set of services beside the first.
GameObject* BuildServices() {
    engine::ui::Canvas* canvas = engine::ui::Canvas::Create("Services");
    // Above every game panel, below the fader that covers scene changes.
    canvas->SetSortingOrder(900);
    GameObject& root = canvas->gameObject();
    root.DontDestroyOnLoad();
    auto* overlay = root.AddComponent<VideoOverlay>();
    BuildVideoScreen(&canvas->transform(), *overlay);
    // With the answer NONE no video adapter exists at all, though the overlay and its hidden
    // screen are still built. Code that looks for the adapter has to cope with finding none.
    if (AdsStandIn::answer() != AdsAnswer::NONE) {
        root.AddComponent<AdMobAdapter>()->overlay = overlay;
    }
    root.AddComponent<TapjoyPlacementAdapter>()->settings = {
        {"AppLaunch", false}, {"EnterLobby", true}, {"MainModeClear005", false}};
    auto* socialPanel = root.AddComponent<SocialPanel>();
    BuildSocialScreen(&canvas->transform(), *socialPanel);
    // The panel's widgets are already in place when the service receives it, so it can be filled
    // from then on.
    root.AddComponent<MultiPlatformSocial>()->panel = socialPanel;
    root.AddComponent<SocialManager>();
    auto* analytics = root.AddComponent<AnalyticsManager>();
    // The adapter is a component of the same root, and the manager's list refers to it there. A
    // further adapter is added in the same way, with another push_back.
    analytics->analytics.push_back(engine::Ref<AnalyticsAdapter>(root.AddComponent<LocalAnalyticsAdapter>()));
    return &root;
}

}  // namespace game::content
