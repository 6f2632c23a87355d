// Pick-up items with the real templates and tables over a ground box: each kind's effect, the
// timers, the refill's distances and its bound, the first batch's area, the magnet's pull.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/item/ItemKinds.h"
#include "game/content/ItemTemplates.h"
#include "game/core/GlobalData.h"
#include "game/data/tables/TableManager.h"
#include "game/data/tables/TableTemplates.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;
using GD = GlobalDefines;

namespace {

// Each test runs the real item manager in an application stepped frame by frame, with a player and
// a flat ground. Items are either made one at a time through Make or left to the manager's own
// refill and first batch. Effects are judged by the manager's timer flags and by trace lines,
// which the fixture collects for the length of a test. The play mode and the drop area's bounds
// are static, so they outlive the fixture and a test that changes the bounds has to put them back.
class DropItemTest : public ::testing::Test {
  protected:
    engine::Application app;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::AddTo(app);
    DropItemManager* items = nullptr;
    GameObject* player = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        RegisterTableTemplates();
        content::RegisterItemTemplates();
        ASSERT_NE(TableManager::CreateTableSet(), nullptr);
        engine::Trace::SetEnabled(true);
        // The listener captures nothing and reaches the fixture through the context pointer passed
        // as the last argument. TearDown has to clear it, or later trace lines would be written to
        // a destroyed fixture.
        engine::Trace::SetListener(
            [](const std::string& line, void* self) {
                static_cast<DropItemTest*>(self)->trace.push_back(line);
            },
            this);
        GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;
        GameObject* ground = GameObject::Create("Ground");
        // Lowering the slab by half its 0.2 thickness puts its upper face at y = 0, the height at
        // which the tests put items down.
        ground->transform().SetPosition({0.f, -0.1f, 0.f});
        ground->transform().SetLocalScale({400.f, 0.2f, 400.f});
        ground->AddComponent<engine::BoxCollider>();
        player = GameObject::Create("Player");
        player->SetTag("Player");
        auto* body = player->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        player->AddComponent<engine::CapsuleCollider>()->SetCenter({0.f, 1.f, 0.f});
        items = GameObject::Create("DropItemManager")->AddComponent<DropItemManager>();
        items->SetCurrLevel(1);
    }
    void TearDown() override {
        engine::Trace::SetListener(nullptr, nullptr);
        engine::Trace::SetEnabled(false);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Step();
        }
    }
    // An item of the kind, created as the manager creates one and put down at `at`.
    DropItem* Make(const char* name, int id, const Vector3& at) {
        // Only the prefab is passed to InstantiateItem; the id travels through the manager's own
        // field, so it has to be set before the call.
        items->Itemprefab = items->GetPrefab(name);
        items->itemid = id;
        items->_ItemArr.clear();  // whatever the refills put on the field, this one is made
        DropItem* item = items->InstantiateItem(items->Itemprefab);
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded here and the null is passed on to the caller.
        EXPECT_NE(item, nullptr) << name;
        if (item) {
            item->StartOperation(at);
        }
        return item;
    }
    // The search covers everything traced since the set-up and matches any part of a line, so it
    // tells that something happened but not when or how often.
    bool Saw(const std::string& fragment) const {
        for (const auto& l : trace) {
            if (l.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DropItemTest, EachKindDoesItsOwnThingOnPickUpAndThenDies) {
    struct Case {
        const char* name;
        int id;
        const char* kind;
        // A pointer to member lets one loop check a different flag for each kind; it is read as
        // items->*c.timer, and null means there is no flag to check.
        bool DropItemManager::*timer;  // the timer it switches on, if any
    };
    const Case cases[] = {
        {"ItemAddHp", 2, "ADDHP", nullptr},
        {"ItemMagnetic", 3, "MAGNETIC", &DropItemManager::isMagneticTime},
        {"ItemFeverCharger", 4, "FEVERCHARGER", nullptr},
        {"ItemElectronicShock", 5, "ELECTRIONICSHOCK", &DropItemManager::isElectronicTime},
        {"ItemBomb", 6, "BOMB", nullptr},
    };
    for (const Case& c : cases) {
        DropItem* item = Make(c.name, c.id, {20.f, 0.f, 20.f});
        ASSERT_NE(item, nullptr);
        Step(1);
        EXPECT_EQ(item->CurrentState(), DropItem::STATE::APPEAR) << c.name << " stands on the ground";
        // The reference turns false once the object is destroyed, which a raw pointer could not
        // show.
        engine::Ref<GameObject> go(&item->gameObject());
        EXPECT_EQ(item->ID(), c.id);
        // This takes the route by object, id and state, so it also checks that the id leads to the
        // right kind.
        items->ChangeToPickupState(*go, c.id, GD::ITEMSTATE::PICKUP);
        EXPECT_TRUE(Saw(std::string("item picked ") + c.kind)) << c.name;
        EXPECT_EQ(item->CurrentState(), DropItem::STATE::PICKUP);
        EXPECT_FALSE(item->ObjectImg->activeSelf()) << "its model is hidden at once";
        if (c.timer) {
            EXPECT_TRUE(items->*c.timer) << c.name;
            EXPECT_TRUE(Saw(std::string("item effect ") + c.kind + " start"));
            // The flag is switched off by hand so that the effect does not run on into the next
            // kind's second of frames.
            items->*c.timer = false;
        }
        // Sixty frames are one second, which has to cover the whole pick-up burst.
        Step(60);
        EXPECT_FALSE(go) << c.name << " died once its pick-up burst ended";
    }
    // The cloak is not in the contact dispatch; picked up directly it switches its timer on.
    DropItem* cloak = Make("ItemInvisibleCloak", 7, {20.f, 0.f, 20.f});
    items->ChangeToPickupState(cloak->gameObject(), 7, GD::ITEMSTATE::PICKUP);
    EXPECT_NE(cloak->CurrentState(), DropItem::STATE::PICKUP) << "ids outside 1 to 6 do nothing";
    cloak->Pickup();
    EXPECT_TRUE(items->isInvisibleTime);
}

TEST_F(DropItemTest, LiamDoublesGoldOnDrawsBelowThirty) {
    DropItem* gold = Make("ItemGold", 1, {20.f, 0.f, 20.f});
    // The cast also proves that the gold prefab carries the gold class, whose amount is tested
    // below without a pick-up.
    auto* coin = dynamic_cast<ItemGold*>(gold);
    ASSERT_NE(coin, nullptr);
    coin->Init(7, 1);
    struct Case {
        GD::CHARACTER character;
        int draw;
        int gold;
    };
    // With a base of 7, a draw of 29 is the last that doubles it to 14, and 30 already pays the
    // plain 7. The third case has a low draw but another character, so the draw alone is not
    // enough.
    for (const Case& c : {Case{GD::CHARACTER::LIAM, 29, 14}, Case{GD::CHARACTER::LIAM, 30, 7},
                          Case{GD::CHARACTER::HUN, 1, 7}}) {
        EXPECT_EQ(coin->GoldAmount(static_cast<int>(c.character), c.draw), c.gold) << c.draw;
    }
}

TEST_F(DropItemTest, TheBombThrowsOnlyThePlayer) {
    GameObject* zombie = GameObject::Create("Zombie");
    zombie->SetTag("ENEMY");
    // Zombie and player stand 3 units from the bomb on opposite sides, so distance cannot explain
    // why only one of them moves. Neither falls, as gravity is off for both, and any speed
    // measured comes from the bomb.
    zombie->transform().SetPosition({23.f, 0.f, 20.f});
    auto* zbody = zombie->AddComponent<engine::Rigidbody>();
    zbody->SetUseGravity(false);
    zombie->AddComponent<engine::CapsuleCollider>();
    player->transform().SetPosition({17.f, 0.f, 20.f});
    Step(2);
    DropItem* bomb = Make("ItemBomb", 6, {20.f, 0.f, 20.f});
    bomb->Pickup();
    Step(2);
    EXPECT_GT(engine::math::Magnitude(player->GetComponent<engine::Rigidbody>()->velocity()), 0.5f);
    EXPECT_LT(engine::math::Magnitude(zbody->velocity()), 0.01f);
}

TEST_F(DropItemTest, ASecondMagnetNeitherRestartsNorLengthensTheFirstAndTheShockCountsDown) {
    items->magnetDuration = 1.f;
    Make("ItemMagnetic", 3, {20.f, 0.f, 20.f})->Pickup();
    Step(30);
    Make("ItemMagnetic", 3, {25.f, 0.f, 20.f})->Pickup();
    // Thirty frames have used up 0.5 s; a restart would show a value near 0. The tolerance is a
    // little more than one frame of 1/60 s.
    EXPECT_NEAR(items->magnetChecktime, 0.5f, 0.02f) << "the running magnet was not restarted";
    // This makes 62 frames since the first pick-up, about 1.03 s. Had the second magnet restarted
    // the timer, only 32 frames would have counted and the flag would still be on.
    Step(32);
    EXPECT_FALSE(items->isMagneticTime) << "it lasts its duration and a frame";

    items->electronicDuration = 2.f;
    Make("ItemElectronicShock", 5, {20.f, 0.f, 25.f})->Pickup();
    Step(1);
    // One frame has already been taken off, so the value is about 2.98, within the tolerance of 3.
    EXPECT_NEAR(items->electronictimecount, 3.f, 0.02f) << "the count starts at the duration plus 1";
    // After 126 frames, 2.1 s, a count that began at 3 still stands near 0.9. The effect must be
    // over by then, so it lasts the 2 s duration and not the longer count.
    Step(125);
    EXPECT_FALSE(items->isElectronicTime);
    EXPECT_TRUE(Saw("item effect ELECTRIONICSHOCK end"));
}

TEST_F(DropItemTest, RefillsLandAtLeastThirtyFromThePlayerInsideTheArea) {
    // The player is moved away from the origin because the bounds are offsets from the player.
    // Places worked out from the origin would fail the checks on d below.
    player->transform().SetPosition({300.f, 0.f, -150.f});
    GD::DROP_ITEM_MIN_POS_X = -64.f;
    GD::DROP_ITEM_MAX_POS_X = 64.f;
    GD::DROP_ITEM_MIN_POS_Z = -72.f;
    GD::DROP_ITEM_MAX_POS_Z = 56.f;
    items->maxItemCount = 12;
    items->ReLoadItem();
    // The search by tag also finds items that were on the field before the call, so 12 is the
    // total and not the number added.
    const auto live = engine::FindGameObjectsWithTag("ITEM");
    EXPECT_EQ(static_cast<int>(live.size()), 12) << "the refill tops the field up to the cap";
    for (GameObject* go : live) {
        const Vector3 d = go->transform().position() - player->transform().position();
        EXPECT_GE(engine::math::Magnitude(d), GD::PLAYER_AREA_RADIUS);
        EXPECT_GE(d.x, -64.f);
        EXPECT_LE(d.x, 64.f);
        EXPECT_GE(d.z, -72.f);
        EXPECT_LE(d.z, 56.f);
    }
    EXPECT_EQ(items->ReLoadItem(), nullptr) << "a full field brings nothing";
    // The bounds are static and would carry over to later tests. The checks above do not end the
    // test when they fail, so these lines still run.
    GD::DROP_ITEM_MIN_POS_X = -100.f;
    GD::DROP_ITEM_MAX_POS_X = 100.f;
    GD::DROP_ITEM_MIN_POS_Z = -100.f;
    GD::DROP_ITEM_MAX_POS_Z = 100.f;
}

TEST_F(DropItemTest, ARefillThatCanCreateNothingEndsAndSaysSoOnce) {
    // The drop area never reaches 30 units from the player: no point can be used.
    GD::DROP_ITEM_MIN_POS_X = -5.f;
    GD::DROP_ITEM_MAX_POS_X = 5.f;
    GD::DROP_ITEM_MIN_POS_Z = -5.f;
    // The farthest corner is about 7.1 units from the player, well short of the 30 needed, so the
    // search has to give up by itself.
    GD::DROP_ITEM_MAX_POS_Z = 5.f;
    engine::LogCapture log;
    EXPECT_EQ(items->ReLoadItem(), nullptr);
    EXPECT_EQ(items->ReLoadItem(), nullptr);
    // Both refills fail, yet the message appears once.
    EXPECT_EQ(log.Count("no item created"), 1);
    GD::DROP_ITEM_MIN_POS_X = -100.f;
    GD::DROP_ITEM_MAX_POS_X = 100.f;
    GD::DROP_ITEM_MIN_POS_Z = -100.f;
    GD::DROP_ITEM_MAX_POS_Z = 100.f;
}

TEST_F(DropItemTest, TheFirstBatchFillsTheCapWithoutGoldOutsideTheMainMode) {
    items->StartRoutine(items->LoadItem());
    // Loading is spread over frames, so the test allows about 33 s of them and then insists that
    // it is finished before it reads the list.
    Step(2000);
    ASSERT_TRUE(items->IsLoaded());
    EXPECT_EQ(items->_listItem.size(), static_cast<std::size_t>(GD::MIN_ITEM_COUNT));
    // No frame is stepped after this, so the placing has to be done within the call that starts
    // the routine.
    items->StartRoutine(items->SetItemLocation());
    for (const auto& item : items->_listItem) {
        ASSERT_TRUE(item);
        EXPECT_NE(item->ID(), static_cast<int>(GD::ITEM::GOLD));
        const Vector3 p = item->transform().position();
        EXPECT_TRUE(item->gameObject().activeSelf());
        EXPECT_GE(p.x, GD::DROP_ITEM_MIN_POS_X);
        EXPECT_LE(p.z, GD::DROP_ITEM_MAX_POS_Z);
    }
}

TEST(DropItemAttract, AnAttractedItemConvergesOnThePlayerInAFewFrames) {
    Vector3 item{10.f, 0.f, 30.f};
    const Vector3 player{0.f, 0.f, 20.f};
    for (int frame = 0; frame < 20; ++frame) {
        // Each result is fed back in, so the item approaches from wherever the last frame left it.
        // It starts about 14.1 units away, 10 in x and 10 in z.
        item = DropItem::AttractStep(item, player, (1.f / 60.f) * DropItem::kAttractSpeed);
    }
    EXPECT_LT(engine::math::Distance(item, player), 0.5f);
    EXPECT_EQ(DropItem::AttractStep(item, player, 3.f), player) << "t is clamped to 1";
}

}  // namespace
