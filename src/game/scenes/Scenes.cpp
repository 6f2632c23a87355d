#include "game/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void RegisterScenes() {
    // The start-up scene; its content arrives with the scene flow.
    engine::SceneManager::Register("Initialize", [](engine::Scene&) {});
}

}  // namespace game
