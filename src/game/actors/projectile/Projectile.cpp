/*
 * Carries the steps that the projectile kinds share: launch, range and piercing tests, hits and
 * return to the pool. StartOperation resets what the last flight left behind and hands over to the
 * kind's first state; FinishOperation enters STOP and deactivates the object. StoppedBy and
 * SplashDamage both filter colliders by the owner's side and pass the rest to SendDamage. The stop
 * flag set by the play events makes IsUpdatable false, which holds back unforced state changes.
 */
#include "game/actors/projectile/Projectile.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/actors/Buff.h"
#include "game/actors/enemy/Enemy.h"
#include "game/actors/player/Player.h"
#include "game/core/UtilFunctions.h"
#include "game/play/PlayEvents.h"

namespace game {

void Projectile::OnAwake() {
    _isDie = false;
    _stopAction = false;
    explosionDuration = GD::explosionDuration;
    // Listens for its whole life rather than while enabled: a pooled shot is enabled at every
    // launch, and a subscription each time would cost heap work per shot. Inactive, it ignores.
    playStateSub_ = PlayEvents::OnChangePlayState.Subscribe([this](PlayState s) {
        if (gameObject().activeInHierarchy()) {
            OnChangePlayState(s);
        }
    });
    stopActionSub_ = PlayEvents::OnChangeStopAction.Subscribe([this](bool stop) {
        if (gameObject().activeInHierarchy()) {
            OnChangeStopAction(stop);
        }
    });
}

// The handlers capture this, so they must be gone before the object is.
void Projectile::OnDestroy() {
    PlayEvents::OnChangePlayState.Unsubscribe(playStateSub_);
    PlayEvents::OnChangeStopAction.Unsubscribe(stopActionSub_);
}

engine::Routine Projectile::LoadStuffs() {
    co_await LoadEffects();
    co_await LoadSounds();
}

void Projectile::StartOperation(GD::OBJECT_TYPE owner, const engine::Vector3& position,
                                const engine::Quaternion& rotation, const GD::ProjectileDelivery& delivery) {
    _owner = owner;
    // The height is replaced by 0.1, so a launch from (3, 2, 5) starts at (3, 0.1, 5). IsMoveOut
    // measures from this point.
    _startPosition = engine::Vector3{position.x, 0.1f, position.z};
    transform().SetPosition(_startPosition);
    transform().SetRotation(rotation);
    _projectileParam = delivery;
    // Both flags must be cleared before EnterFirstState: a kind may enter its state unforced, and
    // a stop left over from the last flight would refuse it.
    _isDie = false;
    _stopAction = false;
    gameObject().SetActive(true);
    engine::Trace::Line("projectile fired {}", KindName());
    EnterFirstState();
}

void Projectile::FinishOperation() {
    EnterStop();
    gameObject().SetActive(false);
}

// Measures the straight line from the start, not the path flown, so a shot that turns back comes
// into range again. With a range of 10, a shot 6 along x and 8 along z from its start is out. A
// range of 0 or less means no limit.
bool Projectile::IsMoveOut() const {
    return _projectileParam.distance > 0.f &&
           engine::math::Distance(_startPosition, transform().position()) >= _projectileParam.distance;
}

// Each call between the two limits draws anew, so ask once per contact. At a rate of 30 a draw of
// 12 flies on and a draw of 45 stops.
bool Projectile::IsPiercing(const engine::Collider& /*other*/) const {
    if (piercingRate >= 100.f) {
        return true;
    }
    if (piercingRate <= 0.f) {
        return false;
    }
    return engine::Random::Range(0.f, 100.f) < piercingRate;
}

void Projectile::RotateOnMoving() {
    // A zero axis means no spin; the squared length is compared, so axes shorter than 0.0001 count
    // as zero.
    if (engine::math::SqrMagnitude(rotationAxisOnMoving) < 1e-8f) {
        return;
    }
    transform().Rotate(rotationAxisOnMoving, rotationSpeed * engine::Time::deltaTime(), engine::Space::World);
}

void Projectile::SendDamage(engine::GameObject& receiver) {
    if (receiver.CompareTag("Player")) {
        engine::Trace::Line("projectile hit player");
    }
    // The type is a bit set: 10 (Damage 2 plus Stun 8) passes, while 2 alone ends here.
    if (!HasDamageType(DAMAGE_TYPE::Stun)) {
        return;
    }
    const GD::BuffDelivery buff = MakeBuffDelivery(_owner, Buff::TYPE::Stun, stunDuration, 1.f);
    // The collider hit may sit on a child object, so the component is searched up through the
    // parents. A receiver with neither component takes nothing.
    if (auto* player = receiver.GetComponentInParent<Player>()) {
        player->TakeBuff(buff);
    } else if (auto* enemy = receiver.GetComponentInParent<Enemy>()) {
        enemy->TakeBuff(buff);
    }
}

void Projectile::SplashDamage() {
    // One buffer serves every projectile to spare an allocation per blast. Its contents hold only
    // for the current call, so nothing reached from the loop may start another SplashDamage.
    static std::vector<engine::Collider*> found = [] {
        std::vector<engine::Collider*> v;
        v.reserve(32);
        return v;
    }();
    const int n = engine::Physics::OverlapSphereNonAlloc(transform().position(), splashRadius, found);
    // Works per collider: an object with two colliders in the sphere gets SendDamage twice.
    for (int i = 0; i < n; ++i) {
        engine::Collider* c = found[static_cast<std::size_t>(i)];
        if (c && UtilFunctions::IsOtherSideCollider(_owner, *c)) {
            SendDamage(c->gameObject());
        }
    }
}

bool Projectile::StoppedBy(const engine::Collision& collision) {
    if (!collision.collider ||
        !UtilFunctions::IsOtherSidePhysicsCollider(_owner, *collision.collider, detectFenceCollision)) {
        return false;
    }
    // Sent before the piercing draw, so a shot that flies on still delivers its hit.
    if (collision.gameObject) {
        SendDamage(*collision.gameObject);
    }
    return !IsPiercing(*collision.collider);
}

}  // namespace game
