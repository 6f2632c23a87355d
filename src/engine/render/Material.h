#pragma once
// A colour material: a flat colour (alpha below 1 draws it transparent), an emissive colour
// added after lighting, and an unlit switch for glowing or UI-like parts.

#include "engine/render/Color.h"

namespace engine {

struct Material {
    Color color = Color::White();
    Color emission = Color::Black();
    bool unlit = false;

    bool transparent() const { return color.a < 0.999f; }
};

}  // namespace engine
