#pragma once
// A lobbed shot with a drawn arc and a target marker. Nothing in the game launches its flight:
// a started arc shot waits in READY until it is finished.

#include <string>

#include "engine/core/GameObject.h"
#include "game/actors/projectile/Projectile.h"

namespace game {

class ProjectileArc : public Projectile {
    HORDE_STATES(ProjectileArc, NONE, STOP, READY, MOVE, HIT, DIE)

  public:
    enum class HIT_TYPE { None = 0, Collider = 1, Ground = 2 };
    struct FxOnState {
        GD::EffectInformation hit;
    };
    struct SfxOnState {
        std::string hit;
    };
    FxOnState fxOnState;
    SfxOnState sfxOnState;
    float maxHeight = 10.f;
    int lineRenderCount = 10;
    std::string targetPosUIName;
    HIT_TYPE hitType = HIT_TYPE::None;
    // The drawn arc (the child named "Line"), hidden until a flight would show it.
    engine::Ref<engine::GameObject> lineRenderer;

    std::string_view KindName() const override { return "arc"; }
    engine::Routine LoadEffects() override;
    void OnChangePlayState(PlayState playState) override;
    void FinishOperation() override;
    bool SetState(STATE state, bool force);

  protected:
    void OnAwake() override;
    void EnterFirstState() override { SetState(STATE::READY, false); }
    void EnterStop() override { SetState(STATE::STOP, true); }
};

}  // namespace game
