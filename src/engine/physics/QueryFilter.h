#pragma once
// Which colliders a physics query considers: a mask of layers and a policy for triggers.

#include <cstdint>

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal,  // the world's queriesHitTriggers setting (on by default)
    Ignore,
    Collide,
};

namespace layers {
inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr std::uint32_t kAll = 0xFFFFFFFFu;
// Every layer except "ignore raycast".
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);
constexpr std::uint32_t Mask(int layer) {
    return 1u << static_cast<std::uint32_t>(layer);
}
}  // namespace layers

struct QueryFilter {
    std::uint32_t layerMask = layers::kDefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
};

}  // namespace engine
