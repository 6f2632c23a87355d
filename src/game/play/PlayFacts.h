#pragma once
// What the actors and the panels ask of, and tell, the play manager without its class: the
// play's state, mode and level, the touch mode, the goals left. Each answer is the quiet one
// (false, 0, no touch mode) and each order does nothing while the scene has no play manager.
// Listening to the play's states (PlayManager::STATE, OnChangePlayState, OnChangeStopAction,
// OnAndroidEscape) still takes PlayManager.h.

#include "engine/core/Math.h"
#include "game/core/GlobalDefines.h"

namespace game {

struct PlayFacts {
    // The play manager's state: in a play, in the lobby (READY), ended (game over or after).
    static bool IsPlayState();
    static bool IsReadyState();
    static bool IsEndGame();
    static bool IsPaused();

    static bool IsBossMode();
    static bool IsModeClear();
    // The stage level being played (0 before a play's set-up).
    static int CurrentLevel();
    // The goals the play still needs (0 when none or not known).
    static int LeftGoalCount();
    // A human is on the field, waiting.
    static bool IsHumanLoaded();

    // The play's touch mode (NONE without a play manager); the two-handed mode's direction.
    static GlobalDefines::TOUCH_MODE TouchMode();
    static void SetTouchPosition(const engine::Vector3& direction);

    // The lobby chose another character: the play manager takes the loaded player.
    static void SelectPlayer();
    // A panel over the play holds it (true) and lets it go on (false).
    static void Pause(bool pause);
};

}  // namespace game
