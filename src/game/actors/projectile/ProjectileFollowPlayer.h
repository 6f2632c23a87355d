#pragma once
// A homing shot: bends toward the player every frame and is gone 5 seconds after launch, or
// at its first physical contact unless it pierces.

#include "game/actors/projectile/Projectile.h"

namespace game {

class ProjectileFollowPlayer : public Projectile {
    HORDE_STATES(ProjectileFollowPlayer, NONE, STOP, MOVE, HIT, DIE)

  public:
    static constexpr float kLifetime = 5.f;

    std::string_view KindName() const override { return "homing"; }
    void OnChangePlayState(PlayState playState) override;
    bool SetState(STATE state, bool force);

  protected:
    void OnAwake() override;
    void EnterFirstState() override { SetState(STATE::MOVE, false); }
    void EnterStop() override { SetState(STATE::STOP, true); }

  private:
    engine::Routine MOVE_EnterState();
    void MOVE_Update();
    void MOVE_OnCollisionEnter(const engine::Collision& collision);
    engine::Routine HIT_EnterState();
    engine::Routine DIE_EnterState();

    engine::Ref<engine::Transform> player_;
};

}  // namespace game
