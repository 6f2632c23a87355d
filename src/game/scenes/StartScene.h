#pragma once
// The start-up scene: waits briefly, then moves on to the play scene through the fader.

#include <string>

#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/core/Singleton.h"

namespace game {

// Creates the fader from its template when none exists yet.
void EnsureFader(const std::string& faderPrefab);

class StartScene : public Singleton<StartScene> {
  public:
    std::string faderPrefab;
    float waitDuration = 2.0f;
    GlobalDefines::SCENE nextScene = GlobalDefines::SCENE::Play;

    void Start() override;

  private:
    engine::Routine Run();
};

}  // namespace game
