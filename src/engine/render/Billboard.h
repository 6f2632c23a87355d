#pragma once
// One camera-facing particle quad as the renderer uploads it.

#include "engine/core/Math.h"

namespace engine {

struct Billboard {
    Vector4 positionSize;      // world position, size
    Vector4 color;             // sRGB colour and alpha
    Vector2 rotationAdditive;  // rotation in radians, 1 for additive blending
};

}  // namespace engine
