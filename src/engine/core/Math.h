#pragma once
// Vector and rotation types and helpers shared by the engine and the game.
// Conventions: y is up, +z is forward, +x is right; a positive yaw turns right;
// Euler angles are degrees applied z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

inline const Vector3 kForward{0.f, 0.f, 1.f};
inline const Vector3 kBack{0.f, 0.f, -1.f};
inline const Vector3 kUp{0.f, 1.f, 0.f};
inline const Vector3 kDown{0.f, -1.f, 0.f};
inline const Vector3 kRight{1.f, 0.f, 0.f};
inline const Vector3 kLeft{-1.f, 0.f, 0.f};
inline const Vector3 kZero{0.f, 0.f, 0.f};
inline const Vector3 kOne{1.f, 1.f, 1.f};
inline const Quaternion kIdentity{1.f, 0.f, 0.f, 0.f};

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);

float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v);  // zero for a (near) zero vector
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Flat(const Vector3& v);  // y set to 0

Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);  // each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
Quaternion Inverse(const Quaternion& q);

}  // namespace math
}  // namespace engine
