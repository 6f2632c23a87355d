#pragma once
// A bomb set down on the ground: it goes off at once (its wait starts full), throws a player
// within 5 units (once, however many bombs go off together), and is gone 2 seconds later.

#include "engine/render/ParticleSystem.h"
#include "game/actors/projectile/Projectile.h"

namespace game {

class ProjectileTimeBomb : public Projectile {
    HORDE_STATES(ProjectileTimeBomb, NONE, STOP, READY, EXPLOSION, DIE)

  public:
    static constexpr float kBlastRadius = 5.f;
    static constexpr float kBlastForce = 200.f;
    static constexpr float kBlastUpwards = 100.f;
    static constexpr float kAfterBlast = 2.f;

    struct FxOnState {
        GD::EffectInformation explosion;
    };
    FxOnState fxOnState;
    engine::Ref<engine::ParticleSystem> particleExplosion;

    std::string_view KindName() const override { return "timebomb"; }
    engine::Routine LoadEffects() override;
    void OnChangePlayState(PlayState playState) override;
    bool SetState(STATE state, bool force);
    void PlayParticle(engine::ParticleSystem* particle);
    void StopParticle(engine::ParticleSystem* particle);

  protected:
    void OnAwake() override;
    void EnterFirstState() override { SetState(STATE::READY, false); }
    void EnterStop() override { SetState(STATE::STOP, true); }

  private:
    engine::Routine READY_EnterState();
    void READY_Update();
    engine::Routine EXPLOSION_EnterState();
    engine::Routine DIE_EnterState();
    void ThrowPlayersAround();
};

}  // namespace game
