// A boss-mode play of the real game, headless: the boss meets the vehicle in and out of fever
// and under the shield, a continue brings the boss back with the hit points it had, bombs throw
// the vehicle once, and the end of the play freezes shots and clears bombs.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/actors/enemy/EnemyBoss.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/projectile/ProjectileManager.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/BossTemplates.h"
#include "game/core/GlobalData.h"
#include "game/play/FeverGuage.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIContinueMenu.h"
#include "game/ui/play/UIFillAmountTime.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/UIPlaySkillSlot.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using engine::Vector3;

namespace {

// Holds one headless game per test and the moves the tests are built from. Start must come first,
// since the accessors rely on a running play. From then on Keep holds the boss out of reach while
// time passes, and Bump makes one contact at a chosen moment, so a change in hit points can be
// traced to a single cause.
class BossFight : public ::testing::Test {
  protected:
    test::GameHarness game;

    // Checks for a missing manager and a missing state because it is polled from the first frames
    // on, before the play manager is there.
    static bool InState(PlayManager::STATE s) {
        PlayManager* pm = PlayManager::Instance();
        return pm && pm->HasCurrentState() && pm->CurrentState() == s;
    }
    static PlayManager& pm() { return *PlayManager::Instance(); }
    static Player& player() { return *PlayManager::Instance()->player; }
    int hp() const { return player().GetPlayerHp(); }
    // Looks the boss up by tag on each call and gives null while there is none. A continued play
    // brings the boss back, so fetch it again after a continue instead of keeping the earlier
    // pointer.
    static EnemyBoss* Boss() {
        engine::GameObject* go = engine::FindWithTag("ENEMYBOSS");
        return go ? go->GetComponent<EnemyBoss>() : nullptr;
    }

    void CloseTutorial() {
        UIPlayManager* ui = UIPlayManager::Instance();
        // The message is optional: if it does not show within two seconds, the play simply goes
        // on.
        if (game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 2.0)) {
            ui->tutorialMsg->closeBtn->Press();
        }
    }
    // A boss-mode play of level 1 with no zombies, up to its boss walking.
    void Start() {
        ASSERT_TRUE(game.RunUntil([] { return InState(PlayManager::STATE::READY); }, 10.0));
        GlobalData::playMode = GD::PLAY_MODE::BOSS;
        UIPlayManager::Instance()->OnClickStartBtn();
        CloseTutorial();
        WaitForBoss();
    }
    void WaitForBoss() {
        // With no enemy kinds to pick and a maximum of zero, no zombies join in, so the vehicle's
        // losses come from the boss or the bombs. This is repeated after a continue.
        EnemyManager::Instance()->_enemyIDs.clear();
        EnemyManager::Instance()->maxEnemyCount = 0;
        ASSERT_TRUE(
            game.RunUntil([] { return Boss() && Boss()->CurrentState() == Enemy::STATE::MOVE; }, 10.0));
        // Six frames that move the boss behind the vehicle before the test takes its first
        // readings.
        Keep(0.1);
    }
    // Steps with the boss held 40 units behind the vehicle.
    void Keep(double seconds) {
        // Seconds become frames at 60 per second, so Keep(0.1) is six steps. The boss is put back
        // before each step and so gains at most one frame of movement.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (EnemyBoss* b = Boss()) {
                b->transform().SetPosition(player().transform().position() -
                                           player().transform().forward() * 40.f);
            }
            game.app().Step();
        }
    }
    // The boss put into the vehicle for a fixed step, then taken away again.
    void Bump() {
        // Needs a living boss, as the pointer is used unchecked.
        EnemyBoss* b = Boss();
        b->transform().SetPosition(player().transform().position() + player().transform().forward() * 2.5f);
        game.app().Step();
        game.app().Step();
        // A second apart gives the hit time to take effect before the caller reads the hit points.
        Keep(1.0);
    }
};

TEST_F(BossFight, OnlyAFeverRamHurtsTheBossAndUnderTheShieldItHurtsTheVehicle) {
    Start();
    EnemyBoss* boss = Boss();
    const int full = boss->Hp();
    Bump();
    // The vehicle starts with 30 hit points, and a hit costs 10.
    EXPECT_EQ(hp(), 20) << "outside fever the boss hurts the vehicle";
    EXPECT_EQ(boss->Hp(), full);
    Keep(2.0);

    // Fever is switched on by its flag, without earning it in play.
    pm()._isFeverMode = true;
    Bump();
    EXPECT_EQ(boss->Hp(), full - 1) << "a fever ram costs the boss one point";
    EXPECT_EQ(hp(), 20);
    EXPECT_TRUE(game.Saw("boss hurt id=11 hp=" + std::to_string(full - 1)));
    UIPlayManager* ui = UIPlayManager::Instance();
    EXPECT_EQ(ui->BossLifeShown(), full - 1) << "the gauge has counted down";

    // Fever is still on, so the shield is the one thing that differs from the ram before: the boss
    // stays at one point down and the vehicle drops from 20 to 10.
    EnemyManager::Instance()->SetBoss5Shield(true);
    Bump();
    EXPECT_EQ(boss->Hp(), full - 1);
    EXPECT_EQ(hp(), 10) << "under the shield the ram hurts the vehicle";
}

