#pragma once
// The stage of the look-at scenes: sun, grass, a stretch of road and the play camera's pose.

namespace engine {
class Scene;
}

namespace game::content {

void BuildGalleryStage(engine::Scene& scene);

}  // namespace game::content
