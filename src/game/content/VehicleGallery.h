#pragma once
// The scene "vehicles": the ten characters' vehicles side by side on a patch of ground, for
// looking at them (by eye, or with --scene vehicles --screenshot FILE).

namespace game::content {

void RegisterVehicleGallery();

}  // namespace game::content
