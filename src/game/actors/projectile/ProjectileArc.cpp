/*
 * Keeps an arc shot's states and its line object in step with the pool and the play state. Waking
 * hides the line and forces NONE, a launch enters READY, and finishing hides the line again before
 * the base class stops and deactivates the shot.
 */
#include "game/actors/projectile/ProjectileArc.h"

#include "engine/core/Transform.h"
#include "game/actors/effects/EffectManager.h"
#include "game/play/PlayEvents.h"
#include "game/ui/play/PlayHud.h"

namespace game {

void ProjectileArc::OnAwake() {
    Projectile::OnAwake();
    if (engine::Transform* line = transform().Find("Line")) {
        lineRenderer = &line->gameObject();
        line->gameObject().SetActive(false);
    }
    SetState(STATE::NONE, true);
}

bool ProjectileArc::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

engine::Routine ProjectileArc::LoadEffects() {
    // Both names are optional; an empty one skips its load.
    if (!fxOnState.hit.name.empty()) {
        co_await EffectManager::Instance()->LoadEffect(fxOnState.hit.name);
    }
    if (!targetPosUIName.empty()) {
        co_await hud::LoadUIObject(0, std::string(GD::ASSETBUNDLE_UI_PLAY), targetPosUIName);
    }
}

void ProjectileArc::OnChangePlayState(PlayState playState) {
    using S = PlayState;
    if (playState == S::GAME_OVER || playState == S::CONTINUE_MENU || playState == S::FINISH_MENU) {
        // Routines are stopped first so that none still waiting can change the state after STOP,
        // which is forced to get through even while the shot is paused.
        StopAllRoutines();
        SetState(STATE::STOP, true);
    }
}

void ProjectileArc::FinishOperation() {
    if (engine::GameObject* line = lineRenderer.get()) {
        line->SetActive(false);
    }
    Projectile::FinishOperation();
}

}  // namespace game
