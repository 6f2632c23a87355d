#pragma once
// The physics module: the Bullet world behind Rigidbody and the colliders. Every fixed step
// it brings moved transforms into the simulation, steps it once, writes dynamic bodies back
// to their transforms and sends the step's contacts, diffed against the last step, as
// enter/stay/exit callbacks to the components of both sides. Queries see the world as it is
// at the call: colliders that joined since are added, and moved transforms are synchronised
// first unless autoSyncTransforms is off (then they see poses as of the last step).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/Module.h"
#include "engine/core/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Application;
class Collider;
class Rigidbody;

class PhysicsWorld final : public Module {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world components join; the last one created that is still alive.
    static PhysicsWorld* Current();
    // The application's physics module, added when it has none.
    static PhysicsWorld& AddTo(Application& app);

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);

    // Layer collision matrix (all pairs collide at first).
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Synchronising before each query costs a check of every body and collider; with
    // hundreds of bodies and a query per body per frame that adds up.
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool on) { autoSyncTransforms_ = on; }

    // One step of `deltaTime` seconds and its contact callbacks (OnFixedStep runs it).
    void Simulate(float deltaTime);
    // Brings transforms moved since the last step into the simulation.
    void SyncTransforms();

    // Queries. Hits come nearest first. The *Into forms reuse the caller's vector.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 const QueryFilter& filter, RaycastHit* hit);
    void RaycastAllInto(const Vector3& origin, const Vector3& direction, float maxDistance,
                        const QueryFilter& filter, std::vector<RaycastHit>& hits);
    void SphereCastAllInto(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, std::vector<RaycastHit>& hits);
    // Whether a sphere swept along the ray meets (or starts in) an accepted collider that
    // `wanted` picks; it stops at the first. Cheap in a crowd when few objects are on the mask's
    // layers.
    using ColliderWanted = bool (*)(const Collider&);
    bool SphereCastAny(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                       const QueryFilter& filter, ColliderWanted wanted);
    // Colliders touching or inside the sphere, in the order they joined the world.
    void OverlapSphereInto(const Vector3& position, float radius, const QueryFilter& filter,
                           std::vector<Collider*>& colliders);

    // Counters for tests and benchmarks.
    int bodyCount() const;
    int colliderCount() const;
    int contactPairCount() const;

    void OnFixedStep(float fixedDeltaTime) override { Simulate(fixedDeltaTime); }
    void OnSceneUnloading() override;
    void OnEndFrame() override;
    void OnShutdown() override;

  private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Register(Collider& collider);
    void Unregister(Collider& collider, bool deliverExits);
    void ShapeChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void PropertiesChanged(Rigidbody& body);
    void AdoptExistingComponents();
    void PrepareQuery();

    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
    bool autoSyncTransforms_ = true;
};

}  // namespace engine
