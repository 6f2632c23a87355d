#pragma once
// The play manager's states and the three events the actors and panels listen to, without its
// class: `PlayManager::STATE` is `PlayState`, and `PlayManager::OnChangePlayState` (and the two
// others) are these events.

#include "engine/core/Event.h"

namespace game {

enum class PlayState : int {
    NONE,
    LOADING,
    INITALIZE_DATA,
    READY,
    PLAY,
    GAME_OVER,
    CONTINUE_MENU,
    FINISH_MENU,
};

struct PlayEvents {
    // Raised at the start of each state's entry routine.
    static inline engine::Event<PlayState> OnChangePlayState;
    // Actors must freeze (true) or may go on (false).
    static inline engine::Event<bool> OnChangeStopAction;
    // The platform's back key, in READY, PLAY, CONTINUE_MENU and FINISH_MENU.
    static inline engine::Event<> OnAndroidEscape;
};

}  // namespace game
