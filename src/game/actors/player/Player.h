#pragma once
// The steered vehicle: it always drives forward in the direction it faces, turns from the
// joystick or from touches on the screen halves, owns its hit points, its contact rules with
// everything in the arena, its move and fever effects, its buff effects and the character
// abilities that act on driving and contacts.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/actors/BuffManager.h"
#include "game/core/GlobalDefines.h"
#include "game/core/StateMachines.h"
#include "game/data/tables/TablePlayer.h"
#include "game/play/PlayEvents.h"

namespace game {

class PlayManager;

class Player : public StateMachines {
    HORDE_STATES(Player, NONE, IDLE, MOVE, TAKE_DAMAGE, DIE, ESCAPE)

  public:
    using GD = GlobalDefines;

    struct AnimationClips {
        std::string idle, walk, damage, die, setfree, flying;
    };
    using AnimationStates = AnimationClips;
    struct EffectOnBuff {
        GD::EffectInformation invincibility, magnetic, electronic;
    };
    struct SoundOnState {
        std::string damage;
    };

    // The cached player, else the first in the scene; none when there is none.
    static Player* Instance();

    engine::Ref<engine::ui::VirtualJoystick> moveJoystick;
    TablePlayer::Data _tbplayer;
    std::vector<engine::Ref<engine::GameObject>> playerOutfit;
    std::vector<engine::Ref<engine::GameObject>> lights;
    bool _pause = false;
    bool _movable = false;
    bool _stopAction = false;
    bool _isDie = false;
    bool IncreaseHp = false;
    bool DecreaseHp = false;
    BuffManager _buffManager;
    float invincibilitytime = 0.f;
    std::vector<engine::Ref<engine::Animation>> animations;
    int probability = 20;
    float increaseHpCycle = 60.f;
    float _updateTime = 0.f;
    float rotationSpeed = GD::PLAYER_ROTATION_SPEED;
    float moveSpeed = GD::PLAYER_MOVE_SPEED;
    float fevermoveSpeed = GD::PLAYER_MOVE_SPEED;
    int playerCurrHp = GD::PLAYER_HP;
    bool feverModeActive = false;
    AnimationClips aniClips;
    AnimationStates aniStates;
    engine::Vector3 buffActPosition{0.f};
    EffectOnBuff fxOnBuff;
    engine::Ref<engine::ParticleSystem> _fxBuffInvincibility;
    engine::Ref<engine::ParticleSystem> _fxBuffMagnetic;
    engine::Ref<engine::ParticleSystem> _fxBuffElectronic;
    SoundOnState sfxOnState;
    std::vector<std::string> sfxOnAnimation;
    engine::Ref<engine::Animator> animator;
    static constexpr float handleRotValue = 2.0f;
    engine::Ref<engine::GameObject> playerTrail;
    engine::Ref<engine::GameObject> playerSmokeLit;
    engine::Ref<engine::GameObject> footDust;

    void Init(const TablePlayer::Data& row) { _tbplayer = row; }
    const std::string& GetPlayerStoreID() const { return _tbplayer.storeID; }
    int GetPlayerHp() const { return playerCurrHp; }
    void SetCurrHp(int value);
    engine::Vector3 GetPosition() const;

    bool IsUpdatable() const;
    bool SetState(STATE state, bool force);
    void StopAction(bool stop) { _stopAction = stop; }
    void OnChangeStopAction(bool stop) { _stopAction = stop; }
    void OnChangePlayState(PlayState playState);
    void PlayerDirection();
    void StartOperation();
    void FinishOperation();
    void TakeBuff(const GD::BuffDelivery& delivery);
    void OnBuffEvent(Buff::TYPE type, BuffManager::EVENT_TYPE event);
    // Thrown by an explosion or a dash zombie: the hit is taken on the next frame.
    void AddForce();
    void EarnPlayerLife();
    // The joystick's direction while a drag holds it past the dead zone; none otherwise (a
    // drag or key straight down is a direction like any other).
    std::optional<engine::Vector3> GetJoystickDirection() const;
    bool PlayFx(engine::ParticleSystem* particle);
    bool StopFx(engine::ParticleSystem* particle);
    void PlaySfx(const std::string& name);
    void SetAnimation(std::string_view name, bool value);
    void PlayerMoveEffect(bool on);
    void PlayerFeverMoveEffect(bool on);
    void TurnOffLights(bool /*off*/) {}
    void CharacterIsabellaAbility();
    void CharacterChoAbility();
    engine::Routine LoadStuffs();
    engine::Routine LoadEffects();
    engine::Routine LoadSounds();
    // Ends the invincibility effect (the play manager's invincibility ran out).
    void StopInvincibilityEffect() { StopFx(_fxBuffInvincibility.get()); }

    // The contact rules (bound in IDLE and MOVE).
    void CommonState_OnTriggerEnter(engine::Collider& other);
    void CommonState_OnCollisionEnter(const engine::Collision& collision);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAwake() override;

  private:
    engine::Routine IDLE_EnterState();
    void IDLE_OnTriggerEnter(engine::Collider& other) { CommonState_OnTriggerEnter(other); }
    void IDLE_OnCollisionEnter(const engine::Collision& c) { CommonState_OnCollisionEnter(c); }
    engine::Routine MOVE_EnterState();
    void MOVE_Update();
    void MOVE_LateUpdate();
    void MOVE_OnTriggerEnter(engine::Collider& other) { CommonState_OnTriggerEnter(other); }
    void MOVE_OnCollisionEnter(const engine::Collision& c) { CommonState_OnCollisionEnter(c); }
    engine::Routine TAKE_DAMAGE_EnterState();
    void TAKE_DAMAGE_Update();
    engine::Routine DIE_EnterState();
    engine::Routine ESCAPE_EnterState();
    void ESCAPE_Update() { UpdateCommonState(); }

    void UpdateCommonState();
    // Paused, or not movable (which parks the player in IDLE): no driving this frame.
    bool HeldBack();
    void DriveOneHanded(PlayManager& pm);
    void DriveTwoHanded(PlayManager& pm);
    bool FeverButtonUnderJoystick(bool straightDown);
    void TraceDriving(float dt);
    void FaceStartPoint();
    // The hurt step of several contact rules: invincibility effect, 2 s of invincibility, hurt.
    void HurtStep();
    // Eva's and Sarah's dodge: true when the draw dodges the hit.
    bool Dodged(GD::CHARACTER character, const char* log);
    void TouchItem(engine::GameObject& item);
    void MeetZombie(engine::GameObject& zombie);
    void MeetDashZombie(engine::GameObject& zombie);
    void MeetHuman(engine::GameObject& human);
    bool MeetBoss(engine::GameObject& boss);
    void ReachExit();
    void TakeBuffEffect(const GD::EffectInformation& info, engine::Ref<engine::ParticleSystem>& slot);

    static inline engine::Ref<Player> _instance;
    engine::EventHandle playStateHandle_ = 0;
    engine::EventHandle stopActionHandle_ = 0;
    std::vector<engine::RaycastHit> hits_;
    float traceTimer_ = 0.f;
    int lastTurn_ = 0;
};

}  // namespace game
