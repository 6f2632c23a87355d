/*
 * Copies vectors, rotations and poses component by component between the two libraries, with no
 * scaling or change of axes.
 */
#pragma once
// Conversions between the engine's math types and Bullet's.

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine::detail {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    // The engine's constructor takes w first while Bullet's takes it last, hence the reordering.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine::detail
