// The vehicle in a real play: zombies' touches hurt it through the physics world, the
// invincibility after a hurt, death and the game over that follows, the dodging characters,
// and the throw of an explosion.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/actors/item/DropItem.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/TopMenu.h"
#include "scenarios/PlayerPlay.h"

using namespace game;

namespace {

using test::PlayerPlay;
using State = Player::STATE;
using GD = GlobalDefines;

// Bumps tagged bodies into the driving vehicle and checks what the contact costs: hit points, life
// icons, the player's state and the play's invincibility flag. The vehicle starts with 30 hit
// points, a hurt takes 10, and one icon is shown per 10 left, so the expected numbers follow from
// how many bumps got through. A test that needs a second hurt waits for the flag to clear first.
// The dodge tests control the random draw instead, and the tests of a throw set the bomb flag on
// the PlayerManager before the hit.
int LifeIconsShown() {
    int n = 0;
    for (const auto& life : UIPlayManager::Instance()->topMenu->lifes) {
        n += life && life->activeSelf() ? 1 : 0;
    }
    return n;
}

TEST_F(PlayerPlay, AZombieHurtsOnceWithinTheInvincibilityWindow) {
    Start();
    ASSERT_EQ(LifeIconsShown(), 3);
    engine::GameObject* zombie = Body("ENEMY");
    Bump(zombie);
    EXPECT_EQ(hp(), 20);
    EXPECT_TRUE(Is(State::TAKE_DAMAGE));
    EXPECT_TRUE(PlayManager::Instance()->IsInvincibilityMode());
    EXPECT_EQ(LifeIconsShown(), 2);

    RunSeconds(1.0);
    EXPECT_TRUE(Is(State::MOVE)) << "driving again 0.5 s after the hurt";
    Bump(zombie);
    EXPECT_EQ(hp(), 20) << "a second touch inside the 2 s of invincibility does nothing";

    // About 1.1 s of the 2 s window have passed by now (60 frames plus the two bumps), so the
    // remaining 0.9 s fits the 1.5 s limit.
    ASSERT_TRUE(Run([] { return !PlayManager::Instance()->IsInvincibilityMode(); }, 1.5));
    Bump(zombie);
    EXPECT_EQ(hp(), 10);
    EXPECT_EQ(LifeIconsShown(), 1);
    EXPECT_TRUE(game.Saw("player hurt hp=10"));
    UIPlayManager::Instance()->HideTopMenuChildren();
    UIPlayManager::Instance()->ShowTopMenuChildren();
    EXPECT_EQ(LifeIconsShown(), 1) << "showing the top menu again keeps the lives left";
}

TEST_F(PlayerPlay, ThreeHurtsKillTheVehicleAndTheGameIsOverTwoSecondsLater) {
    Start();
    engine::GameObject* zombie = Body("ENEMY");
    HurtThreeTimes(zombie);
    ASSERT_TRUE(Run([&] { return Is(State::DIE); }, 1.0));
    EXPECT_EQ(hp(), 0);
    EXPECT_EQ(LifeIconsShown(), 0);
    const double died = engine::Time::time();
    ASSERT_TRUE(Run([] { return InPlayState(PlayManager::STATE::GAME_OVER); }, 3.0));
    EXPECT_NEAR(engine::Time::time() - died, 2.0, 0.05);
    EXPECT_FALSE(PlayerManager::InstanceOrNull()->CurrentPlayer()->gameObject().activeSelf());
}

// Fever starting in the half second of the last hurt (its button still works then) refreshes the
// fever look; the vehicle stays dying: it picks up nothing, and a bomb in its way cannot hurt it
// below 0 (which the life icons would read as full).
TEST_F(PlayerPlay, AFeverStartedDuringTheLastHurtLeavesTheVehicleDying) {
    Start();
    engine::GameObject* zombie = Body("ENEMY");
    HurtThreeTimes(zombie);
    ASSERT_EQ(hp(), 0);
    ASSERT_TRUE(Is(State::TAKE_DAMAGE));

    PlayerFacts::ChangePlayerOutfit(true);  // what the fever's start does
    EXPECT_TRUE(Is(State::TAKE_DAMAGE));
    DropItemManager* items = DropItemManager::InstanceOrNull();
    ASSERT_NE(items, nullptr);
    items->Itemprefab = items->GetPrefab("ItemBomb");
    items->itemid = static_cast<int>(GD::ITEM::BOMB);
    DropItem* bomb = items->InstantiateItem(items->Itemprefab);
    ASSERT_NE(bomb, nullptr);
    const engine::Transform& car = player()->transform();
    bomb->StartOperation(car.position() + car.forward() * 2.f);
    Step(10);
    EXPECT_FALSE(game.Saw("item picked BOMB"));
    EXPECT_EQ(hp(), 0);
    EXPECT_EQ(LifeIconsShown(), 0);
    EXPECT_TRUE(Run([&] { return Is(State::DIE); }, 1.0));
}

// A time bomb that catches the vehicle in the half second of its last hurt throws it no more: the
// dying vehicle is not pulled back into driving and hurt below 0.
TEST_F(PlayerPlay, AnExplosionDuringTheLastHurtLeavesTheVehicleDying) {
    Start();
    HurtThreeTimes(Body("ENEMY"));
    ASSERT_EQ(hp(), 0);
    player()->AddForce();  // what a time bomb's blast does to a player it catches
    Step(3);
    EXPECT_EQ(hp(), 0);
    EXPECT_EQ(LifeIconsShown(), 0);
    EXPECT_TRUE(Run([&] { return Is(State::DIE); }, 1.0));
}

// Seeds for which the first draw from 1 to 99 dodges (below 20) and hurts.
struct Draws {
    unsigned dodge = 0;
    unsigned hurt = 0;
};
Draws FindSeeds() {
    Draws d;
    // Seeds start at 1 so that 0 can mean "not found yet". A later seed overwrites an earlier one
    // of the same kind: if 1 and 2 hurt and 3 dodges, the result is hurt = 2, dodge = 3.
    for (unsigned seed = 1; d.dodge == 0 || d.hurt == 0; ++seed) {
        engine::Random::InitState(seed);
        (engine::Random::Range(1, 100) < 20 ? d.dodge : d.hurt) = seed;
    }
    return d;
}

// Seeds the generator in the fixed step, right before the physics step whose contact draws.
class SeedBeforeContact : public engine::Component {
  public:
    unsigned seed = 0;
    void FixedUpdate() override {
        if (seed != 0) {
            engine::Random::InitState(seed);
            // Cleared after use, so one assignment seeds one fixed step and the later steps of the
            // same bump draw on undisturbed.
            seed = 0;
        }
    }
};

struct DodgeCase {
    const char* name;
    GD::CHARACTER character;
    const char* tag;
    bool trigger;
};

// PlayerPlay already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class Dodges : public PlayerPlay, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(Dodges, TheDrawDecides) {
    const DodgeCase& c = GetParam();
    Start(GD::TOUCH_MODE::ONE, c.character);
    const Draws seeds = FindSeeds();
    engine::GameObject* attacker = Body(c.tag, c.trigger);
    auto* seeder = attacker->AddComponent<SeedBeforeContact>();
    PlayManager* pm = PlayManager::Instance();
    // A flashlight that hits shows in the fever block and not in the hit points, so that case is
    // judged by the flag; the others by any loss from the full 30.
    auto hit = [&] { return std::string(c.tag) == "ENEMY_FLASHLIGHT" ? pm->DisableFever() : hp() < 30; };

