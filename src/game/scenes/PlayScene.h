#pragma once
// Starts the play manager's loading in every load of the play scene; the one way to reload it.

#include <string>

#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/core/Singleton.h"

namespace game {

class PlayScene : public Singleton<PlayScene> {
  public:
    std::string faderPrefab;

    static PlayScene* InstanceOrNull();
    void LoadNextScene(GlobalDefines::SCENE nextScene);

    void Start() override;

  private:
    engine::Routine Run();
    static inline engine::Ref<PlayScene> cache_;
};

}  // namespace game
