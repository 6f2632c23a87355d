// Moving transforms into the simulation before a step or a query, and dynamic bodies back
// out after a step.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {

bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.f - 1e-7f;
}

}  // namespace

void PhysicsWorld::Impl::SyncTransforms() {
    Flush();
    const std::uint64_t layerChanges = GameObject::layerChanges();
    const bool checkLayers = layerChanges != syncedLayerChanges;
    syncedLayerChanges = layerChanges;
    for (BodyEntry* b : bodies) {
        SyncBody(*b, checkLayers);
    }
    for (ColliderEntry* e : ownObjects) {
        SyncOwnObject(*e, checkLayers);
    }
    // Scale, layer or parent changes found above need new shapes or owners.
    if (!dirtyColliders.empty() || !dirtyBodies.empty()) {
        Flush();
    }
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& b, bool checkLayers) {
    if (!b.rigidBody) {
        return;
    }
    const Transform& t = b.body->transform();
    const std::uint64_t version = t.version();
    if (version != b.syncedVersion) {
        b.syncedVersion = version;
        const btTransform pose = detail::ToBullet(t.position(), t.rotation()) * b.offset;
        if (b.kinematic) {
            // Bullet derives the kinematic velocity from the previous step's pose.
            b.rigidBody->setWorldTransform(pose);
        } else {
            b.rigidBody->setCenterOfMassTransform(pose);
        }
        world.updateSingleAabb(b.rigidBody.get());
    }
    for (ColliderEntry* s : b.solids) {
        // A collider on the body's own object that has not moved apart from it needs nothing.
        if (!checkLayers && s->onBodyObject && s->syncedVersion == version) {
            continue;
        }
        SyncSolid(b, *s, checkLayers);
    }
}

// Whether a collider moved in a way its Bullet object can follow as it is. A new layer,
// scale or owner marks it for a rebuild instead.
bool PhysicsWorld::Impl::MovedInPlace(ColliderEntry& e, bool checkLayer) {
    const Collider& c = *e.collider;
    if (checkLayer && e.gameObject->layer() != e.layer) {
        MarkDirty(e);
        return false;
    }
    const Transform& t = c.transform();
    const std::uint64_t version = t.version();
    if (version == e.syncedVersion) {
        return false;
    }
    e.syncedVersion = version;
    if (t.lossyScale() != e.scale || (!e.onBodyObject && FindBody(c) != e.body)) {
        MarkDirty(e);
        return false;
    }
    return true;
}

void PhysicsWorld::Impl::SyncSolid(BodyEntry& b, ColliderEntry& s, bool checkLayer) {
    // A collider on the body's own object moves with it.
    if (!MovedInPlace(s, checkLayer) || s.onBodyObject) {
        return;
    }
    const btTransform local = b.rigidBody->getWorldTransform().inverse() * ColliderWorldPose(*s.collider);
    if (!SamePose(local, s.localPose)) {
        s.localPose = local;
        if (b.compound) {
            b.compound->updateChildTransform(s.childIndex, local, true);
        } else {
            MarkDirty(b);
        }
    }
}

void PhysicsWorld::Impl::SyncOwnObject(ColliderEntry& e, bool checkLayer) {
    if (MovedInPlace(e, checkLayer)) {
        e.object->setWorldTransform(ColliderWorldPose(*e.collider));
        world.updateSingleAabb(e.object.get());
    }
}

void PhysicsWorld::Impl::PrepareStep(float deltaTime) {
    for (BodyEntry* b : bodies) {
        if (!b->rigidBody) {
            continue;
        }
        Rigidbody& comp = *b->body;
        if (b->kinematic) {
            const Vector3 p = comp.transform().position();
            b->stepVelocity = (p - b->lastPosition) / deltaTime;
            b->lastPosition = p;
            comp.pendingForce_ = Vector3(0.f);
            continue;
        }
        b->stepVelocity = detail::FromBullet(b->rigidBody->getLinearVelocity());
        if (comp.pendingForce_ != Vector3(0.f)) {
            b->rigidBody->applyCentralForce(detail::ToBullet(comp.pendingForce_));
            comp.pendingForce_ = Vector3(0.f);
        }
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (BodyEntry* b : bodies) {
        if (!b->rigidBody || b->kinematic) {
            continue;
        }
        Transform& t = b->body->transform();
        const std::uint64_t before = t.version();
        const btTransform pose = b->rigidBody->getWorldTransform() * b->offsetInverse;
        const Vector3 p = detail::FromBullet(pose.getOrigin());
        const Quaternion q = detail::FromBullet(pose.getRotation());
        if (p != t.position()) {
            t.SetPosition(p);
        }
        if (q != t.rotation()) {
            t.SetRotation(q);
        }
        b->syncedVersion = t.version();
        if (b->syncedVersion == before) {
            continue;
        }
        // Colliders on the body's own object moved with it, as Bullet has them already.
        for (ColliderEntry* s : b->solids) {
            if (s->onBodyObject && s->syncedVersion == before) {
                s->syncedVersion = b->syncedVersion;
            }
        }
    }
}

}  // namespace engine
