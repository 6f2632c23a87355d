#pragma once
// Scene-wide look: ambient light from the sky and the ground, distance fog, and how far the
// ground shadows reach around the point the main camera looks at.

#include "engine/render/Color.h"

namespace engine {

struct RenderSettings {
    Color ambientSky = Color(0.62f, 0.68f, 0.78f);
    Color ambientGround = Color(0.36f, 0.33f, 0.30f);
    bool fog = true;
    Color fogColor = Color(0.78f, 0.84f, 0.90f);
    float fogStart = 40.f;
    float fogEnd = 120.f;
    float shadowDistance = 45.f;  // half the side of the square the shadow map covers
    int shadowResolution = 2048;

    // The settings in force (the scene builder sets them; they persist across loads).
    static RenderSettings& Current();
    static void Reset() { Current() = RenderSettings{}; }
};

}  // namespace engine
