// The boss-skill marker fills over one second of game time, stops full, and restarts empty.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/play/UIFillAmountTime.h"

using namespace game;

namespace {

TEST(UIFillAmountTime, FillsOverOneSecondThenStaysFullAndRestartsFromEmpty) {
    engine::Application app;
    engine::GameObject* go = engine::GameObject::Create("Marker");
    auto* marker = go->AddComponent<UIFillAmountTime>();
    marker->imgTime = go->AddComponent<engine::ui::Image>();
    marker->imgTime->SetFillAmount(1.f);

    marker->SetLimitTime();
    EXPECT_FLOAT_EQ(marker->imgTime->fillAmount(), 0.f);
    for (int i = 0; i < 30; ++i) {
        app.Step();
    }
    const float half = marker->imgTime->fillAmount();
    EXPECT_NEAR(half, 0.5f, 0.05f);
    for (int i = 0; i < 60; ++i) {
        app.Step();
    }
    const float full = marker->imgTime->fillAmount();
    EXPECT_GE(full, 1.f);
    EXPECT_LT(full, 1.f + 1.f / 30.f);  // the last step overshoots by at most one frame
    app.Step();
    EXPECT_FLOAT_EQ(marker->imgTime->fillAmount(), full);

    // A paused game does not fill it.
    marker->SetLimitTime();
    engine::Time::SetTimeScale(0.f);
    for (int i = 0; i < 30; ++i) {
        app.Step();
    }
    engine::Time::SetTimeScale(1.f);
    EXPECT_LT(marker->imgTime->fillAmount(), 0.05f);
}

}  // namespace
