/*
 * Builds small physics scenes and turns their callbacks into text that can be compared. The object
 * helpers create a placed object and attach a collider or body, and Record() adds a recorder that
 * writes to the fixture's log. Step() empties that log, advances the world by one fixed step and
 * hands back the lines. Because the recorders share one list, it also shows the order of calls
 * between objects.
 */
#pragma once
// A headless application with a physics world, helpers to build objects, and a component
// that writes every contact callback it receives to a shared log.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Logs "<self>:<Event>:<other>" and keeps the last collision record it got.
class ContactRecorder : public Component {
  public:
    explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}

    // Runs after logging, for handlers that change the world.
    std::function<void(const std::string& event, GameObject& other)> onContact;
    Collision lastCollision;

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.gameObject()); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.gameObject()); }
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }

  private:
    void Note(const std::string& event, const Collision& c) {
        // Stored before the handler runs, so onContact can already read the new record. Trigger
        // events carry no Collision and leave the previous record in place.
        lastCollision = c;
        Note(event, *c.gameObject);
    }
    void Note(const std::string& event, GameObject& other) {
        // Logging first keeps nested events in order: what a handler sets off appears after the
        // event that caused it.
        log_.push_back(gameObject().name() + ":" + event + ":" + other.name());
        if (onContact) {
            onContact(event, other);
        }
    }
    std::vector<std::string>& log_;
};

class PhysicsFixture : public ::testing::Test {
  protected:
    Application app;
    // The initialiser uses app, so this member has to stay declared after it.
    PhysicsWorld& physics = PhysicsWorld::AddTo(app);
    std::vector<std::string> log;

    GameObject* Object(const std::string& name, const Vector3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        return go;
    }
    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.f)) {
        GameObject* go = Object(name, position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    GameObject* Ball(const std::string& name, const Vector3& position, float radius = 0.5f) {
        GameObject* go = Object(name, position);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        return go;
    }
    // A kinematic body is placed through its transform; the default one is moved by the
    // simulation, gravity included.
    static Rigidbody* Body(GameObject* go, bool kinematic = false) {
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetKinematic(kinematic);
        return rb;
    }
    ContactRecorder* Record(GameObject* go) { return go->AddComponent<ContactRecorder>(log); }

    // Drives the world directly, without the application's frame or time scale, and adds to the
    // log without clearing it.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            physics.Simulate(Time::kFixedDeltaTime);
        }
    }
    // Runs one step and returns what it logged.
    std::vector<std::string> Step() {
        // This also discards lines logged between steps, such as an exit raised by disabling a
        // collider.
        log.clear();
        Steps(1);
        // Returned by value, so a saved result survives the next clear.
        return log;
    }
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
