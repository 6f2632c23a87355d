#pragma once
// What zombies and bosses share: their table rows, speeds and hit points, colliders, the stop
// and death flags, the timed buffs (stun, stun state, invincibility) with their particle
// effects, the identity the direction pointers know them by, and the start and finish steps
// the enemy manager drives.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RecycledMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/actors/Buff.h"
#include "game/actors/BuffManager.h"
#include "game/core/GlobalDefines.h"
#include "game/core/StateMachines.h"
#include "game/data/tables/TableEnemy.h"
#include "game/data/tables/TableEnemyBossLevel.h"
#include "game/data/tables/TableEnemyLevel.h"

namespace game {

class Enemy : public StateMachines {
    HORDE_STATES(Enemy, NONE, IDLE, MOVE, DASH, REPOSITIONDASH, RUN_AWAY, TAKE_DAMAGE, STUN, READY_SKILL,
                 USE_SKILL, CAUGHT, DIE)

  public:
    // Zombie ids of the enemy table.
    enum class ENEMYNORMAL : int {
        HUN = 1,
        JANE = 2,
        CHO = 3,
        EMMA = 4,
        LIAM = 5,
        ISABELLA = 6,
        GREY = 7,
        EVA = 8,
        OLIVER = 9,
        SARAH = 10,
        DASH = 16
    };
    enum class ENEMYBOSS : int { BOSS1 = 11, BOSS2 = 12, BOSS3 = 13, BOSS4 = 14, BOSS5 = 15 };
    enum class BOSS_SKILL : int { SKILL1 = 0, SKILL2 = 1 };

    // Editor-set effect names (under the "Effects" resource path); empty for none.
    struct EffectOnBuff {
        std::string stun;
        std::string stunstate;
        std::string invincibility;
    };

    Enemy();

    virtual void Init(int id, int identityNum);
    virtual void SetContinueHp(int hp);
    virtual void TakeBuff(const GlobalDefines::BuffDelivery& delivery);
    virtual bool SetState(STATE state, bool force);
    virtual engine::Routine LoadStuffs();
    virtual void SetPowerAndSpeed(int enemyID);
    virtual void StartOperation(bool ready);
    virtual void FinishOperation();
    virtual void SetActiveColliders(bool active);
    virtual engine::Transform* GetTransform();
    virtual bool IsUpdatable() const;
    virtual void Die();
    virtual void OnBuffEvent(Buff::TYPE type, BuffManager::EVENT_TYPE event);
    virtual void PlaySfx(const std::string& name);
    // A hurt: a zombie is stunned, a boss loses a hit point.
    virtual void ChangeToTakeDamageState() {}
    // The enemy id set in the kind's template (zombies and bosses each keep their own).
    virtual int TemplateID() const { return 0; }

    int TakeDamage(int damage);
    void Respawn();
    void EnemyCaughtScore() {}
    void StartStun(bool /*state*/) { isStun = true; }
    bool IsStun() const { return _buffManager.GetBuffValue(Buff::TYPE::Stun) > 0.f; }
    bool TimeToShowPointer(bool state) { return timetoshowpointer = state; }
    // The state the enemy's own code wrote last.
    STATE LastState() const { return _state; }
    bool IsDie() const { return _isDie; }
    int Hp() const { return _hp; }
    int FullHp() const { return _fullhp; }
    int Power() const { return _power; }
    BuffManager& Buffs() { return _buffManager; }
    engine::ParticleSystem* StunEffect() const { return _fxBuffStun.get(); }
    engine::ParticleSystem* StunStateEffect() const { return _fxBuffStunstate.get(); }
    engine::ParticleSystem* InvincibilityEffect() const { return _fxBuffInvincibility.get(); }

    // Scene-wide and per-instance values, in declared order.
    engine::Quaternion _destMoveRot{1.f, 0.f, 0.f, 0.f};
    engine::Ref<engine::Transform> _destMoveTr;
    engine::Ref<engine::Rigidbody> enemyRigidbody;
    const TableEnemyLevel::Data* _tbLevel = nullptr;
    const TableEnemyBossLevel::Data* _tbBossLevel = nullptr;
    const TableEnemy::Data* _tbEnemy = nullptr;
    float moveSpeed = 0.f;
    float rotationSpeed = 0.f;
    bool isStun = false;
    float stunterm = 5.f;
    bool timetoshowpointer = false;
    int identity = 0;
    bool iseffectload = false;
    float meleeAttackRange = 10.f;
    float meleeAttackDelay = 1.f;
    engine::Ref<engine::Transform> _trAttackTarget;
    engine::Vector3 buffActPosition{0.f};
    engine::Vector3 shieldbuffActPosition{0.f};
    engine::Vector3 dashpos{0.f};
    EffectOnBuff fxOnBuff;

  protected:
    void OnAwake() override;
    // Writes `_state` and then forces the state (a change made inside the new state's entry
    // wins, as it happens later).
    void EnterState(STATE state);
    void PlayFx(engine::ParticleSystem* fx);
    void StopFx(engine::ParticleSystem* fx);
    void StopBuffEffects();

    int _hp = 1;
    int _fullhp = 1;
    int _power = 0;
    engine::RecycledVector<engine::Ref<engine::Collider>> _colliders;
    bool _stopAction = false;
    bool _isDie = false;
    BuffManager _buffManager;
    engine::Ref<engine::ParticleSystem> _fxBuffStun;
    engine::Ref<engine::ParticleSystem> _fxBuffStunstate;
    engine::Ref<engine::ParticleSystem> _fxBuffInvincibility;
    STATE _state = STATE::NONE;

  private:
    engine::ParticleSystem* TakeEffect(const std::string& name, const engine::Vector3& localPosition);
};

}  // namespace game
