// The play's answers to the cameras (camera/CameraSubject.h).
#include "game/camera/CameraSubject.h"

#include "game/actors/player/PlayerFacts.h"
#include "game/play/PlayFacts.h"

namespace game::camera_subject {

// Asked anew on each call and not cached here, so a change of player shows at the next call.
engine::Transform* PlayerTransform() {
    return PlayerFacts::CurrentPlayerTransform();
}

// Like the two answers below, this is false while the scene has no play manager.
bool IsPlaying() {
    return PlayFacts::IsPlayState();
}

bool IsEndGame() {
    return PlayFacts::IsEndGame();
}

bool IsPaused() {
    return PlayFacts::IsPaused();
}

}  // namespace game::camera_subject
