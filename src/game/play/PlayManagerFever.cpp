// The play manager's side of fever mode: the flags the rest of the game reads, and the switch
// of the player into and out of its fever speed.
#include "engine/core/Trace.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/play/FeverGuage.h"
#include "game/play/PlayManager.h"

namespace game {

void PlayManager::FeverModeState(bool active) {
    if (active) {
        _hasFeverSkill = false;
    }
    StartRoutine(SetFeverMode(active));
}

engine::Routine PlayManager::SetFeverMode(bool active) {
    if (IsEndGame()) {
        co_return;
    }
    _isFeverMode = active;
    FeverGuage* gauge = FeverGuage::Instance();
    if (active) {
        engine::Trace::Line("fever start speed={:g}", gauge ? gauge->GetFeverMoveSpeed() : 0.f);
    } else {
        engine::Trace::Line("fever end");
    }
    // Re-entering its moving state picks up the fever (or normal) speed and look.
    PlayerFacts::ChangePlayerOutfit(active);
    if (!gauge) {
        co_return;
    }
    if (active) {
        gauge->SetFeverTimeGuage();
    } else {
        gauge->StartOperation();
        co_await engine::NextFrame{};
    }
}

}  // namespace game
