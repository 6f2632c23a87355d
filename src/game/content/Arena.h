#pragma once
// The arena floor of the play scene: nine tiles under a BaseObj, one tagged "MAINBASE".

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace game::content {

// Keeps a tile's decorations on the tile when the floor is laid out anew.
class TileDecor : public engine::Component {
  public:
    engine::Ref<engine::Transform> tile;
    void LateUpdate() override;
};

inline constexpr float kTileSize = 64.f;

// Builds "BaseObj" with its nine tiles, each with its own ground pattern and props.
engine::GameObject* BuildArena();

}  // namespace game::content
