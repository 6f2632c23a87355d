#pragma once
// One hit of a ray cast or a sphere sweep.

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or none
    Transform* transform = nullptr;  // the body's transform, else the collider's
    Vector3 point{0.f};
    Vector3 normal{0.f};
    // Along the cast; a sweep that starts overlapping a collider reports it at 0 with the
    // point at the origin and the normal against the direction.
    float distance = 0.f;

    GameObject* gameObject() const;
};

}  // namespace engine
