/*
 * Brings the play scene up in a routine, which creates the fader and waits for the play manager to
 * load, and leads out of it through the fader, or directly when there is none.
 */
#include "game/scenes/PlayScene.h"

#include "engine/core/SceneManager.h"
#include "game/core/EnumNames.h"
#include "game/core/Fader.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/scenes/StartScene.h"

namespace game {

PlayScene* PlayScene::InstanceOrNull() {
    return FindCachedInstance(cache_);
}

void PlayScene::Start() {
    StartRoutine(Run(), "PlayScene");
}

engine::Routine PlayScene::Run() {
    EnsureFader(faderPrefab);
    if (PlayManager* pm = PlayManager::Instance()) {
        co_await pm->Load();
    }
    // Checked only after the load has been awaited, so the flag is read as loading left it.
    if (GlobalData::isFirstLoading) {
        UserDataManager::SetSkipHomeMenu(false);
    }
}

void PlayScene::LoadNextScene(GlobalDefines::SCENE nextScene) {
    // The enum value's name doubles as the scene name, so the two must stay the same.
    const std::string name(EnumName(nextScene));
    if (Fader* fader = Fader::Instance()) {
        fader->LoadScene(name);
    } else {
        engine::SceneManager::LoadScene(name);
    }
}

}  // namespace game
