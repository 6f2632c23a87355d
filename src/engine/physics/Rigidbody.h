#pragma once
// A body simulated by the physics module.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool ReceivesFrameCallbacks() const override { return false; }

    float mass() const { return mass_; }
    void SetMass(float m) { mass_ = m; }
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool k) { isKinematic_ = k; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g) { useGravity_ = g; }
    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v) { velocity_ = v; }

protected:
    float mass_ = 1.f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    Vector3 velocity_{0.f};
};

}  // namespace engine
