#pragma once
// A bouncing shot: flies along its forward axis while the physics engine turns it off what it
// meets; it ends at its first contact unless it pierces, or when it leaves its range.

#include "game/actors/projectile/Projectile.h"

namespace game {

class ProjectileReflection : public Projectile {
    HORDE_STATES(ProjectileReflection, NONE, STOP, MOVE, HIT, DIE)

  public:
    // The range a shot keeps whatever a launcher hands it (template value); 0 or less: none.
    float ownRange = 0.f;

    std::string_view KindName() const override { return "bouncing"; }
    void StartOperation(GD::OBJECT_TYPE owner, const engine::Vector3& position,
                        const engine::Quaternion& rotation, const GD::ProjectileDelivery& delivery) override;
    void OnChangePlayState(PlayState playState) override;
    bool SetState(STATE state, bool force);

  protected:
    void OnAwake() override;
    void EnterFirstState() override { SetState(STATE::MOVE, false); }
    void EnterStop() override { SetState(STATE::STOP, true); }

  private:
    void MOVE_Update();
    void MOVE_OnCollisionEnter(const engine::Collision& collision);
    engine::Routine HIT_EnterState();
    engine::Routine DIE_EnterState();
};

}  // namespace game
