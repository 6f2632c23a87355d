#pragma once
// Whether the main camera may see a spot this frame: animation poses and particles that nobody
// can see are not worth computing. The answer comes from the camera's pose and projection, not
// from what was drawn, so a headless run decides exactly as a windowed one.

#include "engine/core/Math.h"

namespace engine::visibility {

// True when a sphere at `center` with `radius` (world units) touches the main camera's view,
// and always when the scene has no main camera.
bool MaySee(const Vector3& center, float radius);

}  // namespace engine::visibility
