// The play's answers to the cameras (camera/CameraSubject.h).
#include "game/camera/CameraSubject.h"

#include "game/actors/player/PlayerFacts.h"
#include "game/play/PlayManager.h"

namespace game::camera_subject {

engine::Transform* PlayerTransform() {
    return PlayerFacts::CurrentPlayerTransform();
}

bool IsPlaying() {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->IsPlayState();
}

bool IsEndGame() {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->IsEndGame();
}

bool IsPaused() {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->_pause;
}

}  // namespace game::camera_subject
