#pragma once
// The built-in driver's way through the lobby: it claims an open daily reward and closes the
// panel, then starts the next play. Going through the lobby (--autoplay-lobby) it takes the
// modes in turn, the four side modes through the mode select and then the main mode from the
// start button.

#include "game/core/GlobalDefines.h"

namespace game {

class AutoLobby {
  public:
    // One step (at most one press); false while the lobby is not ready for one.
    bool Step(bool throughModeSelect, int finishedPlays);

    // The mode the driver picks for the play after `finishedPlays` plays.
    static GlobalDefines::PLAY_MODE ModeFor(int finishedPlays);

  private:
    bool DailyReward();
    bool ModeSelect(GlobalDefines::PLAY_MODE mode);
};

}  // namespace game
