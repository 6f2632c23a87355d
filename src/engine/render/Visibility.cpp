/*
 * Answers visibility queries by testing a sphere against six camera planes, which the first query
 * of a frame works out and later ones in that frame reuse, even if the camera moves in between.
 */
#include "engine/render/Visibility.h"

#include <array>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine::visibility {
namespace {

// The six planes of the main camera's view volume, normalised, pointing inwards; worked out once
// a frame.
struct Frustum {
    std::int64_t frame = -1;
    bool hasCamera = false;
    std::array<Vector4, 6> planes{};
};

Frustum& Current() {
    static Frustum frustum;
    if (frustum.frame == Time::frameCount()) {
        return frustum;
    }
    frustum.frame = Time::frameCount();
    Camera* camera = Camera::main();
    frustum.hasCamera = camera != nullptr;
    if (!camera) {
        return frustum;
    }
    const Matrix4 m = camera->projectionMatrix() * camera->worldToCameraMatrix();
    // glm indexes by column first, so each vector gathers one row. Clip space keeps -w <= x, y, z
    // <= w, hence row3 plus or minus each other row.
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    frustum.planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (Vector4& p : frustum.planes) {
        // Unit normals make the distance comparable with a radius. A plane without a direction
        // becomes one that no sphere fails.
        const float length = glm::length(Vector3(p));
        p = length > 0.f ? p / length : Vector4(0.f, 0.f, 0.f, 1.f);
    }
    return frustum;
}

}  // namespace

bool MaySee(const Vector3& center, float radius) {
    const Frustum& f = Current();
    if (!f.hasCamera) {
        return true;
    }
    for (const Vector4& p : f.planes) {
        // At a distance of -1, a radius of 0.5 is rejected and a radius of 2 is kept.
        if (glm::dot(Vector3(p), center) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::visibility
