/*
 * Runs a bomb through a wait, a blast and its end. READY counts time up to explosionDuration,
 * EXPLOSION plays the particle, throws the player and waits, and DIE ends the operation. The
 * routine of EXPLOSION is what carries the bomb on to DIE, so code that stops the routines must
 * also end the bomb itself, as the game-over handler does.
 */
#include "game/actors/projectile/ProjectileTimeBomb.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/effects/EffectManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/play/PlayEvents.h"

namespace game {

void ProjectileTimeBomb::OnAwake() {
    Projectile::OnAwake();
    SetState(STATE::NONE, true);
}

bool ProjectileTimeBomb::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

engine::Routine ProjectileTimeBomb::LoadEffects() {
    if (!fxOnState.explosion.name.empty()) {
        co_await EffectManager::Instance()->LoadEffect(fxOnState.explosion.name);
    }
    StopParticle(particleExplosion.get());
}

void ProjectileTimeBomb::OnChangePlayState(PlayState playState) {
    if (playState == PlayState::GAME_OVER) {
        StopAllRoutines();
        FinishOperation();
    }
}

void ProjectileTimeBomb::PlayParticle(engine::ParticleSystem* particle) {
    if (particle && !particle->isPlaying()) {
        particle->Play();
    }
}

void ProjectileTimeBomb::StopParticle(engine::ParticleSystem* particle) {
    if (particle && particle->isPlaying()) {
        particle->Stop();
    }
}

engine::Routine ProjectileTimeBomb::READY_EnterState() {
    // The count starts at 1, not 0: an explosionDuration of 1 or less goes off on the first
    // update, one of 3 after about 2 seconds.
    _updateStateTime = 1.f;
    co_return;
}

void ProjectileTimeBomb::READY_Update() {
    _updateStateTime += engine::Time::deltaTime();
    if (_updateStateTime >= explosionDuration) {
        // Unforced, so a bomb that may not update is refused; the count stays past the limit and
        // the change is tried again next frame.
        SetState(STATE::EXPLOSION, false);
    }
}

void ProjectileTimeBomb::ThrowPlayersAround() {
    // One buffer serves all bombs and each blast overwrites it, so keep no pointer from it after
    // the call.
    static std::vector<engine::Collider*> found = [] {
        std::vector<engine::Collider*> v;
        v.reserve(32);
        return v;
    }();
    const engine::Vector3 at = transform().position();
    const int n = engine::Physics::OverlapSphereNonAlloc(at, kBlastRadius, found);
    for (int i = 0; i < n; ++i) {
        engine::Collider* c = found[static_cast<std::size_t>(i)];
        engine::Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
        // StartBombBlast is asked last, for a player's collider with a body; asked earlier, some
        // other collider could use up the single throw.
        if (!body || !c->gameObject().CompareTag("Player") || !PlayerFacts::StartBombBlast()) {
            continue;
        }
        body->AddExplosionForce(kBlastForce, at, kBlastRadius, kBlastUpwards);
        engine::Trace::Line("projectile hit player");
        if (auto* player = c->gameObject().GetComponentInParent<Player>()) {
            player->AddForce();
        }
    }
}

engine::Routine ProjectileTimeBomb::EXPLOSION_EnterState() {
    PlayParticle(particleExplosion.get());
    const engine::Vector3 at = transform().position();
    engine::Trace::Line("bomb exploded at ({:.1f}, {:.1f})", at.x, at.z);
    ThrowPlayersAround();
    co_await engine::Seconds{kAfterBlast};
    PlayerFacts::SetExplodeBomb(false);
    SetState(STATE::DIE, true);
}

engine::Routine ProjectileTimeBomb::DIE_EnterState() {
    FinishOperation();
    co_return;
}

}  // namespace game
