/*
 * Gives zombies and bosses their common behaviour: start, finish, death, hit points and buff
 * effects. LoadStuffs fills the effect pools, and StartOperation then takes this enemy's own
 * copies from them, so loading has to end first. A buff enters through TakeBuff, goes to the buff
 * manager, and comes back through OnBuffEvent, which plays or stops the matching effect. Two
 * flags, _stopAction and _isDie, together with the end of the game decide in IsUpdatable whether
 * buffs and unforced state changes are accepted.
 */
#include "game/actors/enemy/Enemy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/effects/EffectManager.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/play/PlayFacts.h"
#include "game/sound/SoundManager.h"

namespace game {

using GD = GlobalDefines;

// The handler holds this enemy's address, so the object must stay where it was built; a copy's
// buffs would report to the first one.
Enemy::Enemy()
    : _buffManager([this](Buff::TYPE type, BuffManager::EVENT_TYPE event) { OnBuffEvent(type, event); }) {}

void Enemy::OnAwake() {
    _colliders.clear();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        _colliders.emplace_back(c);
    }
    if (engine::GameObject* player = engine::FindWithTag("Player")) {
        _destMoveTr = &player->transform();
    }
}

void Enemy::Init(int /*id*/, int /*identityNum*/) {}

void Enemy::SetContinueHp(int /*hp*/) {}

// A buff that arrives while the enemy is stopped or dead is dropped, not kept for later.
void Enemy::TakeBuff(const GD::BuffDelivery& delivery) {
    if (IsUpdatable() && delivery.buff) {
        _buffManager.SetBuff(*delivery.buff);
    }
}

bool Enemy::IsUpdatable() const {
    if (PlayFacts::IsEndGame()) {
        return false;
    }
    return !_stopAction && !_isDie;
}

// False means the change was refused and the state machine was left as it was.
bool Enemy::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

void Enemy::EnterState(STATE state) {
    _state = state;
    SetState(state, true);
}

engine::Routine Enemy::LoadStuffs() {
    if (!fxOnBuff.stun.empty() || !fxOnBuff.stunstate.empty() || !fxOnBuff.invincibility.empty()) {
        co_await EffectManager::Instance()->LoadEffect(fxOnBuff.stun, fxOnBuff.stunstate,
                                                       fxOnBuff.invincibility);
    }
    iseffectload = true;
}

void Enemy::SetPowerAndSpeed(int /*enemyID*/) {
    _power = 10;
    moveSpeed = GD::ENEMY_MOVE_SPEED;
    rotationSpeed = GD::ENEMY_ROTATION_SPEED;
}

engine::ParticleSystem* Enemy::TakeEffect(const std::string& name, const engine::Vector3& localPosition) {
    engine::ParticleSystem* fx = EffectManager::Instance()->CutInactiveEffect(name);
    if (fx) {
        fx->transform().SetParent(&transform(), false);
        fx->transform().SetLocalPosition(localPosition);
        fx->Stop();
    }
    return fx;
}

// Also runs when a pooled enemy starts again: the effects taken the first time are kept, as
// CutInactiveEffect removes a copy from its pool for good. Hit points are not refilled here.
void Enemy::StartOperation(bool ready) {
    SetPowerAndSpeed(_tbEnemy ? _tbEnemy->id : 0);
    SetActiveColliders(true);
    isStun = false;
    _isDie = false;
    const engine::Vector3 overHead{0.f, 3.f, 0.f};
    if (!fxOnBuff.stun.empty() && !_fxBuffStun) {
        _fxBuffStun = TakeEffect(fxOnBuff.stun, overHead);
    }
    if (!fxOnBuff.stunstate.empty() && !_fxBuffStunstate) {
        _fxBuffStunstate = TakeEffect(fxOnBuff.stunstate, overHead);
    }
    if (!fxOnBuff.invincibility.empty() && !_fxBuffInvincibility) {
        _fxBuffInvincibility = TakeEffect(fxOnBuff.invincibility, shieldbuffActPosition);
    }
    EnterState(ready ? STATE::IDLE : STATE::MOVE);
}

void Enemy::StopBuffEffects() {
    StopFx(_fxBuffStun.get());
    StopFx(_fxBuffStunstate.get());
    StopFx(_fxBuffInvincibility.get());
}

void Enemy::FinishOperation() {
    StopBuffEffects();
    isStun = false;
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (manager && manager->dashCount != 0) {
        manager->ReadyToLoadDash(true);
    }
}

void Enemy::SetActiveColliders(bool active) {
    for (const auto& c : _colliders) {
        if (engine::Collider* collider = c.get()) {
            collider->SetEnabled(active);
        }
    }
}

engine::Transform* Enemy::GetTransform() {
    return &transform();
}

void Enemy::Die() {
    SetActiveColliders(false);
    _isDie = true;
}

// Can go below zero: 3 points less 5 damage returns -2, and later calls return -2 unchanged.
int Enemy::TakeDamage(int damage) {
    if (_hp > 0) {
        _hp -= damage;
    }
    return _hp;
}

// The request is not forced, so a stopped or dead enemy keeps its current state while _state
// already reads DIE.
void Enemy::Respawn() {
    _state = STATE::DIE;
    SetState(STATE::DIE, false);
}

void Enemy::PlayFx(engine::ParticleSystem* fx) {
    if (fx) {
        fx->Play();
    }
}

void Enemy::StopFx(engine::ParticleSystem* fx) {
    if (fx) {
        fx->Stop();
    }
}

// A renewal of a running buff sends no START, so its effect plays on without a restart.
void Enemy::OnBuffEvent(Buff::TYPE type, BuffManager::EVENT_TYPE event) {
    engine::ParticleSystem* fx = nullptr;
    switch (type) {
        case Buff::TYPE::Stun:
            fx = _fxBuffStun.get();
            break;
        case Buff::TYPE::StunSTATE:
            fx = _fxBuffStunstate.get();
            break;
        case Buff::TYPE::Invincibility:
            fx = _fxBuffInvincibility.get();
            break;
        default:
            return;
    }
    if (event == BuffManager::EVENT_TYPE::START) {
        PlayFx(fx);
    } else if (event == BuffManager::EVENT_TYPE::FINISH) {
        StopFx(fx);
    }
}

void Enemy::PlaySfx(const std::string& name) {
    if (!name.empty()) {
        SoundManager::Instance()->PlayOneShot(name);
    }
}

}  // namespace game
