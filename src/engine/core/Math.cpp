/*
 * Supplies stateless scalar, vector and rotation helpers on top of glm. Angles go in and come out
 * in degrees and are turned into radians just around the trigonometry. Interpolation clamps its
 * factor to 0..1, and near-zero vectors lead to a fixed fallback where a direction is needed.
 * Euler and EulerAngles share one rotation order, so a change to one must be matched in the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

float Clamp(float v, float lo, float hi) {
    // The upper bound is applied last, so hi wins if lo is greater than hi.
    return std::min(std::max(v, lo), hi);
}
float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot: from 9 towards 10 by 3 gives 10. A
    // negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    // floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    // Picks the shorter way round: from 10 to 350 is 340, returned as -20.
    return delta > 180.f ? delta - 360.f : delta;
}

bool Approximately(float a, float b) {
    // The tolerance is relative for magnitudes above 1 and a fixed 1e-6 below, so values near zero
    // can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

float Magnitude(const Vector3& v) {
    return std::sqrt(glm::dot(v, v));
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}

Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    // AngleAxis, LookRotation and FromToRotation compare the result with kZero to detect a missing
    // direction.
    return m > kEpsilon ? v / m : kZero;
}

float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float dist = Magnitude(delta);
    if (dist <= maxDistanceDelta || dist < kEpsilon) {
        return target;
    }
    return current + delta / dist * maxDistanceDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) {
        return v / std::sqrt(sq) * maxLength;
    }
    return v;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    float sq = SqrMagnitude(normal);
    if (sq < kEpsilon * kEpsilon) {
        return v;
    }
    // Dividing by the squared length lets the normal have any usable length: (1,2,0) against
    // (0,2,0) gives (1,0,0).
    return v - normal * (Dot(v, normal) / sq);
}

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) {
        return 0.f;
    }
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return std::acos(Clamp(Dot(from, to) / denom, -1.f, 1.f)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // A zero dot product counts as positive. Turning from (0,0,1) to (1,0,0) about (0,1,0) gives
    // +90.
    float sign = Dot(axis, Cross(from, to)) < 0.f ? -1.f : 1.f;
    return angle * sign;
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.f, v.z};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == kZero) {
        return kIdentity;
    }
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
    // z first, then x, then y.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quaternion Euler(const Vector3& d) {
    return Euler(d.x, d.y, d.z);
}

namespace {
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0.f) {
        r += 360.f;
    }
    // Snaps values just short of a full turn to 0, so a tiny negative angle does not read as
    // almost 360.
    if (r >= 360.f - 1e-4f) {
        r = 0.f;
    }
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // For R = Ry * Rx * Rz: m[2][1] (row 1, column 2) = -sin x.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = Clamp(-m[2][1], -1.f, 1.f);
    // asin yields just -90..90, so the angles may differ from those given to Euler for the same
    // rotation: (100,0,0) comes back as (80,180,180).
    float x = std::asin(sx);
    float y = 0.f;
    float z = 0.f;
    // Near 90 degrees of x, cos x approaches zero and both atan2 calls would work on rounding
    // noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Normalized(forward);
    if (z == kZero) {
        return kIdentity;
    }
    Vector3 x = Cross(up, z);
    if (SqrMagnitude(x) < 1e-10f) {
        // forward parallel to up: pick any right axis that is perpendicular.
        x = Cross(std::fabs(z.y) < 0.9f ? kUp : kForward, z);
    }
    x = Normalized(x);
    // Recomputed from the other two axes, so the given up need not be perpendicular to forward.
    Vector3 y = Cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from);
    Vector3 b = Normalized(to);
    if (a == kZero || b == kZero) {
        return kIdentity;
    }
    return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    float k = Clamp01(t);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way.
    Quaternion bb = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * k, a.x + (bb.x - a.x) * k, a.y + (bb.y - a.y) * k,
                                     a.z + (bb.z - a.z) * k));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    // acos gives half the rotation angle, hence the doubling. Rotations less than about 0.16
    // degrees apart count as 0.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and finishes on the exact target. For 90 degrees and a step of 30,
    // the factor below is 1/3.
    if (angle < 1e-4f) {
        return to;
    }
    return Slerp(from, to, std::min(1.f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

}  // namespace engine::math