    // The dodge comes first because a hurt would start the invincibility and hide the second bump.
    // The next bump follows without a wait, which also shows that a dodge starts no such window.
    seeder->seed = seeds.dodge;
    Bump(attacker);
    EXPECT_FALSE(hit()) << "dodged";
    EXPECT_TRUE(game.Saw("player dodged"));

    seeder->seed = seeds.hurt;
    Bump(attacker);
    EXPECT_TRUE(hit()) << "not dodged";
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Dodges,
    ::testing::Values(DodgeCase{"EvaAndAZombie", GD::CHARACTER::EVA, "ENEMY", false},
                      DodgeCase{"SarahAndAProjectile", GD::CHARACTER::SARAH, "Projectile", true},
                      DodgeCase{"SarahAndAFlashlight", GD::CHARACTER::SARAH, "ENEMY_FLASHLIGHT", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPlay, OnlyTheDodgingCharactersDodge) {
    Start(GD::TOUCH_MODE::ONE, GD::CHARACTER::SARAH);
    engine::GameObject* zombie = Body("ENEMY");
    // Three different draws, three hurts: 30, 20, 10, 0. A single dodge would leave at least 10.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        ASSERT_TRUE(Run([] { return !PlayManager::Instance()->IsInvincibilityMode(); }, 3.0));
        engine::Random::InitState(seed);
        Bump(zombie);
    }
    EXPECT_EQ(hp(), 0) << "Sarah dodges projectiles and lights, not zombies";
    EXPECT_FALSE(game.Saw("player dodged"));
}

TEST_F(PlayerPlay, AnExplosionThrowsTheVehicleUprightAndItLands) {
    Start();
    Player* p = player();
    PlayerManager* pm = PlayerManager::InstanceOrNull();
    // What a time bomb does to a player it catches.
    pm->SetExplodeBomb(true);
    p->gameObject().GetComponent<engine::Rigidbody>()->AddExplosionForce(200.f, p->transform().position(),
                                                                         5.f, 100.f);
    p->AddForce();
    float highest = 0.f;
    // The dot product of the two up vectors is 1 when upright, so the minimum over the 120 frames
    // keeps the worst tilt; 0.999 is about 2.6 degrees.
    float lowestUp = 1.f;
    for (int i = 0; i < 120; ++i) {
        Step(1);
        highest = std::max(highest, p->transform().position().y);
        lowestUp = std::min(lowestUp, engine::math::Dot(p->transform().up(), engine::math::kUp));
    }
    EXPECT_GT(highest, 0.4f) << "thrown";
    EXPECT_NEAR(p->transform().position().y, 0.f, 0.05f) << "landed";
    EXPECT_GT(lowestUp, 0.999f) << "never tips over";
    EXPECT_EQ(hp(), 20) << "the throw is a hit, taken on the next frame";
    pm->SetExplodeBomb(false);
    Step(2);
    EXPECT_FALSE(pm->IsFlying());
}

TEST_F(PlayerPlay, ADashZombieThrowsTheVehicleAndIsIgnoredWhileItFlies) {
    Start();
    engine::GameObject* dash = Body("ENEMY_DASH");
    PlayerManager::InstanceOrNull()->SetExplodeBomb(true);  // keeps the vehicle in the air
    Bump(dash);
    EXPECT_TRUE(PlayerManager::InstanceOrNull()->IsFlying());
    EXPECT_EQ(hp(), 20);
    // Longer than the 2 s of invincibility, so the second bump can only be ignored because the
    // vehicle is still flying.
    RunSeconds(2.5);
    Bump(dash);
    EXPECT_EQ(hp(), 20) << "a dash zombie met while thrown is ignored";
}

}  // namespace
