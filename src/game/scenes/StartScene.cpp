/*
 * Shows the start-up scene for a set time and then loads the next one, fading when a fader exists.
 */
#include "game/scenes/StartScene.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/core/EnumNames.h"
#include "game/core/Fader.h"

namespace game {

void EnsureFader(const std::string& faderPrefab) {
    // Both scenes call this, so an existing fader is kept and an empty name means none is wanted.
    if (Fader::Instance() || faderPrefab.empty()) {
        return;
    }
    engine::Resources::Instantiate(faderPrefab);
}

void StartScene::Start() {
    StartRoutine(Run(), "StartScene");
}

engine::Routine StartScene::Run() {
    EnsureFader(faderPrefab);
    co_await engine::Seconds{waitDuration};
    // Read after the wait, so a nextScene changed in the meantime still counts.
    const std::string name(EnumName(nextScene));
    if (Fader* fader = Fader::Instance()) {
        fader->LoadScene(name);
    } else {
        engine::Log::Info("StartScene::LoadNextScene() - 씬 이동");
        engine::SceneManager::LoadScene(name);
    }
}

}  // namespace game
