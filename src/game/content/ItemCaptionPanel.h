#pragma once
// The item caption on the play canvas: one line under the minimap.

namespace engine {
class Transform;
}

namespace game {
class ItemCaption;
}

namespace game::content {

ItemCaption* BuildItemCaption(engine::Transform* canvas);

}  // namespace game::content
