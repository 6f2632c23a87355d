/*
 * Holds a capsule's dimensions and hands them to the physics world on request. Each setter stores
 * its value before calling ShapeChanged, and shape() builds a fresh description from the current
 * fields.
 */
#pragma once
// A capsule collider: `height` end to end along one of the object's axes.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    // The values match ColliderShape's axis numbers, so shape() passes direction_ on unconverted.
    enum Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    int direction() const { return direction_; }
    void SetDirection(int direction) {
        direction_ = direction;
        ShapeChanged();
    }

    ColliderShape shape() const override {
        return ColliderShape::Capsule(center_, radius_, height_, direction_);
    }

  private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = Y;
};

}  // namespace engine
