/*
 * Flies a shot in a straight line and turns its contacts into damage. Once launched it sits in
 * MOVE, where a per-frame update advances it and trigger contacts are judged. A contact that stops
 * it leads through HIT to DIE, while leaving its range leads straight to DIE, which ends the
 * operation.
 */
#include "game/actors/projectile/ProjectileNormal.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/effects/EffectManager.h"
#include "game/core/UtilFunctions.h"
#include "game/play/PlayEvents.h"

namespace game {

void ProjectileNormal::OnAwake() {
    Projectile::OnAwake();
    SetState(STATE::NONE, true);
}

bool ProjectileNormal::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

engine::Routine ProjectileNormal::LoadEffects() {
    if (!fxOnState.hit.name.empty()) {
        co_await EffectManager::Instance()->LoadEffect(fxOnState.hit.name);
    }
}

void ProjectileNormal::OnChangePlayState(PlayState playState) {
    if (playState == PlayState::GAME_OVER) {
        StopAllRoutines();
        SetState(STATE::STOP, true);
    }
}

void ProjectileNormal::MOVE_Update() {
    if (!IsUpdatable()) {
        return;
    }
    // Range is tested before the step, so a shot can overrun it by one frame's travel: at speed 20
    // and 0.05 s, 1 unit.
    if (IsMoveOut()) {
        SetState(STATE::DIE, true);
        return;
    }
    RotateOnMoving();
    transform().Translate(transform().forward() * (speed * engine::Time::deltaTime()), engine::Space::World);
}

void ProjectileNormal::MOVE_OnTriggerEnter(engine::Collider& other) {
    if (!UtilFunctions::IsOtherSideCollider(_owner, other)) {
        return;
    }
    if (IsPiercing(other)) {
        // The splash replaces the direct damage here; doing both could hurt the struck target
        // twice.
        if (HasSplashType(SPLASH_TYPE::EveryHit)) {
            SplashDamage();
        } else {
            SendDamage(other.gameObject());
        }
        return;
    }
    SendDamage(other.gameObject());
    SetState(STATE::HIT, false);
}

engine::Routine ProjectileNormal::HIT_EnterState() {
    PlayFx(fxOnState.hit);
    if (HasSplashType(SPLASH_TYPE::Destroy)) {
        SplashDamage();
    }
    // Forced, so a shot that has hit still ends if updates were switched off meanwhile.
    SetState(STATE::DIE, true);
    co_return;
}

engine::Routine ProjectileNormal::DIE_EnterState() {
    FinishOperation();
    co_return;
}

}  // namespace game
