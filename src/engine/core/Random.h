#pragma once
// The seedable random source. Integer draws exclude their upper bound, real draws include it.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
  public:
    static void InitState(std::uint32_t seed);
    static std::uint32_t seed();

    // [min, max) for integers; min when max <= min.
    static int Range(int min, int max);
    // [min, max] for reals (either order).
    static float Range(float min, float max);
    // [0, 1]
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();

    static std::uint32_t NextUInt();
};

}  // namespace engine
