/*
 * Passes questions and orders from the rest of the game to the play manager, so that callers need
 * not include its class. Questions go through Ask, which supplies a fixed answer when there is no
 * manager; orders test for the manager themselves and are dropped without one.
 */
#include "game/play/PlayFacts.h"

#include "game/play/PlayManager.h"

namespace game {
namespace {

// The play manager's answer to `question`, or `quiet` while the scene has none.
template <class T, class Question>
T Ask(Question question, T quiet) {
    // T comes from quiet alone, and the result of question is converted to it. The manager is
    // looked up on each call, so no pointer outlives a scene.
    PlayManager* pm = PlayManager::Instance();
    return pm ? question(*pm) : quiet;
}

}  // namespace

bool PlayFacts::IsPlayState() {
    return Ask([](PlayManager& pm) { return pm.IsPlayState(); }, false);
}

bool PlayFacts::IsReadyState() {
    return Ask([](PlayManager& pm) { return pm.IsReadyState(); }, false);
}

bool PlayFacts::IsEndGame() {
    return Ask([](PlayManager& pm) { return pm.IsEndGame(); }, false);
}

bool PlayFacts::IsPaused() {
    return Ask([](PlayManager& pm) { return pm._pause; }, false);
}

bool PlayFacts::IsBossMode() {
    return Ask([](PlayManager& pm) { return pm.IsBossMode(); }, false);
}

bool PlayFacts::IsModeClear() {
    return Ask([](PlayManager& pm) { return pm.IsModeClear(); }, false);
}

int PlayFacts::CurrentLevel() {
    return Ask([](PlayManager& pm) { return pm.currentlevel; }, 0);
}

int PlayFacts::LeftGoalCount() {
    return Ask([](PlayManager& pm) { return pm.GetLeftGoalCount(); }, 0);
}

bool PlayFacts::IsHumanLoaded() {
    return Ask([](PlayManager& pm) { return pm.isHumanloaded; }, false);
}

GlobalDefines::TOUCH_MODE PlayFacts::TouchMode() {
    return Ask([](PlayManager& pm) { return pm.touchMode(); }, GlobalDefines::TOUCH_MODE::NONE);
}

void PlayFacts::SetTouchPosition(const engine::Vector3& direction) {
    if (PlayManager* pm = PlayManager::Instance()) {
        // In DUAL mode PLAY_Update clears touchpos on each run, so a direction set here lasts only
        // until then.
        pm->touchpos = direction;
    }
}

void PlayFacts::Pause(bool pause) {
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->Pause(pause);
    }
}

void PlayFacts::SelectPlayer() {
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SelectPlayer();
    }
}

}  // namespace game
