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
    Vector3 normal{0.f};
    float separation = 0.f;
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0.f};
};

}  // namespace engine
