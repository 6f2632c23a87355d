// Building and rebuilding the Bullet objects behind dirty collider and body records.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace engine {
namespace {

using detail::BodyEntry;
using detail::ColliderEntry;

// Given to bodies and to colliders with their own object alike; under Bullet's default rule, which
// multiplies the two sides, a contact gets 0.36.
constexpr float kFriction = 0.6f;
// Bullet takes a mass of 0 to mean an immovable body, so non-kinematic bodies are held above it.
constexpr float kMinMass = 1e-4f;
// A compound searches its children through a tree only when it has many.
constexpr std::size_t kCompoundTreeChildren = 8;

// Damping per second as Bullet takes it: the fraction of velocity lost in one second.
float Damping(float drag) {
    // Drag 0 gives 0 and drag 1 gives about 0.632; negative drag counts as 0, which keeps the
    // result within Bullet's range of 0 to 1.
    return 1.f - std::exp(-std::max(drag, 0.f));
}

}  // namespace

// The centre goes through the whole transform, but the pose holds only position and rotation:
// scale is passed to BuildShape instead.
btTransform ColliderWorldPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return detail::ToBullet(t.TransformPoint(collider.shape().center), t.rotation());
}

void PhysicsWorld::Impl::Flush() {
    // Colliders first: they tell their bodies to rebuild.
    dirtyColliders.Drain([&](ColliderEntry& e) { RebuildCollider(e); });
    dirtyBodies.Drain([&](BodyEntry& b) { RebuildBody(b); });
    // Safe to drop only after both drains, since a body not yet rebuilt may still point at a
    // retired shape.
    retiredShapes.clear();
}

// Starts at the collider's own object and climbs. A Rigidbody without an entry is passed over, so
// a higher one can still be found; null means the collider stands alone.
PhysicsWorld::Impl::BodyEntry* PhysicsWorld::Impl::FindBody(const Collider& collider) const {
    for (const GameObject* go = &collider.gameObject(); go; go = go->Parent()) {
        if (Rigidbody* rb = go->GetComponent<Rigidbody>(); rb && rb->entry_) {
            return rb->entry_;
        }
    }
    return nullptr;
}

detail::ObjectTag PhysicsWorld::Impl::TagFor(const ColliderEntry& e) const {
    auto* self = const_cast<ColliderEntry*>(&e);
    return {self, e.body, self, detail::LayerMatrix::Bit(e.layer), layers.MaskOf(e.layer)};
}

void PhysicsWorld::Impl::Detach(ColliderEntry& e) {
    contacts.EntryChanged();
    if (e.object) {
        // The object must leave the Bullet world before it is destroyed below.
        world.removeCollisionObject(e.object.get());
        ++objectsVersion;
        // Swap with the last element and pop. The moved entry learns its new index first; when `e`
        // is itself the last, both writes land on `e` and its index is reset afterwards.
        ownObjects[e.ownIndex] = ownObjects.back();
        ownObjects[e.ownIndex]->ownIndex = e.ownIndex;
        ownObjects.pop_back();
        e.ownIndex = detail::kNoIndex;
        e.object.reset();
    }
    if (e.body) {
        std::erase(e.body->attached, &e);
        // Only a collider that was part of the body's shape forces a rebuild; a trigger leaves the
        // body as it is.
        if (std::erase(e.body->solids, &e) > 0) {
            MarkDirty(*e.body);
        }
        e.body = nullptr;
        e.childIndex = -1;
    }
}

void PhysicsWorld::Impl::RebuildCollider(ColliderEntry& e) {
    // Starting detached lets the same path serve a first build and a change of layer, trigger
    // state or parent.
    Detach(e);
    const Collider& c = *e.collider;
    const Transform& t = c.transform();
    e.scale = t.lossyScale();
    e.layer = c.gameObject().layer();
    e.trigger = c.isTrigger();
    e.syncedVersion = t.version();
    if (e.shape) {
        // Parked rather than destroyed, because the body's current Bullet object can use this
        // shape until RebuildBody runs later in the same Flush.
        retiredShapes.push_back(std::move(e.shape));
    }
    e.shape = detail::BuildShape(c.shape(), e.scale);
    e.body = FindBody(c);
    e.onBodyObject = e.body && &e.body->body->gameObject() == &c.gameObject();
    if (e.body) {
        e.body->attached.push_back(&e);
    }
    // Without a shape the entry stays among the body's attached colliders, but gets no object and
    // adds nothing to the body's solids.
    if (!e.shape) {
        return;
    }
    if (e.body && !e.trigger) {
        e.body->solids.push_back(&e);
        MarkDirty(*e.body);
    } else {
        AddOwnObject(e);
    }
}

void PhysicsWorld::Impl::AddOwnObject(ColliderEntry& e) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shape.get());
    object->setWorldTransform(ColliderWorldPose(*e.collider));
    object->setFriction(kFriction);
    // Only triggers come here with a body. They move along with it, hence kinematic, while
    // colliders without a body are static.
    int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    // A static side only meets bodies, which are awake; it needs no work of its own per step.
    object->setActivationState(e.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.tag = TagFor(e);
    // Bullet keeps this raw pointer, so the entry must not change address while the object exists.
    object->setUserPointer(&e.tag);
    world.addCollisionObject(object.get());
    ++objectsVersion;
    e.object = std::move(object);
    e.ownIndex = ownObjects.size();
    ownObjects.push_back(&e);
}

