// What the finish panel says after each kind of end: every mode names its result and the stage
// played, and a coin shows only with an amount beside it.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIFinishMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;
using test::GameHarness;

namespace {

// The result must match the panel's text exactly, while the stage only has to occur in it. The two
// flags say whether the coin group and the score are visible.
struct Case {
    GD::PLAY_MODE mode;
    bool clear;
    const char* result;
    const char* stage;
    bool coin;
    bool score;
};

// Carries two opposite corners through the transform, so the position and scale of the parents
// count; this holds for unrotated elements. The cast is to a reference and throws for an object
// without a RectTransform.
engine::Rect ScreenRect(engine::Component& c) {
    auto& rt = dynamic_cast<engine::ui::RectTransform&>(c.transform());
    const engine::Rect r = rt.rect();
    const engine::Vector3 lo = rt.TransformPoint({r.x, r.y, 0.f});
    const engine::Vector3 hi = rt.TransformPoint({r.x + r.width, r.y + r.height, 0.f});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The comparisons are strict, so buttons that only touch do not overlap: spans 0 to 10 and 10 to
// 20 fail on 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(FinishMenu, EachEndSaysItsResultAndShowsACoinOnlyWithItsAmount) {
    const Case cases[] = {
        {GD::PLAY_MODE::MAIN, false, "MISSION FAILED", "STAGE 2", true, true},
        {GD::PLAY_MODE::SURVIVAL, false, "MISSION FAILED", "Survival", false, false},
        {GD::PLAY_MODE::SURVIVAL, true, "MISSION CLEAR", "Survival", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.result) + " " + c.stage);
        GameHarness game;
        // Set after the harness is built, because its constructor resets the shared data.
        GlobalData::playMode = c.mode;
        // Straight from the first lobby. A failure at level 2 (no tutorial); survival's level 1
        // clears on its own once its tutorial is closed.
        PlayManager::SetLaunchPlay(c.mode, c.clear ? 1 : 2);
        if (c.clear) {
            ASSERT_TRUE(game.RunUntil(
                [] { return UIPlayManager::Instance() && UIPlayManager::Instance()->IsTutorialShown(); },
                12.0));
            UIPlayManager::Instance()->tutorialMsg->closeBtn->Press();
        } else {
            ASSERT_TRUE(game.RunUntil([] { return GlobalData::isNowReadyToPlay; }, 12.0));
            PlayManager* pm = PlayManager::Instance();
            // A failure passes through the continue menu first; turning the offer down there leads
            // on to the finish panel.
            pm->GameOver();
            ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::CONTINUE_MENU); }, 5.0));
            UIContinueMenu::Instance()->toNewGame->Press();
        }
        // The long limit is for the survival case, which has to play its level through before it
        // clears.
        ASSERT_TRUE(game.RunUntil([] { return GameHarness::InPlayState(State::FINISH_MENU); }, 40.0));
        game.RunSeconds(0.5);
        UIFinishMenu* menu = UIFinishMenu::Instance();
        ASSERT_TRUE(menu && menu->IsShown());
        ASSERT_TRUE(menu->txtClearOrFailed->gameObject().activeInHierarchy());
        EXPECT_EQ(menu->txtClearOrFailed->text(), c.result);
        EXPECT_NE(menu->txtStage->text().find(c.stage), std::string::npos) << menu->txtStage->text();
        EXPECT_EQ(menu->coinGroup->activeInHierarchy(), c.coin);
        if (c.coin) {
            EXPECT_FALSE(menu->totalCoin->text().empty()) << "a coin comes with its amount";
        }
        EXPECT_EQ(menu->score->activeInHierarchy(), c.score);
        // The finish form's buttons each have their own place.
        StartMenu* start = UIPlayManager::Instance()->startMenu.get();
        std::vector<engine::ui::Button*> shown;
        // A button that is missing or hidden is skipped, so the list holds what the player can
        // really press.
        for (auto* b : {start->toNextGameBtn.get(), start->retryBtn.get(), start->missionBtnFinish.get(),
                        start->homeBtnOnFinish.get(), start->chaSelectBtn.get()}) {
            if (b && b->gameObject().activeInHierarchy()) {
                shown.push_back(b);
            }
        }
        // The count is fixed first, since the overlap check would pass without comparing anything
        // if no button were shown. Four buttons make six pairs, each compared once because j
        // starts after i.
        ASSERT_EQ(shown.size(), 4u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(Overlap(ScreenRect(*shown[i]), ScreenRect(*shown[j])))
                    << shown[i]->gameObject().name() << " and " << shown[j]->gameObject().name();
            }
        }
    }
}

}  // namespace
