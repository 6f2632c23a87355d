/*
 * Turns a launcher toward its target and fires timed bursts of pooled projectiles. LoadStuffs has
 * to finish first, since shots are drawn from the pool it loads. Launch enters DELAY_LAUNCH or
 * LAUNCH, whose updates keep aiming while they count time; a finished burst goes to IDLE or, with
 * autoLaunch, back to the delay. NONE and STOP have no update here, so aiming and firing both rest
 * in them.
 */
#include "game/actors/projectile/Shooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/actors/projectile/ProjectileManager.h"
#include "game/play/PlayEvents.h"

namespace game {

void Shooter::Awake() {
    CacheComponents();
    // The boss may have told it its target already (its own creation can run first).
    if (!HasCurrentState()) {
        CurrentState(STATE::NONE);
    }
}

void Shooter::OnEnable() {
    playStateSub_ = PlayEvents::OnChangePlayState.Subscribe([this](PlayState s) { OnChangePlayState(s); });
}

void Shooter::OnDisable() {
    PlayEvents::OnChangePlayState.Unsubscribe(playStateSub_);
}

void Shooter::OnChangePlayState(PlayState playState) {
    using S = PlayState;
    if (playState == S::GAME_OVER || playState == S::CONTINUE_MENU || playState == S::FINISH_MENU) {
        CurrentState(STATE::NONE);
    }
}

void Shooter::LookTarget(engine::Transform* target, bool isStart) {
    // The target is kept even when the launcher may not update; only the move to IDLE is held
    // back. That move also cuts short a burst in progress.
    _lookTarget = target;
    if (isStart && IsUpdatable()) {
        CurrentState(STATE::IDLE);
    }
}

void Shooter::SetProjectileDelivery(GD::OBJECT_TYPE from, const GD::ProjectileDelivery& delivery) {
    sender = from;
    _projectileDelivery = delivery;
}

void Shooter::Launch(bool ignoreFirstDelay) {
    if (!IsUpdatable()) {
        return;
    }
    if (ignoreFirstDelay) {
        CurrentState(STATE::LAUNCH);
    } else if (delayLaunchTime > 0.f) {
        CurrentState(STATE::DELAY_LAUNCH);
        engine::Log::Debug("{0}", CurrentStateName());
    }
}

void Shooter::Stop() {
    CurrentState(STATE::STOP);
}

engine::Routine Shooter::LoadStuffs() {
    if (!projectileName.empty()) {
        co_await ProjectileManager::Instance()->LoadProjectile(0, projectileName, preLoadProjectileCount);
    }
}

void Shooter::Aim() {
    const engine::Transform* target = _lookTarget.get();
    if (!IsUpdatable() || !target) {
        return;
    }
    // Level aim: shots start at ground height, so a pitched launcher would send them underground.
    const engine::Vector3 to = engine::math::Flat(target->position() - transform().position());
    // A target directly above or below leaves no level direction to normalize, so the launcher
    // keeps its heading.
    if (engine::math::SqrMagnitude(to) < 1e-8f) {
        return;
    }
    _lookDirection = engine::math::Normalized(to);
    _lookRotation = engine::math::LookRotation(_lookDirection);
    // Covers a share of the remaining angle each frame, so the turn slows as it closes in: at 0.02
    // s and rotationSpeed 5, a tenth of it.
    transform().SetRotation(engine::math::Slerp(transform().rotation(), _lookRotation,
                                                engine::Time::deltaTime() * rotationSpeed));
}

engine::Routine Shooter::DELAY_LAUNCH_EnterState() {
    _launchTime = 0.f;
    co_return;
}

void Shooter::DELAY_LAUNCH_Update() {
    Aim();
    _launchTime += engine::Time::deltaTime();
    if (_launchTime >= delayLaunchTime && IsUpdatable()) {
        CurrentState(STATE::LAUNCH);
    }
}

engine::Routine Shooter::LAUNCH_EnterState() {
    // Starting with a full cycle makes the first shot leave on the first update. With shotCycle
    // 0.5 and shotCount 3, shots come at about 0, 0.5 and 1 second.
    _shotTime = shotCycle;
    _currShotCount = 0;
    co_return;
}

void Shooter::LAUNCH_Update() {
    Aim();
    _shotTime += engine::Time::deltaTime();
    if (_shotTime < shotCycle || !IsUpdatable()) {
        return;
    }
    Shot();
    // Time beyond the cycle is dropped, so a slow frame delays later shots instead of bunching
    // them.
    _shotTime = 0.f;
    _currShotCount += 1;
    if (_currShotCount >= shotCount) {
        CurrentState(autoLaunch ? STATE::DELAY_LAUNCH : STATE::IDLE);
    }
}

void Shooter::Shot() {
    OnShotProjectile.Raise();
    ShotProjectile();
}

void Shooter::ShotProjectile() {
    ProjectileManager* manager = ProjectileManager::Instance();
    for (float angle : shotAngles) {
        Projectile* projectile = manager->GetInactiveProjectile(projectileName);
        if (!projectile) {
            continue;  // no pool or no projectile to take: that angle is left out
        }
        const engine::Vector3 e = engine::math::EulerAngles(transform().rotation());
        // Each angle is added to the launcher's yaw: at yaw 90, angles of -15, 0 and 15 give shots
        // at 75, 90 and 105 degrees.
        projectile->StartOperation(sender, transform().position(), engine::math::Euler(e.x, e.y + angle, e.z),
                                   _projectileDelivery);
    }
}

}  // namespace game
