#pragma once
// The content of the two scenes.

namespace engine {
class Scene;
}

namespace game {

void BuildInitializeScene(engine::Scene& scene);
void BuildPlayScene(engine::Scene& scene);

}  // namespace game
