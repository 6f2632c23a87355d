/*
 * Turns a collider's description and scale into a new Bullet shape that the caller owns.
 * BuildShape picks a builder by kind; each applies the scale's absolute value, so mirrored scales
 * work, and keeps sizes at or above a small minimum.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kMinExtent = 1e-3f;
// An upper limit: a box whose smallest half extent is 0.02 gets a margin of 0.01, and the full
// value applies from 0.08 on.
constexpr float kBoxMargin = 0.04f;

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

std::unique_ptr<btCollisionShape> Box(const Vector3& size, const Vector3& scale) {
    const Vector3 half = glm::max(glm::abs(size * scale) * 0.5f, Vector3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet rounds a box's edges by its margin inside the extents; thin boxes need less.
    box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> Sphere(float radius, const Vector3& scale) {
    // A sphere can't be stretched, so the largest of the three scales sets its radius.
    const float r = std::max(std::abs(radius) * MaxAbs(MaxAbs(scale.x, scale.y), scale.z), kMinExtent);
    return std::make_unique<btSphereShape>(r);
}

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction, const Vector3& scale) {
    const int axis = std::clamp(direction, 0, 2);
    const float along = std::abs(scale[axis]);
    // The two axes other than the capsule's own, wrapping round: axis 2 gives 0 and 1.
    const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(std::abs(radius) * across, kMinExtent);
    // The capsule's height runs end to end; Bullet's is the distance between the caps' centres.
    const float between = std::abs(height) * along - 2.f * r;
    // Radius 0.5 and height 2 leave 1 between the centres. Height 1 leaves 0, so the capsule
    // becomes a sphere, which keeps the radius even when the height is smaller than the diameter.
    if (between < kMinExtent) {
        return std::make_unique<btSphereShape>(r);
    }
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, between);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, between);
        default:
            return std::make_unique<btCapsuleShape>(r, between);
    }
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            return Box(shape.size, scale);
        case ColliderShape::Kind::Sphere:
            return Sphere(shape.radius, scale);
        case ColliderShape::Kind::Capsule:
            return Capsule(shape.radius, shape.height, shape.direction, scale);
        case ColliderShape::Kind::None:
            break;
    }
    return nullptr;
}

}  // namespace engine::detail
