#pragma once
// What the cameras and the endless floor ask of the play, without the play manager's or the
// player manager's classes: the room above defines these (play/CameraSubject.cpp).

#include "engine/core/Transform.h"

namespace game::camera_subject {

// The current player's transform; none while no player is chosen.
engine::Transform* PlayerTransform();
// A play is in its play state (not ready, not ended), and whether it has ended or is paused.
// All false while no play manager is in the scene.
bool IsPlaying();
bool IsEndGame();
bool IsPaused();

}  // namespace game::camera_subject
