#pragma once
// A pick-up item on the field. It appears, waits on the ground (or flies to the player while
// the magnet runs), is picked up when the player touches it, plays its pick-up effect and dies,
// which asks the item manager to top the field up again. The seven kinds differ only in the
// hooks below.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/core/StateMachines.h"
#include "game/play/PlayEvents.h"

namespace game {

struct EffectOnState {
    engine::Ref<engine::ParticleSystem> appear;
    engine::Ref<engine::ParticleSystem> pickUp;
    engine::Ref<engine::ParticleSystem> idle;
};

struct SoundOnState {
    std::string getcoin;
};

class DropItem : public StateMachines {
    HORDE_STATES(DropItem, NONE, APPEAR, ATTRACT, PICKUP, DIE)

  public:
    static constexpr float kAttractSpeed = 10.f;
    // Seconds between two looks for the ground under a resting item.
    static constexpr float kGroundCheckInterval = 0.25f;

    int ID() const { return _id; }
    bool _stopAction = false;
    bool _isDie = false;
    engine::Ref<engine::GameObject> ObjectImg;
    engine::RecycledVector<engine::Ref<engine::Transform>> childrenObjs;
    int cost = 1;
    float attractSpeed = kAttractSpeed;
    EffectOnState fxOnState;
    SoundOnState sfxOnState;

    // The kind's name in trace lines ("GOLD", "BOMB", ...).
    virtual const char* KindName() const = 0;

    virtual bool IsUpdatable() const;
    virtual bool SetState(STATE state, bool force);
    virtual void StartOperation(const engine::Vector3& pos);
    virtual void FinishOperation();
    virtual engine::Routine LoadEffects();
    virtual void Init(int cost, int id);
    void PlayFx(engine::ParticleSystem* fx);
    void PlaySfx(const std::string& sfxName);
    // The player touched it.
    void Pickup();

    engine::Routine APPEAR_EnterState();
    void APPEAR_Update();
    void ATTRACT_Update();
    engine::Routine PICKUP_EnterState();
    void PICKUP_Update();
    engine::Routine DIE_EnterState();

    void OnEnable() override;
    void OnDisable() override;

    // Where an attracted item moves this frame: from `item` toward `player`, both taken as
    // vectors from the origin, turned by the fraction t of the angle between them and scaled
    // linearly in length.
    static engine::Vector3 AttractStep(const engine::Vector3& item, const engine::Vector3& player, float t);

  protected:
    void OnAwake() override;
    // What the kind does on pick-up, before its effect plays.
    virtual void PickUpStep() {}
    // The sound the kind plays on pick-up.
    virtual std::string PickUpSound() const;
    // Gold and the bomb switch their pick-up effect's object on before playing it.
    virtual bool ActivatesPickUpEffect() const { return false; }
    // The bomb and the cloak load their sounds as they appear.
    virtual bool LoadsSoundsOnAppear() const { return false; }
    // After the pick-up effect has started (the bomb's blast).
    virtual void AfterPickUpEffect() {}
    // The magnet, the shock and the cloak switch their timer on when it is off.
    virtual void SwitchTimerOn() {}
    void ClearEffects();
    engine::Routine LoadSounds();
    engine::Routine CreateAgain();

  private:
    void OnChangePlayState(PlayState playState);
    bool GroundBelow() const;
    int _id = 0;
    float groundCheckIn_ = 0.f;
    engine::EventHandle playStateHandle_ = 0;
    engine::EventHandle stopActionHandle_ = 0;
};

}  // namespace game
