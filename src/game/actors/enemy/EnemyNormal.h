#pragma once
// An ordinary zombie, and also the dash zombie (enemy id 16). Zombies chase the player every
// frame and die by being stunned and then caught: when two of them run into each other, when
// the player rams them in fever, or when they touch the player during the electric shock. Dash
// zombies come in groups: they aim at the player for two seconds, charge in a straight line
// for a random time and vanish; one that hits the player explodes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RecycledMemory.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/enemy/Enemy.h"
#include "game/core/Messages.h"
#include "game/play/PlayEvents.h"

namespace game {

class DamageEffect;

class EnemyNormal : public Enemy, public MessageReceiver {
    HORDE_STATE_MACHINE(EnemyNormal)

  public:
    static constexpr int kDashID = static_cast<int>(ENEMYNORMAL::DASH);
    static constexpr int kRecoveringID = static_cast<int>(ENEMYNORMAL::OLIVER);

    struct AnimationClips {
        std::string idle, walk, attack, damage, die, selfDestruct;
    };
    struct SoundOnState {
        std::string damage;
        std::string heal;
    };

    EnemyNormal();

    // Editor-set.
    AnimationClips aniClips;
    AnimationClips aniStates;
    int id = 1;
    SoundOnState sfxOnState;
    std::vector<std::string> sfxOnAnimation;
    std::string expProjectileName;
    // The burst played where a zombie is caught (under the "Effects" resource path).
    std::string fxOnCaught;
    engine::Ref<engine::GameObject> playerTrail;
    engine::Ref<engine::GameObject> playerSmokeLit;
    engine::Ref<engine::GameObject> footDust;
    engine::Ref<engine::ParticleSystem> dashBomb;

    // Per play.
    float dashduration = 0.f;
    float minDashduration = 0.f;
    float maxDashduration = 0.f;
    float facingduration = 2.f;
    float timecount = 0.f;
    float _createTerm = 1.f;
    float stuntime = 1.f;
    bool movefaster = false;
    bool facetoplayer = false;
    bool hitPlayer = false;
    engine::RecycledVector<engine::Ref<engine::Transform>> childobjs;
    GlobalDefines::ProjectileDelivery _projectileDeliverty;
    engine::Ref<engine::Animator> animator;
    std::array<std::string, 1> _TargetTags{"PLAYER"};

    bool IsDash() const { return id == kDashID; }
    int TemplateID() const override { return id; }

    void Init(int enemyId, int identityNum) override;
    engine::Routine LoadStuffs() override;
    engine::Routine LoadSounds();
    void FinishOperation() override;
    void SetDashDuration(float min, float max);
    void ChangeToTakeDamageState() override;
    void DashExplode();
    bool Movefaster();
    void SetAnimation(std::string_view name, bool value);
    void MonsterMoveEffect(bool on);
    void DashMonsterMoveEffect(bool on);
    void PlayFx(engine::ParticleSystem* particle) { Enemy::PlayFx(particle); }
    void OnChangePlayState(PlayState playState);
    void OnChangeStopAction(bool stop) { _stopAction = stop; }

    // Animation events forwarded to the zombie: "OnAnimationSoundEvent" plays the named sound.
    bool OnMessage(std::string_view name, std::string_view param) override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAwake() override;

  private:
    engine::Routine NONE_EnterState();
    engine::Routine MOVE_EnterState();
    void MOVE_LateUpdate();
    void MOVE_OnCollisionEnter(const engine::Collision& c) { CommonState_OnCollisionEnter(c); }
    void MOVE_OnCollisionStay(const engine::Collision& c) { CommonState_OnCollisionStay(c); }
    engine::Routine DASH_EnterState();
    void DASH_LateUpdate();
    engine::Routine STUN_EnterState();
    engine::Routine CAUGHT_EnterState();
    engine::Routine DIE_EnterState();

    void MovePath();
    void UpdateCommonState();
    void CommonState_OnCollisionEnter(const engine::Collision& c);
    void CommonState_OnCollisionStay(const engine::Collision& c);
    // The contact rules shared by enter and stay; `stay` adds the player's electric shock.
    void ContactWith(const engine::Collision& c, bool stay);
    bool IsLeadOfDashGroup() const;
    void DashAim();
    void DashCharge();
    void TakeChildObjects();
    engine::Routine DashZombieDieDelay();
    void StunStartBuffs();
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool on);

    engine::Ref<engine::Animation> animations_;
    engine::Ref<DamageEffect> damageFlash_;
    engine::EventHandle playStateSub_ = 0;
    engine::EventHandle stopActionSub_ = 0;
};

}  // namespace game
