#pragma once
// What a collision callback receives about the other side of a contact.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0.f};
    // Points from the other collider towards the receiving one.
    Vector3 normal{0.f};
    // Negative while the colliders overlap.
    float separation = 0.f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or none
    Transform* transform = nullptr;    // the other body's transform, else the other collider's
    // Empty on exit.
    std::vector<ContactPoint> contacts;
    // Velocity of the other side relative to the receiving side, taken before the step.
    Vector3 relativeVelocity{0.f};
};

}  // namespace engine
