#pragma once
// A launcher mounted on a boss: it keeps turning toward its target and, when the boss fires,
// launches bursts of projectiles in a fan, one projectile per angle per shot.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/core/GlobalDefines.h"
#include "game/core/StateMachines.h"
#include "game/play/PlayEvents.h"

namespace game {

class Shooter : public StateMachines {
    HORDE_STATES(Shooter, NONE, IDLE, DELAY_LAUNCH, LAUNCH, STOP)

  public:
    using GD = GlobalDefines;

    // Raised before every shot (the muzzle flash listens).
    engine::Event<> OnShotProjectile;

    // Template values.
    GD::OBJECT_TYPE sender = GD::OBJECT_TYPE::Enemy;
    bool autoLaunch = false;
    std::string projectileName;
    int preLoadProjectileCount = 0;
    float delayLaunchTime = 0.f;
    int shotCount = 1;
    float shotCycle = 0.f;
    std::vector<float> shotAngles{0.f};
    float rotationSpeed = 1.f;

    void LookTarget(engine::Transform* target, bool isStart);
    void SetProjectileDelivery(GD::OBJECT_TYPE from, const GD::ProjectileDelivery& delivery);
    void Launch(bool ignoreFirstDelay);
    void Stop();
    void StopAction(bool stopAction) { _stopAction = stopAction; }
    // A routine: preloads the pool of projectileName.
    engine::Routine LoadStuffs();
    bool IsUpdatable() const { return !_stopAction && !_stop; }

    const GD::ProjectileDelivery& projectileDelivery() const { return _projectileDelivery; }
    int currShotCount() const { return _currShotCount; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnChangePlayState(PlayState playState);
    void Aim();
    void Shot();
    void ShotProjectile();

    void IDLE_Update() { Aim(); }
    engine::Routine DELAY_LAUNCH_EnterState();
    void DELAY_LAUNCH_Update();
    engine::Routine LAUNCH_EnterState();
    void LAUNCH_Update();

    engine::Ref<engine::Transform> _lookTarget;
    engine::Vector3 _lookDirection{0.f};
    engine::Quaternion _lookRotation{1.f, 0.f, 0.f, 0.f};
    bool _stopAction = false;
    bool _stop = false;
    float _launchTime = 0.f;
    float _shotTime = 0.f;
    int _currShotCount = 0;
    GD::ProjectileDelivery _projectileDelivery;
    engine::EventHandle playStateSub_ = 0;
};

}  // namespace game
