/*
 * Ties a collider component to the current physics world: enabling registers it, disabling or
 * destruction unregisters it, and edits in between are forwarded as shape changes. A non-null
 * entry_ stands for being registered, so edits made earlier only change the fields.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    // Normally gone in OnDisable; a collider torn down without it leaves without callbacks.
    if (entry_ && PhysicsWorld::Current()) {
        PhysicsWorld::Current()->Unregister(*this, false);
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Register(*this);
    }
}

void Collider::OnDisable() {
    if (entry_ && PhysicsWorld::Current()) {
        PhysicsWorld::Current()->Unregister(*this, true);
    }
}

void Collider::ShapeChanged() {
    if (entry_ && PhysicsWorld::Current()) {
        PhysicsWorld::Current()->ShapeChanged(*this);
    }
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object and passes over disabled bodies, so an enabled
    // one higher up can still be found.
    for (const GameObject* go = &gameObject(); go; go = go->Parent()) {
        if (Rigidbody* rb = go->GetComponent<Rigidbody>(); rb && rb->enabled()) {
            return rb;
        }
    }
    return nullptr;
}

}  // namespace engine
