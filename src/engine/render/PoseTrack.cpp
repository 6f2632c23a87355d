/*
 * Evaluates a track at a clip fraction as three independent parts, offset, turn and scale. A part
 * the track's kind doesn't use comes back neutral, so all three can be applied without checking
 * the kind.
 */
#include "engine/render/PoseTrack.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

float Wave(const PoseTrack& t, float u) {
    return std::sin(kTwoPi * (t.cycles * u + t.phase));
}

float Smooth(float u) {
    u = math::Clamp01(u);
    return u * u * (3.f - 2.f * u);
}

}  // namespace

Vector3 PoseTrack::Offset(float u) const {
    return kind == PoseKind::Bob ? math::Normalized(axis) * (amplitude * Wave(*this, u)) : Vector3(0.f);
}

Quaternion PoseTrack::Turn(float u) const {
    switch (kind) {
        case PoseKind::Swing:
            return math::AngleAxis(amplitude * Wave(*this, u), axis);
        case PoseKind::Tilt:
            return math::AngleAxis(amplitude * Smooth(u), axis);
        case PoseKind::Spin:
            return math::AngleAxis(360.f * cycles * u, axis);
        default:
            return math::kIdentity;
    }
}

Vector3 PoseTrack::Scale(float u) const {
    if (kind != PoseKind::Squash) {
        return Vector3(1.f);
    }
    // With amplitude 0.2 and wave 1, y becomes 0.8 and x and z 1.1, so the volume stays near 1
    // (0.968).
    float w = amplitude * Wave(*this, u);
    return Vector3(1.f + 0.5f * w, 1.f - w, 1.f + 0.5f * w);
}

}  // namespace engine
