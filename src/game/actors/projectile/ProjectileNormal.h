#pragma once
// A straight shot: flies along its forward axis until it leaves its range or hits the other
// side; a piercing one flies on through what it hits.

#include "game/actors/projectile/Projectile.h"

namespace game {

class ProjectileNormal : public Projectile {
    HORDE_STATES(ProjectileNormal, NONE, STOP, MOVE, HIT, DIE)

  public:
    struct FxOnState {
        GD::EffectInformation hit;
    };
    FxOnState fxOnState;

    std::string_view KindName() const override { return "normal"; }
    engine::Routine LoadEffects() override;
    void OnChangePlayState(PlayState playState) override;
    bool SetState(STATE state, bool force);

  protected:
    void OnAwake() override;
    void EnterFirstState() override { SetState(STATE::MOVE, false); }
    void EnterStop() override { SetState(STATE::STOP, true); }

  private:
    void MOVE_Update();
    void MOVE_OnTriggerEnter(engine::Collider& other);
    engine::Routine HIT_EnterState();
    engine::Routine DIE_EnterState();
};

}  // namespace game
