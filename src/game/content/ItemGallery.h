#pragma once
// The look-at scene "items": the seven pick-up items on the road, from the play camera's height.

namespace game::content {

void RegisterItemGallery();

}  // namespace game::content
