#include "game/actors/rescue/ZombiePointer.h"
#include "game/play/PlayManager.h"

#include "engine/core/Trace.h"

namespace game {

std::string_view PointerKindName(PointerType type) {
    switch (type) {
        case PointerType::HUMAN:
            return "human";
        case PointerType::ENEMYBOSS:
            return "boss";
        case PointerType::EXIT:
            return "exit";
        default:
            return "none";
    }
}

void ZombiePointer::StartOperation() {
    if (!IsShown() && SetState(STATE::SHOW_DIRECTION, false)) {
        engine::Trace::Line("pointer {} shown", PointerKindName(_pointerType));
    }
    _stopAction = false;
    _isDie = false;
}

void ZombiePointer::FinishOperation() {
    if (!_isDie) {
        SetImagesEnabled(false);
    }
}

bool ZombiePointer::IsUpdatable() const {
    PlayManager* pm = PlayManager::Instance();
    if (pm && pm->IsEndGame()) {
        return false;
    }
    return !_stopAction && !_isDie;
}

bool ZombiePointer::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

void ZombiePointer::SetImagesEnabled(bool on) {
    for (const auto& image : pointerimg) {
        if (image && image->enabled() != on) {
            image->SetEnabled(on);
        }
    }
}

void ZombiePointer::OnEnable() {
    playStateSub_ =
        PlayManager::OnChangePlayState.Subscribe([this](PlayManager::STATE s) { OnChangePlayState(s); });
    stopActionSub_ = PlayManager::OnChangeStopAction.Subscribe([this](bool stop) { _stopAction = stop; });
}

void ZombiePointer::OnDisable() {
    PlayManager::OnChangePlayState.Unsubscribe(playStateSub_);
    PlayManager::OnChangeStopAction.Unsubscribe(stopActionSub_);
}

void ZombiePointer::OnChangePlayState(PlayManager::STATE state) {
    const bool over = state == PlayManager::STATE::GAME_OVER || state == PlayManager::STATE::CONTINUE_MENU ||
                      state == PlayManager::STATE::FINISH_MENU;
    if (over && !_isDie) {
        StopAllRoutines();
        SetState(STATE::NONE, true);
    }
}

}  // namespace game
