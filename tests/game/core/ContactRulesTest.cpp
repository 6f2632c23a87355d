// State machines get contacts from the physics world in their per-state slots, and the side
// tests read real colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/StateMachines.h"
#include "game/core/UtilFunctions.h"

using namespace game;
using engine::GameObject;

namespace {

using OBJECT_TYPE = GlobalDefines::OBJECT_TYPE;

// Notes each contact as the other object's tag followed by + or -, where + means that the side
// test took the collider for one of the other side, seen from owner. Handlers are named after the
// state and the message, and only MOVE has them, so a Shot in IDLE notes nothing.
class Shot : public StateMachines {
    HORDE_STATES(Shot, IDLE, MOVE)

  public:
    OBJECT_TYPE owner = OBJECT_TYPE::Enemy;
    std::vector<std::string> hits;

    void MOVE_OnTriggerEnter(engine::Collider& other) {
        hits.push_back(other.gameObject().tag() +
                       (UtilFunctions::IsOtherSideCollider(owner, other) ? "+" : "-"));
    }
    // Solid contacts go through a different side test than triggers, and the two judge the same
    // tags differently, as the expected lists below show.
    void MOVE_OnCollisionEnter(const engine::Collision& c) {
        hits.push_back(c.gameObject->tag() +
                       (UtilFunctions::IsOtherSidePhysicsCollider(owner, *c.collider, false) ? "+" : "-"));
    }
};

// Counts the stays of MOVE only; IDLE has no contact handler at all.
class Toucher : public StateMachines {
    HORDE_STATES(Toucher, IDLE, MOVE)

  public:
    int stays = 0;
    void MOVE_OnTriggerStay(engine::Collider& /*other*/) { ++stays; }
};

class ContactRulesTest : public ::testing::Test {
  protected:
    engine::Application app;
    // Members are built in the order they are declared, so app must stay above physics, which is
    // added to it.
    engine::PhysicsWorld& physics = engine::PhysicsWorld::AddTo(app);

    // A shot at x with one target of each tag touching it, one on each side.
    Shot* MakeShot(float x, bool trigger, OBJECT_TYPE owner) {
        GameObject* go = GameObject::Create("shot");
        go->transform().SetPosition({x, 0.f, 0.f});
        // A kinematic body is not moved by forces, so the shot stays among its targets during the
        // step.
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        // This flag decides which handler answers: a trigger reports to MOVE_OnTriggerEnter, a
        // solid collider to MOVE_OnCollisionEnter.
        go->AddComponent<engine::SphereCollider>()->SetTrigger(trigger);
        Shot* shot = go->AddComponent<Shot>();
        shot->owner = owner;
        // Places pair with the tags in the loop below by position: Player at +x, ENEMY at -x,
        // ENEMYBOSS at +z and ENEMY_PHYSICS at -z. A new tag needs a new place here, or
        // around[i++] would read past the end.
        const engine::Vector3 around[] = {
            {0.6f, 0.f, 0.f}, {-0.6f, 0.f, 0.f}, {0.f, 0.f, 0.6f}, {0.f, 0.f, -0.6f}};
        int i = 0;
        for (const char* tag : {"Player", "ENEMY", "ENEMYBOSS", "ENEMY_PHYSICS"}) {
            GameObject* target = GameObject::Create(tag);
            target->SetTag(tag);
            target->transform().SetPosition(go->transform().position() + around[i++]);
            target->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.3f));
        }
        return shot;
    }
};

TEST_F(ContactRulesTest, HandlersOfTheCurrentStateReceiveContactsAndSideTestsReadTheOtherCollider) {
    // The groups stand 10 units apart while targets sit 0.6 from their shot, so no shot touches
    // the targets of another.
    Shot* enemyTrigger = MakeShot(0.f, true, OBJECT_TYPE::Enemy);
    Shot* selfTrigger = MakeShot(10.f, true, OBJECT_TYPE::Self);
    Shot* enemySolid = MakeShot(20.f, false, OBJECT_TYPE::Enemy);
    Shot* selfSolid = MakeShot(30.f, false, OBJECT_TYPE::Self);
    Shot* idle = MakeShot(40.f, true, OBJECT_TYPE::Enemy);
    for (Shot* s : {enemyTrigger, selfTrigger, enemySolid, selfSolid}) {
        s->CurrentState(Shot::STATE::MOVE);
    }
    idle->CurrentState(Shot::STATE::IDLE);
    // One step is enough, because Enter messages come when a touch begins. The states must be set
    // before it, or the contacts would arrive while no handler is bound.
    physics.Simulate(engine::Time::kFixedDeltaTime);

    using V = std::vector<std::string>;
    // As a trigger, an enemy's shot counts only Player as the other side, and the player's own
    // shot counts ENEMY and ENEMYBOSS but not ENEMY_PHYSICS.
    EXPECT_EQ(enemyTrigger->hits, (V{"Player+", "ENEMY-", "ENEMYBOSS-", "ENEMY_PHYSICS-"}));
    EXPECT_EQ(selfTrigger->hits, (V{"Player-", "ENEMY+", "ENEMYBOSS+", "ENEMY_PHYSICS-"}));
    // On solid contact, an enemy's shot counts all four tags, and the player's own counts only
    // ENEMY_PHYSICS. The order of the entries is also compared, and it follows the order in which
    // the targets were made.
    EXPECT_EQ(enemySolid->hits, (V{"Player+", "ENEMY+", "ENEMYBOSS+", "ENEMY_PHYSICS+"}));
    EXPECT_EQ(selfSolid->hits, (V{"Player-", "ENEMY-", "ENEMYBOSS-", "ENEMY_PHYSICS+"}));
    EXPECT_TRUE(idle->hits.empty()) << "no handler bound in IDLE";
}

TEST_F(ContactRulesTest, AStateWithoutAHandlerIsSkippedUntilTheNextStateBindsOne) {
    GameObject* go = GameObject::Create("toucher");
    go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    go->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    auto* toucher = go->AddComponent<Toucher>();
    GameObject* wall = GameObject::Create("wall");
    // The wall has no Rigidbody; the one on the toucher is enough for the pair to be reported.
    wall->transform().SetPosition({0.6f, 0.f, 0.f});
    wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.5f));

    toucher->CurrentState(Toucher::STATE::IDLE);
    for (int i = 0; i < 3; ++i) {
        physics.Simulate(engine::Time::kFixedDeltaTime);
    }
    // contactEvents is a set of bits. The stay bit must be gone once IDLE has met a stay without a
    // handler, so the component is passed over for that message.
    EXPECT_FALSE(toucher->contactEvents() & engine::Component::kTriggerStay)
        << "IDLE answered once, then skipped";
    // Changing state must bring the stay bit back, otherwise MOVE would never hear of a touch that
    // began under IDLE.
    toucher->CurrentState(Toucher::STATE::MOVE);
    for (int i = 0; i < 3; ++i) {
        physics.Simulate(engine::Time::kFixedDeltaTime);
    }
    EXPECT_EQ(toucher->stays, 3) << "MOVE's handler gets every stay after the change";
    // The overlap still lasts in this step, so the unchanged count shows that MOVE's handler was
    // let go with its state.
    toucher->CurrentState(Toucher::STATE::IDLE);
    physics.Simulate(engine::Time::kFixedDeltaTime);
    EXPECT_EQ(toucher->stays, 3);
}

}  // namespace
