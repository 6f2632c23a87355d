#pragma once
// Builds the Bullet shape of a collider at a given scale.

#include <memory>

#include "engine/physics/Collider.h"

class btCollisionShape;

namespace engine::detail {

// None for a collider without geometry.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale);

}  // namespace engine::detail
