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
    return world && world->Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->RaycastAllInto(origin, direction, maxDistance, Filter(layerMask, triggers), hits);
    }
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, std::uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->SphereCastAllInto(origin, radius, direction, maxDistance, Filter(layerMask, triggers), hits);
    }
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->OverlapSphereInto(position, radius, Filter(layerMask, triggers), colliders);
    }
    return colliders;
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : Vector3(0.f);
}

void Physics::SetGravity(const Vector3& gravity) {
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
