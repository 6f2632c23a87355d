#pragma once
// The physics world's record of each registered collider and body, and the tag every Bullet
// object carries back to them. Entries live in pools for the world's lifetime: a freed entry
// has serial 0 and a reused one a new serial, so a stale (pointer, serial) pair is detectable.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RecycledMemory.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct BodyEntry;
struct ColliderEntry;

inline constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

// Carried by every Bullet object as its user pointer.
struct ObjectTag {
    ColliderEntry* collider = nullptr;  // set on a collider's own object
    BodyEntry* body = nullptr;          // the body, or the body an own object is attached to
    // The collider of every part when the object has no parts of different colliders (see
    // HasParts): the own object's collider, or a body's only solid.
    ColliderEntry* single = nullptr;
    std::uint32_t layerBits = 0;
    std::uint32_t collideMask = 0;
};

struct ColliderEntry : RecycledAllocation {
    // What the contact tracker reads of every touching collider comes first, side by side.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    BodyEntry* body = nullptr;         // attached body: its shape holds this collider unless a trigger
    std::uint32_t serial = 0;
    int layer = 0;
    int pairCount = 0;
    bool trigger = false;
    bool onBodyObject = false;  // on the body's own object: reparenting can't change the body
    // The contact callbacks taken on the collider's object or its body's, as counted when the
    // contact tracker's count of changes was `receiversAt`.
    std::uint8_t receivers = 0;
    std::uint64_t receiversAt = 0;
    std::unique_ptr<btCollisionShape> shape;
    // Static colliders and triggers have their own object; solid colliders on a body are
    // children of the body's shape.
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    btTransform localPose = btTransform::getIdentity();  // relative to the body
    Vector3 scale{1.f};
    std::uint64_t syncedVersion = 0;
    int childIndex = -1;
    bool dirty = false;
    std::size_t ownIndex = kNoIndex;  // in the world's list of own objects
};

struct BodyEntry : RecycledAllocation {
    Rigidbody* body = nullptr;
    GameObject* gameObject = nullptr;  // the body's object
    std::uint32_t serial = 0;
    std::unique_ptr<btRigidBody> rigidBody;
    std::unique_ptr<btCompoundShape> compound;
    // What the contact tracker reads of every touching body, side by side.
    ObjectTag tag;
    RecycledVector<ColliderEntry*> solids;    // the shape's children, by child index
    Vector3 stepVelocity{0.f};                // linear velocity at the start of the step
    RecycledVector<ColliderEntry*> attached;  // every collider attached, solid or trigger
    // From the transform's frame to the Bullet body's: a lone collider's centre, so the body
    // needs no compound and turns about that centre.
    btTransform offset = btTransform::getIdentity();
    btTransform offsetInverse = btTransform::getIdentity();
    std::uint64_t syncedVersion = 0;
    Vector3 lastPosition{0.f};
    float builtMass = 0.f;
    bool dirty = false;
    bool kinematic = false;
    std::size_t index = kNoIndex;  // in the world's list of bodies
};

// The collider a Bullet object's shape part belongs to (`childIndex` names a compound child).
ColliderEntry* ResolveCollider(const btCollisionObject* object, int childIndex);
ColliderEntry* ResolveCollider(const ObjectTag& tag, int childIndex);
// Whether the object's parts belong to different colliders (a body of several), so that
// resolving a point's collider needs its part.
inline bool HasParts(const ObjectTag& tag) {
    return !tag.collider && tag.body && tag.body->compound;
}

// Records waiting to be rebuilt, each listed once.
template <class Entry>
class DirtyList {
  public:
    void Mark(Entry& e) {
        if (!e.dirty) {
            e.dirty = true;
            list_.push_back(&e);
        }
    }
    // Rebuilds each live record; records marked meanwhile are handled in the same pass.
    template <class F>
    void Drain(F&& rebuild) {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            Entry* e = list_[i];
            if (e->serial != 0 && e->dirty) {
                e->dirty = false;
                rebuild(*e);
            }
        }
        list_.clear();
    }
    bool empty() const { return list_.empty(); }

  private:
    RecycledVector<Entry*> list_;
};

template <class Entry>
class EntryPool {
  public:
    Entry* Acquire(std::uint32_t serial) {
        Entry* e;
        if (free_.empty()) {
            all_.push_back(std::make_unique<Entry>());
            e = all_.back().get();
        } else {
            e = free_.back();
            free_.pop_back();
        }
        e->serial = serial;
        return e;
    }
    void Release(Entry* e) {
        if constexpr (requires {
                          e->attached;
                          e->solids;
                      }) {
            // A body's lists keep their room for the next body (pooled actors come and go).
            auto attached = std::move(e->attached);
            auto solids = std::move(e->solids);
            attached.clear();
            solids.clear();
            *e = Entry{};
            e->attached = std::move(attached);
            e->solids = std::move(solids);
        } else {
            *e = Entry{};
        }
        free_.push_back(e);
    }
    std::size_t liveCount() const { return all_.size() - free_.size(); }
    template <class F>
    void ForEachLive(F&& f) {
        for (auto& e : all_) {
            if (e->serial != 0) {
                f(*e);
            }
        }
    }

  private:
    RecycledVector<std::unique_ptr<Entry>> all_;
    RecycledVector<Entry*> free_;
};

}  // namespace engine::detail
