// The built-in driver and the pick-ups in a real survival play (no humans or exit to call it
// elsewhere, zombies kept away): it collects the one it can reach and keeps clear of a bomb.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/actors/item/DropItem.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/Player.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;

namespace {

using engine::Vector3;

class AutoItems : public ::testing::Test {
  protected:
    test::GameHarness game;

    void SetUp() override {
        ASSERT_TRUE(game.RunUntil(
            [] {
                PlayManager* pm = PlayManager::Instance();
                return pm && pm->IsReadyState();
            },
            10.0));
        GlobalData::playMode = GlobalDefines::PLAY_MODE::SURVIVAL;
        UIPlayManager* ui = UIPlayManager::Instance();
        ui->OnClickStartBtn();
        ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
        ui->tutorialMsg->closeBtn->Press();
        // The field's own first batch is put down first; then the test clears it away.
        ASSERT_TRUE(Run([] { return PlayManager::Instance()->firstItemLoaded; }, 8.0));
        Step(2);
        for (engine::GameObject* go : engine::FindGameObjectsWithTag("ITEM")) {
            engine::Destroy(go);
        }
        game.app().AddModule<AutoPlayer>(AutoPlayOptions{0});
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.app().Step();
            for (engine::GameObject* z : engine::FindGameObjectsWithTag("ENEMY")) {
                z->SetActive(false);
            }
        }
    }
    template <class F>
    bool Run(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) {
            Step(1);
        }
        return done();
    }
    // An item `ahead` along the car's heading and `right` of it.
    void Put(const char* name, GlobalDefines::ITEM kind, float right, float ahead) {
        DropItemManager* items = DropItemManager::InstanceOrNull();
        ASSERT_NE(items, nullptr);
        items->Itemprefab = items->GetPrefab(name);
        items->itemid = static_cast<int>(kind);
        items->_ItemArr.clear();
        DropItem* item = items->InstantiateItem(items->Itemprefab);
        ASSERT_NE(item, nullptr);
        const engine::Transform& car = PlayManager::Instance()->player->transform();
        item->StartOperation(car.position() + car.forward() * ahead + car.right() * right);
    }
};

TEST_F(AutoItems, CollectsAHeartToTheSide) {
    Put("ItemAddHp", GlobalDefines::ITEM::ADDHP, 12.f, 26.f);
    EXPECT_TRUE(Run([&] { return game.Saw("item picked ADDHP"); }, 6.0));
}

TEST_F(AutoItems, KeepsClearOfABombInItsPath) {
    Put("ItemBomb", GlobalDefines::ITEM::BOMB, 0.f, 12.f);
    Run([] { return false; }, 3.0);
    EXPECT_FALSE(game.Saw("item picked BOMB"));
}

// The magnet pulls bombs too: the driver leaves a magnet alone while a bomb lies in its reach,
// and while a magnet runs it keeps bombs out of its reach (one inside it closes on the car faster
// than the car can turn away).
struct MagnetCase {
    const char* name;
    bool magnetRunning;
    float magnetRight, magnetAhead;  // no magnet when both are 0
    float bombRight, bombAhead;
};

class AutoMagnet : public AutoItems, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(AutoMagnet, KeepsBombsOutOfItsMagnet) {
    const MagnetCase& c = GetParam();
    DropItemManager::InstanceOrNull()->SetMagneticState(c.magnetRunning);
    if (c.magnetRight != 0.f || c.magnetAhead != 0.f) {
        Put("ItemMagnetic", GlobalDefines::ITEM::MAGNETIC, c.magnetRight, c.magnetAhead);
    }
    Put("ItemBomb", GlobalDefines::ITEM::BOMB, c.bombRight, c.bombAhead);
    Run([] { return false; }, 4.0);
    EXPECT_FALSE(game.Saw("item picked MAGNETIC"));
    EXPECT_FALSE(game.Saw("item picked BOMB"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoMagnet,
    ::testing::Values(MagnetCase{"AMagnetWithABombBeyondIt", false, 12.f, 26.f, 12.f, 45.f},
                      MagnetCase{"ABombAheadJustBeyondTheRunningMagnetsReach", true, 0.f, 0.f, 2.f, 32.f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
