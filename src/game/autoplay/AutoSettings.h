#pragma once
// The built-in driver's use of the settings: once in every play it pauses, as a player taking a
// break would, and resumes a moment later; at the first lobby of a run it opens the settings and
// closes them again. It changes no setting (the run's saved data stay as they were).

namespace game {

class AutoSettings {
  public:
    // A play's first frame: this play has not been paused yet.
    void NewPlay() { pausedThisPlay_ = false; }
    // In PLAY, every frame: true while the pause menu holds the play (the driver lets go).
    bool PauseStep(double secondsInPlay);
    // In the lobby: true when it pressed something this frame.
    bool LobbyStep();

  private:
    bool pausedThisPlay_ = false;
    bool lobbyVisited_ = false;
    double openedAt_ = 0.0;
};

}  // namespace game
