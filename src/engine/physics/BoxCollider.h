#pragma once
// A box collider, `size` along the object's axes.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) {
        size_ = size;
        ShapeChanged();
    }

    ColliderShape shape() const override { return ColliderShape::Box(center_, size_); }

  private:
    Vector3 size_{1.f};
};

}  // namespace engine
