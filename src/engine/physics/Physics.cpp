/*
 * Forwards static queries and settings to whatever world PhysicsWorld::Current() returns at the
 * moment of the call, packing the layer mask and trigger mode into one QueryFilter. List queries
 * come in two layers: those that return a vector make a local one and pass it to the NonAlloc
 * form, which empties it, lets the world fill it and returns the count. With no current world,
 * queries give false or an empty list, gravity reads as zero and the setters do nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

QueryFilter Filter(std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return {layerMask, triggers};
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The world is tested first, so without one the result is false and `hit` keeps its old
    // contents, as it also does when the ray meets nothing.
    return world && world->Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), hit);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                             float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Cleared before the world is looked up, so results of an earlier call can't survive when
    // there is no world.
    hits.clear();
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->RaycastAllInto(origin, direction, maxDistance, Filter(layerMask, triggers), hits);
    }
    return static_cast<int>(hits.size());
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::vector<RaycastHit>& hits, float maxDistance, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    hits.clear();
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->SphereCastAllInto(origin, radius, direction, maxDistance, Filter(layerMask, triggers), hits);
    }
    return static_cast<int>(hits.size());
}

bool Physics::SphereCastAny(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                            std::uint32_t layerMask, QueryTriggerInteraction triggers,
                            bool (*wanted)(const Collider&)) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // `wanted` is called without a null check, so it must be a real function; being a plain
    // pointer, it carries no state of its own.
    return world &&
           world->SphereCastAny(origin, radius, direction, maxDistance, Filter(layerMask, triggers), wanted);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& colliders,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    colliders.clear();
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        // The world fills the list in the order of the colliders' serials, not by distance.
        world->OverlapSphereInto(position, radius, Filter(layerMask, triggers), colliders);
    }
    return static_cast<int>(colliders.size());
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // The count can be dropped here because the vector carries its own size.
    RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, std::uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    SphereCastNonAlloc(origin, radius, direction, hits, maxDistance, layerMask, triggers);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    OverlapSphereNonAlloc(position, radius, colliders, layerMask, triggers);
    return colliders;
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : Vector3(0.f);
}

void Physics::SetGravity(const Vector3& gravity) {
    // A value set while there is no world is not kept for a later one.
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->SetGravity(gravity);
    }
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->IgnoreLayerCollision(layer1, layer2, ignore);
    }
}

}  // namespace engine
