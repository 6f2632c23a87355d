/*
 * Combines the centre inherited from Collider with a radius of its own, stored before ShapeChanged
 * runs so shape() already reflects it.
 */
#pragma once
// A sphere collider.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    ColliderShape shape() const override { return ColliderShape::Sphere(center_, radius_); }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
