/*
 * Sphere contact and sweep tests on shapes held as a segment plus a radius. AsRoundShape brings a
 * posed Bullet shape into that form. SphereTouches measures the distance to the nearest point of
 * the segment. SweepSphere rules out a contact at the start, then adds the moving sphere's radius
 * to the shape and casts the centre's path as a ray against it.
 */
#include "engine/physics/detail/RoundShapes.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {
namespace {

// First distance along the ray at which it enters the sphere, or negative.
float RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& centre, float radius) {
    // Solves |oc + t * direction| = radius for the smaller t, which needs a unit direction. From 5
    // units before the centre with radius 1, b is -5 and h is 1, so the result is 4. An origin
    // inside the sphere, or past it, gives a negative result too.
    const Vector3 oc = origin - centre;
    const float b = glm::dot(oc, direction);
    const float h = b * b - (glm::dot(oc, oc) - radius * radius);
    return h < 0.f ? -1.f : -b - std::sqrt(h);
}

// First distance along the ray at which it enters the capsule, or negative.
float RayCapsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                 float radius) {
    const Vector3 ba = b - a;
    const Vector3 oa = origin - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, direction);
    const float baoa = glm::dot(ba, oa);
    // Near zero when the ray runs along the axis. The side test divides by it, so the threshold
    // scales with the squared length baba.
    const float k2 = baba - bard * bard;
    if (k2 > 1e-8f * baba) {
        // The side: an infinite cylinder, kept where it lies between the ends.
        const float k1 = baba * glm::dot(oa, direction) - baoa * bard;
        const float k0 = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
        const float h = k1 * k1 - k2 * k0;
        if (h < 0.f) {
            return -1.f;
        }
        const float t = (-k1 - std::sqrt(h)) / k2;
        // Position of the hit along the axis, scaled so that 0 is a and baba is b. Outside that
        // range only the cap at that end can be hit first.
        const float y = baoa + t * bard;
        if (y > 0.f && y < baba) {
            return t;
        }
        return RaySphere(origin, direction, y <= 0.f ? a : b, radius);
    }
    // Along the axis: the nearer end.
    const float ta = RaySphere(origin, direction, a, radius);
    const float tb = RaySphere(origin, direction, b, radius);
    // With one end behind the origin, the larger value is the hit ahead; with both negative the
    // result stays negative.
    if (ta < 0.f || tb < 0.f) {
        return std::max(ta, tb);
    }
    return std::min(ta, tb);
}

}  // namespace

bool AsRoundShape(const btCollisionShape& shape, const btTransform& pose, RoundShape& out) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        out.a = out.b = FromBullet(pose.getOrigin());
        out.radius = static_cast<const btSphereShape&>(shape).getRadius();
        return true;
    }
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // The half height reaches to a cap's centre, not to its tip, so a and b are the segment's
        // ends.
        const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        out.a = FromBullet(pose.getOrigin() - axis);
        out.b = FromBullet(pose.getOrigin() + axis);
        out.radius = capsule.getRadius();
        return true;
    }
    return false;
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A sphere has a == b; without this the division below would be by zero.
    if (len2 < 1e-12f) {
        return a;
    }
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}

bool SphereTouches(const Vector3& centre, float radius, const RoundShape& shape) {
    const Vector3 d = centre - ClosestOnSegment(centre, shape.a, shape.b);
    const float reach = radius + shape.radius;
    return glm::dot(d, d) <= reach * reach;
}

float SweepSphere(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                  const RoundShape& shape) {
    // From here on the origin lies outside the grown shape, so a negative ray distance can only
    // mean a miss or a shape behind.
    if (SphereTouches(origin, radius, shape)) {
        return -1.f;
    }
    // The moving sphere touches the shape where its centre's ray enters the shape grown by it.
    const float reach = radius + shape.radius;
    const float t = shape.a == shape.b ? RaySphere(origin, direction, shape.a, reach)
                                       : RayCapsule(origin, direction, shape.a, shape.b, reach);
    return t >= 0.f && t <= maxDistance ? t : -1.f;
}

}  // namespace engine::detail
