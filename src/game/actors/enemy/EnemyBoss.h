#pragma once
// A boss zombie (enemy ids 11 to 15). It walks toward the player and, whenever the player is
// within 10 units and 3 s have passed since its last skill, winds up and uses one of its two
// skills: shots through its launchers, a time bomb at the player's feet, summoned zombies, a
// speed burst, a booster or a shield. Only fever rams and zombies that run into it hurt it, one
// hit point a hurt; at 0 it is caught, scores, dies and counts toward the play's goal.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/enemy/Enemy.h"
#include "game/play/PlayEvents.h"

namespace game {

class Shooter;

class EnemyBoss : public Enemy {
    HORDE_STATE_MACHINE(EnemyBoss)

  public:
    // Names of the boss's animation clips; `readyskill` and `useskill` are clips, not states.
    struct AnimationStates {
        std::string idle, walk, damage, die, selfDestruct, readyskill, useskill;
    };
    struct SoundOnState {
        std::string damage;
        std::string bossshow;
    };
    static constexpr int kSpawnPoints = 4;
    static constexpr float kSpawnOffset = 15.f;
    static constexpr float kBurstSpeedBonus = 10.f;
    static constexpr float kBurstLength = 2.f;

    EnemyBoss();

    // Editor-set.
    std::vector<engine::Ref<Shooter>> _shooter;
    GlobalDefines::ProjectileDelivery _projectileDeliverty;
    std::string expProjectileName;
    float skillCycle = 3.f;
    int expCountAtOnce = 6;
    // Clip names in the boss's animation player: entry 1 times boss 1's skill, 2 the hurt, 3 the death.
    std::vector<std::string> aniClips;
    AnimationStates aniStates;
    int id = 2;
    int maxSpawnZom = 0;
    SoundOnState sfxOnState;
    std::vector<std::string> sfxOnAnimation;
    // Skill effects: the count decides the skill draw; entries 1 and 2 are boss 4's burst, 3 the hurt.
    std::vector<engine::Ref<engine::ParticleSystem>> _fxSkill;
    // Shown while the enemy manager's shield is up.
    engine::Ref<engine::GameObject> shieldBubble;
    // The boss's light ("ENEMY_FLASHLIGHT"): on while the boss lives.
    engine::Ref<engine::GameObject> flashlight;
    std::array<std::string, 1> _TargetTags{"Player"};

    // Per play.
    float _updateSkillTime = 0.f;
    bool movefaster = false;
    bool isMoveStop = false;
    engine::Ref<engine::Animator> animator;

    int TemplateID() const override { return id; }
    void Init(int enemyId, int identityNum) override;
    void SetContinueHp(int hp) override;
    engine::Routine LoadStuffs() override;
    engine::Routine LoadSounds();
    void FinishOperation() override;
    void ChangeToTakeDamageState() override;
    // One hit point off, shown on the gauge; true when none is left.
    bool BossHpState();
    engine::Transform* SearchTarget(float distance);
    void Shoot();
    engine::GameObject* CreateEnemy();
    void CreateNormalEnemy();
    engine::Routine Movefaster(bool state);
    bool PlayFx(engine::ParticleSystem* particle);
    bool StopFx(engine::ParticleSystem* particle);
    void SetAnimation(std::string_view name, bool value);
    void BossSpawnSound(int bossId);
    void BossDeadSound(int bossId);
    void BossDamageSound(int bossId);
    // A routine: the skill `index` of this boss (0 and 1 are its two skills; boss 1 shoots
    // whatever the index; any other index does nothing).
    engine::Routine UseSkill(int index);
    // The length of aniClips[index] in seconds (0 when there is no such clip).
    float ClipLength(std::size_t index) const;
    // The skill index drawn last (-1 before the first).
    int LastSkill() const { return lastSkill_; }
    bool IsDying() const;

    void OnChangePlayState(PlayState playState);
    void OnChangeStopAction(bool stop) { _stopAction = stop; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    void OnAwake() override;

  private:
    engine::Routine NONE_EnterState();
    engine::Routine IDLE_EnterState();
    void IDLE_Update();
    engine::Routine MOVE_EnterState();
    void MOVE_LateUpdate();
    engine::Routine READY_SKILL_EnterState();
    engine::Routine USE_SKILL_EnterState();
    engine::Routine TAKE_DAMAGE_EnterState();
    engine::Routine CAUGHT_EnterState();
    engine::Routine DIE_EnterState();

    void UpdateCommonState();
    void MovePath();
    engine::Routine StartSkill();
    engine::Routine ThrowTimeBomb();
    bool PlayerIsDead() const;
    int SoundBossID() const;
    void StopEverySkillFx();
    // Stops the boss's routines (a hurt, the end of the play) and clears what a cut skill
    // would leave behind.
    void CutRoutines();
    engine::Routine EndSpeedBurst(float after);
    void HideBombMarker();

    engine::Ref<engine::Animation> animation_;
    int lastSkill_ = -1;
    bool hurtPending_ = false;  // a hurt reaction runs whose point has not come off yet
    bool markerShown_ = false;  // the time bomb's warning marker is up
    engine::Vector3 markerAim_{0.f};
    double burstEnd_ = 0.0;  // game time at which the speed burst ends
    engine::EventHandle playStateSub_ = 0;
    engine::EventHandle stopActionSub_ = 0;
};

}  // namespace game
