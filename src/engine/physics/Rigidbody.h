#pragma once
// A body simulated by the physics world. Dynamic bodies are moved by the simulation and write
// their pose back to the transform after each step; kinematic bodies follow their transform.
// Writing the transform of a dynamic body teleports it (its velocity is kept).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

enum class ForceMode {
    Force,           // newtons, applied over the next step
    Acceleration,    // as Force, ignoring mass
    Impulse,         // newton-seconds, applied at once
    VelocityChange,  // as Impulse, ignoring mass
};

enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

// 1 on the axes that may move, 0 on the frozen ones.
Vector3 FreePositionAxes(RigidbodyConstraints constraints);
Vector3 FreeRotationAxes(RigidbodyConstraints constraints);

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    bool ReceivesFrameCallbacks() const override { return false; }

    float mass() const { return mass_; }
    void SetMass(float mass) { Set(mass_, mass); }
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic) { Set(isKinematic_, kinematic); }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { Set(useGravity_, useGravity); }
    // Linear and angular damping per second (0: none).
    float drag() const { return drag_; }
    void SetDrag(float drag) { Set(drag_, drag); }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { Set(angularDrag_, drag); }
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { Set(constraints_, constraints); }
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // Where forces act: the middle of a lone collider, else the object's origin.
    Vector3 worldCenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position`, falling off linearly to nothing at `radius` (no fall-off
    // when `radius` is 0). For the direction the centre is moved down by `upwardsModifier`,
    // which lifts the body. Bodies farther than `radius` are not affected.
    void AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                           float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void PropertiesChanged();
    template <class T>
    void Set(T& field, T value) {
        field = value;
        PropertiesChanged();
    }
    void ApplyVelocityChange(const Vector3& change);

    float mass_ = 1.f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    // Forces gathered for the next step (world space, newtons).
    Vector3 pendingForce_{0.f};
    detail::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
