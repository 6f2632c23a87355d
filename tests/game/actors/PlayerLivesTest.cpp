// The top menu's life icons follow the player's hit points, and the touch-mode buttons show
// which mode is chosen.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/actors/player/PlayerManager.h"
#include "game/actors/player/TouchMode.h"
#include "game/core/GlobalData.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/UIPlayManager.h"

using namespace game;

namespace {

// Hit points set on the player manager have to reach the top menu's icons. The manager is given no
// pointer to the menu; the two are joined only through the play screen's manager, whose topMenu is
// set here.
TEST(PlayerLives, TheLifeIconsFollowTheHitPoints) {
    engine::Application app;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* ui = canvas->AddComponent<UIPlayManager>();
    auto* top = engine::GameObject::Create("TopMenu")->AddComponent<TopMenu>();
    for (int i = 0; i < 3; ++i) {
        top->lifes.emplace_back(engine::GameObject::Create("Life"));
    }
    ui->topMenu = top;
    auto* manager = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    struct Case {
        int hp;
        int icons;
    };
    // An icon stands for 10 hit points and a started ten counts as whole, so 25 shows 3 icons.
    // That case comes after 0 on purpose: it also shows that hidden icons return.
    for (const Case& c : {Case{30, 3}, Case{20, 2}, Case{10, 1}, Case{0, 0}, Case{25, 3}}) {
        manager->SetPlayerLife(c.hp);
        int shown = 0;
        for (const auto& life : top->lifes) {
            shown += life->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.icons) << "hp " << c.hp;
        // The count alone would not tell which icons are lit, so the first must be on whenever any
        // is.
        EXPECT_TRUE(top->lifes[0]->activeSelf() == (c.icons > 0)) << "the first icons show, the rest hide";
    }
}

// Index 0 is the one-hand button and index 1 the two-hand one. The mode is chosen once by a direct
// call and once by Init, which reads it from the global setting.
TEST(TouchModeButtons, TheChosenModeIsOpaqueAndTheOtherFaint) {
    engine::Application app;
    auto* modes = engine::GameObject::Create("TouchMode")->AddComponent<TouchMode>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* b = engine::GameObject::Create("Mode");
        b->AddComponent<engine::ui::Image>();
        modes->touchmode.emplace_back(b->AddComponent<engine::ui::Button>());
    }
    auto alpha = [&](int i) {
        return modes->touchmode[i]->gameObject().GetComponent<engine::ui::Image>()->color().a;
    };
    modes->ActiveDualHandMode();
    EXPECT_FLOAT_EQ(alpha(1), 1.f);
    EXPECT_FLOAT_EQ(alpha(0), 0.2f);
    GlobalData::touchMode = GlobalDefines::TOUCH_MODE::ONE;
    modes->Init();
    EXPECT_EQ(modes->currentmode, 0);
    EXPECT_FLOAT_EQ(alpha(0), 1.f);
    EXPECT_FLOAT_EQ(alpha(1), 0.2f);
    // Only the alpha is lowered for the faint button; its colour stays as it was.
    EXPECT_EQ(modes->touchmode[1]->gameObject().GetComponent<engine::ui::Image>()->color().r, 1.f);
    // The setting is global, so it is put back for the tests that follow.
    GlobalData::touchMode = GlobalDefines::TOUCH_MODE::NONE;
}

}  // namespace