TEST_F(BossFight, AContinuedPlayBringsTheBossBackWithTheHitPointsItHad) {
    Start();
    EnemyBoss* boss = Boss();
    const int full = boss->Hp();
    // The boss is hurt by a direct state change, so neither fever nor a ram is needed to give it a
    // loss to remember.
    boss->ChangeToTakeDamageState();
    Keep(1.5);
    ASSERT_EQ(boss->Hp(), full - 1);
    player().CurrentState(Player::STATE::DIE);
    ASSERT_TRUE(game.RunUntil([] { return InState(PlayManager::STATE::CONTINUE_MENU); }, 5.0));
    EXPECT_EQ(pm().BossLeftHp(), full - 1);
    // Calls the video's completion handler with success, so the continue is granted without
    // playing one.
    UIContinueMenu::Instance()->OnFinishedContinueVideo("", true);
    // The first PLAY was logged by Start, so a count of two means the continued play has begun.
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("play state PLAY") == 2; }, 10.0));
    CloseTutorial();
    WaitForBoss();
    EXPECT_EQ(Boss()->id, 11);
    EXPECT_EQ(Boss()->Hp(), full - 1) << "the boss of the continued play keeps its hurt";
    // The gauge counts down over time, so it is read after more than a second.
    Keep(1.2);
    EXPECT_EQ(UIPlayManager::Instance()->BossLifeShown(), full - 1);
}

TEST_F(BossFight, BombsThrowTheVehicleOnceAndTheEndOfThePlayFreezesShotsAndClearsBombs) {
    Start();
    ProjectileManager* projectiles = ProjectileManager::Instance();
    for (std::string_view name : {content::kTimeBomb, content::kStraightShot}) {
        // Loading runs as a routine over frames; the short Keep below gives it time before fire
        // asks for an inactive projectile.
        projectiles->StartRoutine(projectiles->LoadProjectile(0, std::string(name), 2));
    }
    Keep(0.1);
    auto fire = [&](std::string_view name, const Vector3& at, const engine::Quaternion& rotation) {
        Projectile* p = projectiles->GetInactiveProjectile(name);
        p->StartOperation(GD::OBJECT_TYPE::Enemy, at, rotation, GD::ProjectileDelivery{1.f, 0.f, 0.f});
        return p;
    };
    const engine::Quaternion none{1.f, 0.f, 0.f, 0.f};
    const Vector3 at = player().transform().position();
    // The vehicle drives on while the fuse runs, so the distance is 8 units at the moment of
    // firing.
    fire(content::kTimeBomb, at + Vector3{8.f, 0.f, 0.f}, none);
    Keep(0.1);
    EXPECT_EQ(game.Count("player thrown"), 0) << "8 units off: out of the blast";
    // Read again because the vehicle has moved, and these two bombs must go off right on it.
    const Vector3 here = player().transform().position();
    fire(content::kTimeBomb, here, none);
    fire(content::kTimeBomb, here, none);
    Keep(1.0);
    // Three explosions include the distant first bomb. The two on the vehicle cost 10 hit points
    // together, from 30 to 20.
    EXPECT_EQ(game.Count("bomb exploded"), 3);
    EXPECT_EQ(game.Count("player thrown"), 1) << "two bombs at once throw the vehicle once";
    EXPECT_EQ(hp(), 20);
    // Lets the throw pass before the vehicle's position is used again.
    Keep(2.5);

    // A shot far ahead flying away, and a bomb's blast still going when the play ends.
    Projectile* shot =
        fire(content::kStraightShot, player().transform().position() + Vector3{0.f, 0.f, 60.f}, none);
    // At 30 units to the side, this bomb is well beyond the distance already shown to be out of
    // the blast.
    Projectile* bomb =
        fire(content::kTimeBomb, player().transform().position() + Vector3{30.f, 0.f, 0.f}, none);
    Keep(0.2);
    // Proves the bomb is still active, without which finding it inactive at the end would show
    // nothing.
    ASSERT_TRUE(bomb->gameObject().activeSelf());
    pm().GameOver();
    // Taken right after the game over with no step between, so any later movement of the shot
    // would show.
    const Vector3 frozen = shot->transform().position();
    Keep(1.0);
    EXPECT_TRUE(shot->gameObject().activeSelf()) << "a shot stays where it is";
    EXPECT_LT(engine::math::Distance(shot->transform().position(), frozen), 1e-3f);
    EXPECT_FALSE(bomb->gameObject().activeSelf()) << "a bomb disappears";
}

