#pragma once
// Base of the collider components. A collider joins the physics world while it is enabled
// on an active object; solid colliders on an object or its descendants below the nearest
// Rigidbody make that body's shape, every other collider is static. Triggers report
// overlaps and never push.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderEntry;
}

// The geometry of a collider in its object's space, before the object's scale.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule };
    Kind kind = Kind::None;
    Vector3 center{0.f};
    Vector3 size{0.f};   // box
    float radius = 0.f;  // sphere, capsule
    float height = 0.f;  // capsule, end to end
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z

    static ColliderShape Box(const Vector3& center, const Vector3& size) {
        return {Kind::Box, center, size, 0.f, 0.f, 1};
    }
    static ColliderShape Sphere(const Vector3& center, float radius) {
        return {Kind::Sphere, center, Vector3(0.f), radius, 0.f, 1};
    }
    static ColliderShape Capsule(const Vector3& center, float radius, float height, int direction) {
        return {Kind::Capsule, center, Vector3(0.f), radius, height, direction};
    }
};

class Collider : public Component {
  public:
    ~Collider() override;

    bool ReceivesFrameCallbacks() const override { return false; }

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

    // The enabled rigid body this collider belongs to (on this object or the nearest parent
    // that has one), or none.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape shape() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Subclasses call this after changing their dimensions.
    void ShapeChanged();

    bool isTrigger_ = false;
    Vector3 center_{0.f};

  private:
    friend class PhysicsWorld;
    detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
