#pragma once
// The scene "rescue": the ten humans waiting with their help signs, two zombies beside them for
// comparison, a freed human thanking, and the exit, seen from the play camera's angle (by eye,
// or with --scene rescue --screenshot FILE).

namespace game::content {

void RegisterRescueGallery();

}  // namespace game::content