// Boss 3 hurt after it showed its bomb's warning marker: the marker goes with the cut skill and
// no bomb falls.
TEST_F(BossFight, AHurtAfterTheBombsWarningTakesTheMarkerAwayAndDropsNoBomb) {
    Start();
    Boss()->SetEnabled(false);
    Boss()->transform().SetPosition(player().transform().position() + Vector3{0.f, 0.f, -300.f});
    EnemyManager* manager = EnemyManager::Instance();
    engine::GameObject* go = engine::Resources::Instantiate("Enemy/BossZom03", &manager->transform());
    ASSERT_NE(go, nullptr);
    go->transform().SetPosition(player().transform().position() - player().transform().forward() * 40.f);
    auto* bomber = go->GetComponent<EnemyBoss>();
    manager->StartRoutine(bomber->LoadStuffs());
    bomber->Init(bomber->id, manager->identitynum++);
    game.RunSeconds(1.5);
    auto markerShown = [] { return engine::FindObjectOfType<UIFillAmountTime>() != nullptr; };
    ASSERT_FALSE(markerShown());
    bomber->StartRoutine(bomber->UseSkill(1));
    game.RunSeconds(1.5);
    ASSERT_TRUE(markerShown()) << "the warning is on the ground";
    bomber->ChangeToTakeDamageState();
    game.app().Step();
    EXPECT_FALSE(markerShown()) << "the cut skill's marker stayed";
    game.RunSeconds(2.0);
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(game.Saw("projectile fired timebomb"));
}

// The boss's light: the built-in driver put into it (the boss standing in the road, its light
// on the car) has its fever button blocked for 3 s, the button counting 3, 2, 1; with room to
// steer it keeps out of the light.
TEST_F(BossFight, TheBossesLightBlocksTheFeverButtonForThreeSecondsAndTheDriverKeepsOutOfIt) {
    struct Case {
        const char* name;
        float ahead;  // the boss stands this far ahead of the car
        float right;  // and this far to its right
        bool across;  // its light across the road (else toward the car)
        bool blocked;
    };
    const Case cases[] = {{"driven into the light", 11.f, 0.f, false, true},
                          {"a light across the road ahead", 30.f, 10.f, true, false}};
    Start();
    game.app().AddModule<AutoPlayer>(AutoPlayOptions{0});
    EnemyBoss* boss = Boss();
    boss->SetEnabled(false);  // stands where it is put
    UIPlaySkillSlot* slot = UIPlayManager::Instance()->topMenu->skillslot.get();
    ASSERT_TRUE(slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Out of fever and with the gauge empty: the light is what the driver steers for.
        ASSERT_TRUE(game.RunUntil([] { return !PlayManager::Instance()->IsFeverMode(); }, 15.0));
        FeverGuage::Instance()->ResetFillAmount();
        pm().IfHasFeverSkill(false);
        const int before = game.Count("fever blocked");
        const engine::Transform& car = player().transform();
        boss->transform().SetPosition(car.position() + car.forward() * c.ahead + car.right() * c.right);
        boss->transform().SetRotation(engine::math::LookRotation(c.across ? -car.right() : -car.forward()));
        std::vector<std::string> counts;
        double blockedAt = -1.0;
        for (int i = 0; i < 60 * 5; ++i) {
            game.app().Step();
            if (blockedAt < 0.0 && game.Count("fever blocked") > before) {
                blockedAt = engine::Time::time();
            }
            if (slot->CurrentState() == UIPlaySkillSlot::STATE::DISABLE &&
                (counts.empty() || counts.back() != slot->txtCount->text())) {
                counts.push_back(slot->txtCount->text());
            }
        }
        EXPECT_EQ(game.Count("fever blocked") > before, c.blocked);
        if (c.blocked) {
            EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1"}));
            EXPECT_TRUE(game.Saw("fever unblocked"));
            EXPECT_FALSE(pm().DisableFever());
            EXPECT_NE(slot->CurrentState(), UIPlaySkillSlot::STATE::DISABLE);
        }
        boss->transform().SetPosition(car.position() - car.forward() * 200.f);
        game.RunSeconds(3.5);
    }
}

TEST_F(BossFight, TheBuiltInDriverRamsTheBossInFeverAndKeepsAwayOtherwise) {
    Start();
    // Added after Start, so the driver does not steer while the boss is being waited for.
    game.app().AddModule<AutoPlayer>(AutoPlayOptions{0});
    EnemyBoss* boss = Boss();
    const int full = boss->Hp();
    // Outside fever: the boss stands in the road ahead and the driver goes round it.
    boss->SetEnabled(false);
    boss->transform().SetPosition(player().transform().position() + player().transform().forward() * 16.f);
    // Three seconds of plain steps: Keep would move the boss back behind the vehicle.
    for (int i = 0; i < 180; ++i) {
        game.app().Step();
    }
    EXPECT_EQ(hp(), 30) << "it never touched the boss";
    // In fever (and with no shield) the boss to the side becomes its goal.
    pm()._isFeverMode = true;
    // The boss's own behaviour is still disabled, so contact has to come from the vehicle driving
    // to it.
    boss->transform().SetPosition(player().transform().position() + player().transform().right() * 20.f);
    EXPECT_TRUE(game.RunUntil([&] { return boss->Hp() < full || game.Saw("boss hurt"); }, 8.0))
        << "it drove into the boss";
    // Still 30: a ram in fever without the shield costs the vehicle nothing.
    EXPECT_EQ(hp(), 30);
}

}  // namespace
