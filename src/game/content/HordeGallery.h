#pragma once
// The scene "horde": the ten zombie kinds and a dash biker on a patch of road, seen from the
// play camera's angle: walking, stunned and caught, for looking at them (by eye, or with
// --scene horde --screenshot FILE).

namespace game::content {

void RegisterHordeGallery();

}  // namespace game::content
