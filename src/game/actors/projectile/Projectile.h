#pragma once
// Base of the bosses' projectiles. Every projectile is pooled: created inactive, started with a
// position, a rotation and a delivery record, then it flies or waits as its kind says, reacts to
// what it touches and is deactivated to be used again. A hit adds a stun buff to the side it
// hits (the player decides for itself what a projectile costs it); the bomb adds its blast.

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/core/StateMachines.h"
#include "game/play/PlayEvents.h"

namespace game {

class Projectile : public StateMachines {
  public:
    using GD = GlobalDefines;

    enum class SPLASH_TYPE : std::uint32_t { None = 1, EveryHit = 2, Destroy = 4 };
    enum class DAMAGE_TYPE : std::uint32_t { None = 1, Damage = 2, SlowMoving = 4, Stun = 8 };

    // Template values.
    bool detectFenceCollision = false;
    float speed = 1.f;
    float piercingRate = 0.f;
    engine::Vector3 rotationAxisOnMoving{0.f};
    float rotationSpeed = 0.f;
    std::uint32_t splashType = static_cast<std::uint32_t>(SPLASH_TYPE::None);
    float splashRadius = 0.f;
    std::uint32_t damageType = static_cast<std::uint32_t>(DAMAGE_TYPE::None);
    float stunDuration = 0.f;
    float explosionDuration = 1.f;

    // The kind's name in the trace ("normal", "homing", "bouncing", "timebomb", "arc").
    virtual std::string_view KindName() const = 0;
    // Loads the kind's effects and sounds; the manager runs it once per pool.
    engine::Routine LoadStuffs();
    virtual engine::Routine LoadEffects() { co_return; }
    virtual engine::Routine LoadSounds() { co_return; }

    virtual bool IsUpdatable() const { return !_stopAction && !_isDie; }
    virtual void StartOperation(GD::OBJECT_TYPE owner, const engine::Vector3& position,
                                const engine::Quaternion& rotation, const GD::ProjectileDelivery& delivery);
    virtual void FinishOperation();
    virtual void OnChangePlayState(PlayState playState) = 0;
    void Pause(bool pause) { _stopAction = pause; }
    void OnChangeStopAction(bool stopAction) { _stopAction = stopAction; }

    bool HasSplashType(SPLASH_TYPE type) const { return Has(splashType, static_cast<std::uint32_t>(type)); }
    bool HasDamageType(DAMAGE_TYPE type) const { return Has(damageType, static_cast<std::uint32_t>(type)); }
    // Out of range: the delivery has a range and the projectile has come that far from its start.
    bool IsMoveOut() const;
    // Whether a contact lets the projectile fly on (a draw against piercingRate).
    bool IsPiercing(const engine::Collider& other) const;
    void RotateOnMoving();
    // A hit on `receiver`: the stun buff when the projectile stuns.
    void SendDamage(engine::GameObject& receiver);
    // Every other-side collider within splashRadius gets SendDamage.
    void SplashDamage();
    // A physical contact of a homing or bouncing shot: the hit is sent to the other side; true
    // when the shot stops there.
    bool StoppedBy(const engine::Collision& collision);

    GD::OBJECT_TYPE owner() const { return _owner; }
    const GD::ProjectileDelivery& delivery() const { return _projectileParam; }
    const engine::Vector3& startPosition() const { return _startPosition; }
    bool IsDie() const { return _isDie; }

    void OnDestroy() override;

  protected:
    void OnAwake() override;
    // The kind enters its first active state.
    virtual void EnterFirstState() = 0;
    // The kind enters STOP (forced).
    virtual void EnterStop() = 0;
    void PlayFx(const GD::EffectInformation& /*fxInfo*/) {}
    void PlaySfx(std::string_view /*name*/) {}

    bool _isDie = false;
    bool _stopAction = false;
    engine::Vector3 _startPosition{0.f};
    float _updateStateTime = 0.f;
    GD::OBJECT_TYPE _owner = GD::OBJECT_TYPE::Enemy;
    GD::ProjectileDelivery _projectileParam;

  private:
    static bool Has(std::uint32_t set, std::uint32_t type) {
        return type == static_cast<std::uint32_t>(SPLASH_TYPE::None) || (set & type) != 0;
    }
    engine::EventHandle playStateSub_ = 0;
    engine::EventHandle stopActionSub_ = 0;
};

}  // namespace game
