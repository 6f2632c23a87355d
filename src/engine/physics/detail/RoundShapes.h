#pragma once
// Closed-form sphere queries against spheres and capsules, the shapes of the horde's bodies.
// Bullet answers them by iterating GJK, some twenty times slower.

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

class btCollisionShape;

namespace engine::detail {

// A sphere (a == b) or a capsule: every point within `radius` of the segment a-b.
struct RoundShape {
    Vector3 a{0.f};
    Vector3 b{0.f};
    float radius = 0.f;
};

// The round shape a Bullet shape is at `pose`; false for other shapes.
bool AsRoundShape(const btCollisionShape& shape, const btTransform& pose, RoundShape& out);

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);

bool SphereTouches(const Vector3& centre, float radius, const RoundShape& shape);

// Where a sphere of `radius` moving from `origin` along the unit `direction` first touches
// `shape`, at most `maxDistance` away; negative when it doesn't (or starts touching it).
float SweepSphere(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                  const RoundShape& shape);

}  // namespace engine::detail
