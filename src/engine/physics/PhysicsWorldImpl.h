#pragma once
// The inside of PhysicsWorld: the Bullet world and the records of registered components.
// Private to src/engine/physics.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/PairFilter.h"
#include "engine/physics/detail/PhysicsEntries.h"

namespace engine {

struct PhysicsWorld::Impl {
    using ColliderEntry = detail::ColliderEntry;
    using BodyEntry = detail::BodyEntry;

    Impl();
    ~Impl();

    // Bullet's contact and pair-algorithm pools. Its default of 4,096 of each is 3.6 MB, filled in
    // at start-up; a play keeps a few dozen and a crowd of 300 zombies about 700. Past the pool
    // Bullet allocates each further one.
    static constexpr int kPairPoolSize = 1024;
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPairPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPoolSize;
        return info;
    }

    // Registration.
    void AddCollider(Collider& collider);
    void RemoveCollider(ColliderEntry& entry, bool quietExits);
    void AddBody(Rigidbody& body);
    void MarkCollidersBelowDirty(const GameObject& go);
    void RemoveBody(BodyEntry& entry);
    void MarkDirty(ColliderEntry& entry);
    void MarkDirty(BodyEntry& entry);
    void MarkAllDirty();
    void UpdateBodySettings(BodyEntry& entry);

    // Building Bullet objects for dirty records.
    void Flush();
    void RebuildCollider(ColliderEntry& entry);
    void Detach(ColliderEntry& entry);
    void AddOwnObject(ColliderEntry& entry);
    void RebuildBody(BodyEntry& entry);
    void ApplyBodySettings(BodyEntry& entry);
    BodyEntry* FindBody(const Collider& collider) const;
    detail::ObjectTag TagFor(const ColliderEntry& entry) const;

    // Transforms in and out.
    void SyncTransforms();
    void SyncBody(BodyEntry& entry, bool checkLayers);
    bool MovedInPlace(ColliderEntry& entry, bool checkLayer);
    void SyncSolid(BodyEntry& body, ColliderEntry& solid, bool checkLayer);
    void SyncOwnObject(ColliderEntry& entry, bool checkLayer);
    void PrepareStep(float deltaTime);
    void WriteBack();

    // Queries.
    void PlaceQuerySphere(const Vector3& centre, float radius);
    void OverlapEntries(const Vector3& position, float radius, const QueryFilter& filter,
                        bool worldHitsTriggers, std::vector<ColliderEntry*>& out);
    // The Bullet objects that hold a collider on one of the mask's layers, kept until an
    // object joins or leaves the world.
    const std::vector<const btCollisionObject*>& ObjectsOnLayers(std::uint32_t mask);

    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    detail::PairFilter filter;
    btEmptyShape emptyShape;
    // The sphere of overlap and sweep queries.
    btSphereShape querySphere{1.f};
    btCollisionObject queryObject;

    detail::LayerMatrix layers;
    detail::ContactTracker contacts;
    detail::EntryPool<ColliderEntry> colliderPool;
    detail::EntryPool<BodyEntry> bodyPool;
    std::vector<ColliderEntry*> ownObjects;
    std::vector<BodyEntry*> bodies;
    detail::DirtyList<ColliderEntry> dirtyColliders;
    detail::DirtyList<BodyEntry> dirtyBodies;
    // Shapes a body's compound may still point at until the body is rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
    std::vector<ColliderEntry*> queryEntries;
    std::vector<const btCollisionObject*> queryObjects;
    struct LayerIndex {
        std::uint32_t mask = 0;
        std::uint64_t version = 0;
        std::vector<const btCollisionObject*> objects;
    };
    std::array<LayerIndex, 4> layerIndexes;
    std::size_t nextLayerIndex = 0;
    // Counts Bullet objects joining and leaving the world (and so the changes of their tags).
    std::uint64_t objectsVersion = 1;
    std::uint32_t nextSerial = 1;
    // GameObject::layerChanges() at the last synchronisation: until it grows, no collider's
    // layer can differ from the one it was built with.
    std::uint64_t syncedLayerChanges = ~std::uint64_t{0};
    bool quiet = false;  // scene unload and shutdown: leaving colliders send no exits
    bool simulating = false;
};

// A collider's pose in the world: its object's pose moved by the collider's centre.
btTransform ColliderWorldPose(const Collider& collider);

}  // namespace engine
