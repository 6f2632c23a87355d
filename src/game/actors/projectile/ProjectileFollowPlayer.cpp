/*
 * Flies a shot towards the player until it hits something that stops it or its lifetime runs out.
 * MOVE steers every frame while its enter routine waits out the lifetime; a stopping contact goes
 * through HIT to DIE, and DIE calls FinishOperation, which returns the shot to the pool.
 */
#include "game/actors/projectile/ProjectileFollowPlayer.h"
#include "game/play/PlayEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Spherical interpolation of two points taken as vectors from the origin: the direction turns
// by the fraction `t` of the angle between them, the length changes linearly.
engine::Vector3 SlerpPoints(const engine::Vector3& a, const engine::Vector3& b, float t) {
    const float la = engine::math::Magnitude(a);
    const float lb = engine::math::Magnitude(b);
    // A point at the origin has no direction to turn from, so the step is a straight one.
    if (la < 1e-6f || lb < 1e-6f) {
        return a + (b - a) * t;
    }
    const engine::Vector3 da = a / la;
    const engine::Vector3 db = b / lb;
    const float cosAngle = std::clamp(engine::math::Dot(da, db), -1.f, 1.f);
    const float angle = std::acos(cosAngle) * t;
    // The part of db at right angles to da spans the turning plane. From (10, 0, 0) to (0, 0, 20)
    // with t 0.5, the direction turns 45 degrees and the length becomes 15, giving about (10.6, 0,
    // 10.6).
    engine::Vector3 ortho = db - da * cosAngle;
    const float lo = engine::math::Magnitude(ortho);
    engine::Vector3 dir = da;
    // Parallel or opposite directions leave no such part, so the direction stays da and only the
    // length changes.
    if (lo > 1e-6f) {
        ortho = ortho / lo;
        dir = da * std::cos(angle) + ortho * std::sin(angle);
    }
    return dir * (la + (lb - la) * t);
}

}  // namespace

void ProjectileFollowPlayer::OnAwake() {
    Projectile::OnAwake();
    SetState(STATE::NONE, true);
}

bool ProjectileFollowPlayer::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

void ProjectileFollowPlayer::OnChangePlayState(PlayState playState) {
    if (playState == PlayState::GAME_OVER) {
        StopAllRoutines();
        SetState(STATE::STOP, true);
    }
}

engine::Routine ProjectileFollowPlayer::MOVE_EnterState() {
    co_await engine::Seconds{kLifetime};
    // Forced, so a shot paused when its time is up still ends.
    SetState(STATE::DIE, true);
}

void ProjectileFollowPlayer::MOVE_Update() {
    if (!IsUpdatable()) {
        return;
    }
    // The player is looked up by its tag; the cached transform stands while that object lives.
    if (!player_ || !player_->gameObject().activeInHierarchy()) {
        engine::GameObject* p = engine::FindWithTag("Player");
        player_ = p ? &p->transform() : nullptr;
    }
    if (!player_) {
        return;
    }
    // The fraction is of the remaining way, so the shot slows as it closes in: at speed 2 a frame
    // of 0.02 s covers 4 percent. The clamp keeps a long frame from overshooting the player.
    const float t = std::clamp(engine::Time::deltaTime() * speed, 0.f, 1.f);
    transform().SetPosition(SlerpPoints(transform().position(), player_->position(), t));
}

void ProjectileFollowPlayer::MOVE_OnCollisionEnter(const engine::Collision& collision) {
    if (StoppedBy(collision)) {
        SetState(STATE::HIT, false);
    }
}

engine::Routine ProjectileFollowPlayer::HIT_EnterState() {
    // Unforced, unlike the lifetime's end: a stop in force at this moment refuses the change to
    // DIE.
    SetState(STATE::DIE, false);
    co_return;
}

engine::Routine ProjectileFollowPlayer::DIE_EnterState() {
    FinishOperation();
    co_return;
}

}  // namespace game
