#pragma once
// Ready-made projectiles of one name. A projectile is free while its object is inactive; when
// none is free a new one is made, and none is ever destroyed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "game/actors/projectile/Projectile.h"

namespace game {

class ProjectilePool : public engine::Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    void Init(std::string name, engine::Template projectileTemplate, int instantiateCount);
    // A new inactive projectile in the pool; none without a template or without a projectile
    // component (that copy stays, unused).
    Projectile* InstantiateProjectile();
    // The first free projectile, or a new one.
    Projectile* GetInactiveProjectile();

    const std::string& name() const { return _name; }
    std::size_t size() const { return _listProjectile.size(); }

    void Awake() override { _transform = &transform(); }

  private:
    engine::Ref<engine::Transform> _transform;
    std::string _name;
    engine::Template _template;
    std::vector<engine::Ref<Projectile>> _listProjectile;
};

}  // namespace game
