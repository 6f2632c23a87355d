#include "game/content/ServiceScreens.h"

#include "engine/ui/Canvas.h"
#include "game/content/UiKit.h"
#include "game/services/AdMobAdapter.h"
#include "game/services/AdsStandIn.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LocalAnalyticsAdapter.h"
#include "game/services/TapjoyPlacementAdapter.h"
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
    engine::ui::Image* backdrop = ui::Panel(root, "VideoScreen", Layout::Fill(),
                                            Color(0.02f, 0.02f, 0.03f, 0.94f), SpriteShape::RoundedRect);
    backdrop->SetType(engine::ui::ImageType::Simple);
    backdrop->SetSprite(nullptr);
    backdrop->SetRaycastTarget(true);
    Transform* screen = &backdrop->transform();
    engine::ui::Image* card =
        ui::Panel(screen, "Card", Layout::At(0.5f, 0.5f, 0.f, 0.f, 640.f, 860.f), pal::kPanelLight);
    Transform* c = &card->transform();
    engine::ui::Text* title =
        ui::Label(c, "Title", Layout::Top(80.f, 34.f), "REWARDED VIDEO", 50, pal::kAccent);
    title->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Label(c, "StandIn", Layout::Top(44.f, 112.f), "Stand-in clip: there are no ads in this build", 28,
              pal::kMuted);

    engine::ui::Image* clip = ui::Panel(c, "Clip", Layout::At(0.5f, 0.5f, 0.f, 40.f, 560.f, 420.f),
                                        Color(0.05f, 0.06f, 0.07f, 1.f));
    Transform* k = &clip->transform();
    ui::Icon(k, "Ring", Layout::At(0.5f, 0.5f, 0.f, 0.f, 300.f, 300.f), SpriteShape::Ring,
             Color(0.95f, 0.55f, 0.16f, 0.35f));
    engine::ui::Image* star =
        ui::Icon(k, "Spinner", Layout::At(0.5f, 0.5f, 0.f, 0.f, 250.f, 250.f), SpriteShape::Star, pal::kGold);
    overlay.spinner = &star->transform();
    engine::ui::Text* count = ui::Label(k, "CountDown", Layout::At(0.5f, 0.5f, 0.f, -6.f, 200.f, 150.f), "5",
                                        120, Color(0.12f, 0.1f, 0.06f, 1.f));
    count->SetFontStyle(engine::ui::FontStyle::Bold);
    overlay.txtCountDown = count;

    ui::Panel(c, "ProgressBack", Layout::At(0.5f, 0.5f, 0.f, -210.f, 560.f, 26.f),
              Color(0.f, 0.f, 0.f, 0.55f));
    engine::ui::Image* bar =
        ui::Panel(c, "Progress", Layout::At(0.5f, 0.5f, 0.f, -210.f, 554.f, 20.f), pal::kGood);
    bar->SetType(engine::ui::ImageType::Filled);
    bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar->SetFillAmount(0.f);
    overlay.imgProgress = bar;
    ui::Label(c, "Reward", Layout::At(0.5f, 0.5f, 0.f, -262.f, 560.f, 44.f),
              "Watch to the end to get the reward", 30, pal::kText);
    ui::Label(c, "Hint", Layout::Bottom(40.f, 36.f), "Esc closes the video early, without the reward", 24,
              pal::kMuted);
    overlay.screen = &backdrop->gameObject();
    backdrop->gameObject().SetActive(false);
}

}  // namespace

GameObject* BuildServices() {
    engine::ui::Canvas* canvas = engine::ui::Canvas::Create("Services");
    // Above every game panel, below the fader that covers scene changes.
    canvas->SetSortingOrder(900);
    GameObject& root = canvas->gameObject();
    root.DontDestroyOnLoad();
    auto* overlay = root.AddComponent<VideoOverlay>();
    BuildVideoScreen(&canvas->transform(), *overlay);
    if (AdsStandIn::answer() != AdsAnswer::NONE) {
        root.AddComponent<AdMobAdapter>()->overlay = overlay;
    }
    root.AddComponent<TapjoyPlacementAdapter>()->settings = {
        {"AppLaunch", false}, {"EnterLobby", true}, {"MainModeClear005", false}};
    auto* analytics = root.AddComponent<AnalyticsManager>();
    analytics->analytics.push_back(engine::Ref<AnalyticsAdapter>(root.AddComponent<LocalAnalyticsAdapter>()));
    return &root;
}

}  // namespace game::content
