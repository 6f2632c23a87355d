/*
 * Keeps a pointer's shown or hidden state in step with the play. StartOperation asks SetState for
 * SHOW_DIRECTION, and SetState agrees only while IsUpdatable holds, unless the change is forced.
 * Play events feed the same fields: one sets _stopAction, the other forces the state to NONE when
 * a play ends. OnEnable takes both subscriptions and OnDisable gives them back.
 */
#include "game/actors/rescue/ZombiePointer.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayFacts.h"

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
    if (PlayFacts::IsEndGame()) {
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
        // Empty references are skipped, and an image already in the wanted state is not set again.
        if (image && image->enabled() != on) {
            image->SetEnabled(on);
        }
    }
}

void ZombiePointer::OnEnable() {
    playStateSub_ = PlayEvents::OnChangePlayState.Subscribe([this](PlayState s) { OnChangePlayState(s); });
    stopActionSub_ = PlayEvents::OnChangeStopAction.Subscribe([this](bool stop) { _stopAction = stop; });
}

void ZombiePointer::OnDisable() {
    PlayEvents::OnChangePlayState.Unsubscribe(playStateSub_);
    PlayEvents::OnChangeStopAction.Unsubscribe(stopActionSub_);
}

void ZombiePointer::OnChangePlayState(PlayState state) {
    const bool over =
        state == PlayState::GAME_OVER || state == PlayState::CONTINUE_MENU || state == PlayState::FINISH_MENU;
    // A dying pointer keeps its state and routines. The others are forced to NONE, since
    // IsUpdatable refuses a plain change once the game has ended.
    if (over && !_isDie) {
        StopAllRoutines();
        SetState(STATE::NONE, true);
    }
}

}  // namespace game