void PhysicsWorld::Impl::RebuildBody(BodyEntry& b) {
    const Rigidbody& comp = *b.body;
    // A first build starts from the component's velocities. A rebuild takes the live ones from
    // Bullet, so a moving body doesn't stop when its colliders change.
    btVector3 linear = detail::ToBullet(comp.velocity_);
    btVector3 angular = detail::ToBullet(comp.angularVelocity_);
    if (b.rigidBody) {
        linear = b.rigidBody->getLinearVelocity();
        angular = b.rigidBody->getAngularVelocity();
        world.removeRigidBody(b.rigidBody.get());
    }
    // The old shape stays alive until the new body replaces the old one.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(b.compound);
    const Transform& t = comp.transform();
    const btTransform pose = detail::ToBullet(t.position(), t.rotation());
    const btTransform inverse = pose.inverse();

    b.tag = {nullptr, &b, nullptr, 0u, 0u};
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        ColliderEntry& s = *b.solids[i];
        // The collider's pose relative to the body, from world poses, so colliders on child
        // objects need no special case.
        s.localPose = inverse * ColliderWorldPose(*s.collider);
        s.childIndex = static_cast<int>(i);
        b.tag.layerBits |= detail::LayerMatrix::Bit(s.layer);
        b.tag.collideMask |= layers.MaskOf(s.layer);
    }
    btCollisionShape* shape = &emptyShape;
    b.offset.setIdentity();
    // A lone solid on the body's own object is used without a compound, and the Bullet body sits
    // at the collider's centre. With a body at (5, 0, 0), unrotated and unscaled, and a centre of
    // (0, 1, 0), the offset is (0, 1, 0) and the Bullet body starts at (5, 1, 0).
    if (b.solids.size() == 1 && b.solids.front()->onBodyObject) {
        shape = b.solids.front()->shape.get();
        b.offset = b.solids.front()->localPose;
    } else if (!b.solids.empty()) {
        b.compound = std::make_unique<btCompoundShape>(b.solids.size() > kCompoundTreeChildren,
                                                       static_cast<int>(b.solids.size()));
        for (ColliderEntry* s : b.solids) {
            b.compound->addChildShape(s->localPose, s->shape.get());
        }
        shape = b.compound.get();
    }
    b.tag.single = !b.compound && !b.solids.empty() ? b.solids.front() : nullptr;

    b.offsetInverse = b.offset.inverse();
    b.kinematic = comp.isKinematic_;
    b.builtMass = comp.mass_;
    const float mass = b.kinematic ? 0.f : std::max(comp.mass_, kMinMass);
    btVector3 inertia(0.f, 0.f, 0.f);
    if (!b.kinematic) {
        if (shape == &emptyShape) {
            // Two fifths of the mass times 0.5 squared gives the 0.1; Bullet treats zero inertia
            // as unable to turn.
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of radius 0.5
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose * b.offset;
    info.m_friction = kFriction;
    // The old body dies here, already out of the world, and its compound only when the function
    // ends.
    b.rigidBody = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *b.rigidBody;
    if (b.kinematic) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // Contacts report every step, so bodies never sleep.
    rb.setActivationState(DISABLE_DEACTIVATION);
    rb.setUserPointer(&b.tag);
    world.addRigidBody(&rb);
    ++objectsVersion;
    if (!b.kinematic) {
        rb.setLinearVelocity(linear);
        rb.setAngularVelocity(angular);
    }
    // Must follow addRigidBody, which gives a new dynamic body the world's gravity; this call then
    // removes it if the component doesn't want it.
    ApplyBodySettings(b);
    b.syncedVersion = t.version();
    b.lastPosition = t.position();
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& b) {
    const Rigidbody& comp = *b.body;
    btRigidBody& rb = *b.rigidBody;
    // Frozen axes neither take pushes nor keep speed along them.
    const btVector3 linearFactor = detail::ToBullet(FreePositionAxes(comp.constraints_));
    const btVector3 angularFactor = detail::ToBullet(FreeRotationAxes(comp.constraints_));
    rb.setLinearFactor(linearFactor);
    rb.setAngularFactor(angularFactor);
    // Multiplied per component: a factor of (1, 1, 0) turns a velocity of (3, 2, 4) into (3, 2,
    // 0).
    rb.setLinearVelocity(rb.getLinearVelocity() * linearFactor);
    rb.setAngularVelocity(rb.getAngularVelocity() * angularFactor);
    rb.setDamping(Damping(comp.drag_), Damping(comp.angularDrag_));
    if (comp.useGravity_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(world.getGravity());
    } else {
        // The flag keeps a later change of the world's gravity from reaching this body.
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0.f, 0.f, 0.f));
    }
}

void PhysicsWorld::Impl::UpdateBodySettings(BodyEntry& b) {
    // Mass and the kinematic state are fixed when the Bullet body is built, so changing them needs
    // a rebuild; the rest is applied in place. builtMass holds the component's own value, not the
    // clamped one, so a mass of 0 compares equal to itself.
    if (b.rigidBody && b.kinematic == b.body->isKinematic_ && b.builtMass == b.body->mass_) {
        ApplyBodySettings(b);
    } else {
        MarkDirty(b);
    }
}

}  // namespace engine
