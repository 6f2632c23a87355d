#pragma once
// Base of the collider components. The physics module gives them shapes and bodies.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool ReceivesFrameCallbacks() const override { return false; }

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }

    // The rigid body this collider belongs to (on this object or a parent), or none.
    Rigidbody* attachedRigidbody() const;

protected:
    bool isTrigger_ = false;
    Vector3 center_{0.f};
};

}  // namespace engine
