#pragma once
// Queries and settings of the current physics world, for game code. Without a world the
// queries find nothing.

#include <limits>
#include <vector>

#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray; `hit` may be null.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                        float maxDistance = kInfinity,
                        std::uint32_t layerMask = layers::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = layers::kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider a sphere of `radius` touches when swept along the ray, nearest first.
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = layers::kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether the swept sphere meets a collider that `wanted` picks; stops at the first.
    static bool SphereCastAny(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers,
                              bool (*wanted)(const Collider&));
    // Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, std::uint32_t layerMask = layers::kAll,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The same, filling the caller's vector (keeping its capacity); they return the count.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                               float maxDistance = kInfinity,
                               std::uint32_t layerMask = layers::kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::vector<RaycastHit>& hits, float maxDistance = kInfinity,
                                  std::uint32_t layerMask = layers::kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& colliders,
                                     std::uint32_t layerMask = layers::kAll,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
};

}  // namespace engine
