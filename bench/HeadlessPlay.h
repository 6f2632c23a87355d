#pragma once
// The real game for a benchmark: headless, every module of a headless run in the launcher's
// order, a fresh data folder under /tmp, and a play of a mode and level started as the
// launcher does for --mode and --level; stepped until the count-down is over.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/ui/UIModule.h"
#include "game/app/GameSetup.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/play/PlayManager.h"

namespace bench {

class HeadlessPlay {
  public:
    HeadlessPlay(game::GlobalDefines::PLAY_MODE mode, int level, unsigned seed = 1234) {
        char pattern[] = "/tmp/horde-bench-XXXXXX";
        dir_ = mkdtemp(pattern) ? pattern : "/tmp";
        engine::PreferenceStore::CloseCurrent();
        engine::Paths::SetDataDirOverride(dir_);
        game::GlobalData::ResetForNewRun();
        game::saved::ResetForNewRun();
        engine::Random::InitState(seed);
        app_ = std::make_unique<engine::Application>();
        app_->AddModule<engine::InputModule>();
        app_->AddModule<engine::ui::UIModule>();
        engine::PhysicsWorld::AddTo(*app_);
        app_->AddModule<engine::AudioModule>(engine::AudioOutput::Silent);
        app_->AddModule<engine::PreferenceStoreModule>();
        game::SetUpGame();
        game::GlobalData::LoadAllData();
        game::GlobalData::playMode = mode;
        game::PlayManager::SetLaunchPlay(mode, level);
        app_->LoadFirstScene("Initialize");
        for (int i = 0; i < 60 * 20 && !game::GlobalData::isNowReadyToPlay; ++i) {
            app_->Step();
        }
    }
    ~HeadlessPlay() {
        app_.reset();
        engine::PreferenceStore::CloseCurrent();
        engine::Paths::ClearDataDirOverride();
        game::GlobalData::ResetForNewRun();
        game::saved::ResetForNewRun();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // The count-down ended and the play runs.
    bool started() const { return game::GlobalData::isNowReadyToPlay && game::PlayManager::Instance(); }
    void Step() { app_->Step(); }

  private:
    std::string dir_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace bench
