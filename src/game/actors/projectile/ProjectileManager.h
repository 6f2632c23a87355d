#pragma once
// One pool of ready-made projectiles per projectile name, under one object of the scene.

#include <map>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "game/actors/projectile/Projectile.h"
#include "game/core/Singleton.h"

namespace game {

class ProjectilePool;

class ProjectileManager : public SingletonGameObject<ProjectileManager> {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    // A routine: makes the pool of `assetName` with `instantiateCount` projectiles (nothing when
    // it exists), warms its first projectile up below the arena and then registers the pool.
    engine::Routine LoadProjectile(int bundleVersion, std::string assetName, int instantiateCount);
    // A free projectile of the pool `name`; none (logged) when no such pool is registered.
    Projectile* GetInactiveProjectile(std::string_view name);

    ProjectilePool* Pool(std::string_view name) const;

    void Awake() override;

  private:
    engine::Ref<engine::Transform> _transform;
    std::map<std::string, engine::Ref<ProjectilePool>, std::less<>> _dic;
};

}  // namespace game
