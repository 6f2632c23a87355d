#pragma once
// Decides which Bullet objects may touch: never two static sides, never two parts of the
// same body, and only layers the collision matrix lets meet.

#include <btBulletCollisionCommon.h>

namespace engine::detail {

struct ObjectTag;

const ObjectTag* TagOf(const btCollisionObject* object);
const ObjectTag* TagOf(const btBroadphaseProxy* proxy);
bool MayTouch(const ObjectTag& a, const ObjectTag& b);

class PairFilter final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine::detail
