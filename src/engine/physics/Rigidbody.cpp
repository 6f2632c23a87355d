/*
 * Keeps a body's settings and motion, and passes changes on to its Bullet body once that is built.
 * Until then velocities are read from and written to the component's own fields; afterwards
 * Bullet's values are the ones returned. Continuous forces gather in pendingForce_ until
 * PhysicsWorld applies and clears them at the next step, while impulses change the velocity at
 * once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsEntries.h"

namespace engine {
namespace {

// Null for a component that is not registered and also for one still waiting for its first flush,
// so callers need only one check.
btRigidBody* Built(detail::BodyEntry* entry) {
    return entry ? entry->rigidBody.get() : nullptr;
}

// Gives a per-axis factor, 0 for frozen and 1 for free. With only Y frozen it is (1, 0, 1), which
// turns a velocity of (3, 5, 2) into (3, 0, 2).
Vector3 Free(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.f : 1.f, HasAny(c, y) ? 0.f : 1.f, HasAny(c, z) ? 0.f : 1.f};
}

}  // namespace

Vector3 FreePositionAxes(RigidbodyConstraints c) {
    using RC = RigidbodyConstraints;
    return Free(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ);
}

Vector3 FreeRotationAxes(RigidbodyConstraints c) {
    using RC = RigidbodyConstraints;
    return Free(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ);
}

Rigidbody::~Rigidbody() {
    // Already null if OnDisable() ran first or the world was destroyed before this component.
    if (entry_ && PhysicsWorld::Current()) {
        PhysicsWorld::Current()->Unregister(*this);
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Register(*this);
    }
}

void Rigidbody::OnDisable() {
    if (entry_ && PhysicsWorld::Current()) {
        PhysicsWorld::Current()->Unregister(*this);
    }
}

void Rigidbody::PropertiesChanged() {
    if (entry_ && PhysicsWorld::Current()) {
        PhysicsWorld::Current()->PropertiesChanged(*this);
    }
}

bool Rigidbody::freezeRotation() const {
    // Or-ing changes nothing only when all of FreezeRotation's bits are set already, so a partial
    // freeze gives false.
    return constraints_ == (constraints_ | RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const auto bits = static_cast<std::uint32_t>(constraints_);
    const auto rotation = static_cast<std::uint32_t>(RigidbodyConstraints::FreezeRotation);
    // Unfreezing clears the whole rotation group, even bits that were set one at a time; the other
    // constraints stay.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? bits | rotation : bits & ~rotation));
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* rb = Built(entry_);
    return rb ? detail::FromBullet(rb->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // The field keeps the full value, while Bullet gets it without the frozen axes. A kinematic
    // body's value stays in the field alone, as Bullet works out its velocity from its poses.
    velocity_ = velocity;
    if (btRigidBody* rb = Built(entry_); rb && !isKinematic_) {
        rb->setLinearVelocity(detail::ToBullet(velocity * FreePositionAxes(constraints_)));
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* rb = Built(entry_);
    return rb ? detail::FromBullet(rb->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* rb = Built(entry_); rb && !isKinematic_) {
        rb->setAngularVelocity(detail::ToBullet(velocity * FreeRotationAxes(constraints_)));
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const btRigidBody* rb = Built(entry_);
    // Until the body is built this is the plain transform position, with no centre of mass offset.
    return rb ? detail::FromBullet(rb->getCenterOfMassPosition()) : transform().position();
}

void Rigidbody::ApplyVelocityChange(const Vector3& change) {
    const Vector3 free = change * FreePositionAxes(constraints_);
    // Relies on AddForce() to turn kinematic bodies away first.
    if (btRigidBody* rb = Built(entry_)) {
        rb->setLinearVelocity(rb->getLinearVelocity() + detail::ToBullet(free));
    } else {
        velocity_ += free;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    // A mass of zero or less counts as 1, which keeps the impulse division finite.
    const float mass = mass_ > 0.f ? mass_ : 1.f;
    // With mass 2 and a force of 10, Force adds 10 to the pending sum and Acceleration 20; Impulse
    // changes the velocity by 5 and VelocityChange by 10, both at once.
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * mass;
            break;
        case ForceMode::Impulse:
            ApplyVelocityChange(force / mass);
            break;
        case ForceMode::VelocityChange:
            ApplyVelocityChange(force);
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 body = worldCenterOfMass();
    const float distance = math::Distance(body, position);
    if (radius > 0.f && distance > radius) {
        return;
    }
    // Fades linearly from full strength at the centre to none at the edge: at distance 4 of radius
    // 10 it is 0.6. A radius of zero or less means no limit and no fading.
    const float falloff = radius > 0.f ? 1.f - distance / radius : 1.f;
    // Lowering the centre tilts the push upwards, though the falloff still uses the real distance.
    // A body 4 to the side with a modifier of 3 is pushed along (0.8, 0.6), sideways and up.
    Vector3 direction = math::Normalized(body - (position - math::kUp * upwardsModifier));
    // A body exactly at the lowered centre has no direction of its own, so it goes straight up.
    if (direction == Vector3(0.f)) {
        direction = math::kUp;
    }
    AddForce(direction * (explosionForce * falloff), mode);
}

}  // namespace engine
