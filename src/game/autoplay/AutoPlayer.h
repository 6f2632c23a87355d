#pragma once
// The built-in driver that plays the game by itself (tests, soak runs, demos): it presses the
// start button in the lobby, steers the vehicle during a play, accepts or declines a continue,
// picks the next stage, a retry or the lobby at the finish menu, and quits after a number of
// plays.

#include <cstdint>

#include "engine/app/Module.h"
#include "game/autoplay/AutoLobby.h"
#include "game/autoplay/AutoSettings.h"
#include "game/autoplay/AutoSteering.h"

namespace game {

struct AutoPlayOptions {
    int plays = 1;                // finished plays before the run ends (0: never)
    bool acceptContinue = false;  // take the continue offer instead of declining it
    bool goToLobby = false;       // at the finish menu go home instead of retry / next stage
};

class AutoPlayer : public engine::Module {
  public:
    explicit AutoPlayer(AutoPlayOptions options) : options_(options) {}

    void OnAfterLateUpdate() override;

    int finishedPlays() const { return finishedPlays_; }
    int continuesTaken() const { return continuesTaken_; }

  private:
    void InLobby();
    void InContinueMenu();
    void InFinishMenu();
    bool Waited(double seconds);

    AutoPlayOptions options_;
    AutoSteering steering_;
    AutoLobby lobby_;
    AutoSettings settings_;
    double lastPress_ = -1.0;
    int lastState_ = -1;
    double stateSince_ = 0.0;
    bool acted_ = false;
    int finishedPlays_ = 0;
    int continuesTaken_ = 0;
};

}  // namespace game
