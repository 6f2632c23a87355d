#include "game/actors/projectile/ProjectileReflection.h"
#include "game/play/PlayEvents.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ProjectileReflection::OnAwake() {
    Projectile::OnAwake();
    SetState(STATE::NONE, true);
}

bool ProjectileReflection::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

void ProjectileReflection::StartOperation(GD::OBJECT_TYPE owner, const engine::Vector3& position,
                                          const engine::Quaternion& rotation,
                                          const GD::ProjectileDelivery& /*delivery*/) {
    // A bouncing shot keeps its own record: the launcher's range does not reach it, so its
    // template gives it one (without, it would fly to the end of the play).
    GD::ProjectileDelivery own = _projectileParam;
    own.distance = ownRange;
    Projectile::StartOperation(owner, position, rotation, own);
}

void ProjectileReflection::OnChangePlayState(PlayState playState) {
    if (playState == PlayState::GAME_OVER) {
        StopAllRoutines();
        SetState(STATE::STOP, true);
    }
}

void ProjectileReflection::MOVE_Update() {
    if (!IsUpdatable()) {
        return;
    }
    transform().Translate(transform().forward() * (speed * engine::Time::deltaTime()), engine::Space::World);
    if (IsMoveOut()) {
        SetState(STATE::DIE, true);
    }
}

void ProjectileReflection::MOVE_OnCollisionEnter(const engine::Collision& collision) {
    if (StoppedBy(collision)) {
        SetState(STATE::HIT, false);
    }
}

engine::Routine ProjectileReflection::HIT_EnterState() {
    SetState(STATE::DIE, false);
    co_return;
}

engine::Routine ProjectileReflection::DIE_EnterState() {
    FinishOperation();
    co_return;
}

}  // namespace game
