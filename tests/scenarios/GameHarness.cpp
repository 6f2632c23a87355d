#include "scenarios/GameHarness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/ui/UIModule.h"
#include "game/core/GameSetup.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"

namespace test {

GameHarness::GameHarness(unsigned seed) {
    engine::PreferenceStore::CloseCurrent();
    engine::Paths::SetDataDirOverride(dir_.path());
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
    engine::Random::InitState(seed);
    engine::Trace::SetEnabled(true);
    engine::Trace::SetListener(&GameHarness::OnTrace, this);
    app_ = std::make_unique<engine::Application>();
    // The modules of a headless game, in the launcher's order.
    app_->AddModule<engine::InputModule>();
    app_->AddModule<engine::ui::UIModule>();
    engine::PhysicsWorld::AddTo(*app_);
    app_->AddModule<engine::AudioModule>(engine::AudioOutput::Silent);
    app_->AddModule<engine::PreferenceStoreModule>();
    game::SetUpGame();
    app_->LoadFirstScene("Initialize");
}

GameHarness::~GameHarness() {
    app_.reset();
    engine::Trace::SetListener(nullptr, nullptr);
    engine::Trace::SetEnabled(false);
    engine::PreferenceStore::CloseCurrent();
    engine::Paths::ClearDataDirOverride();
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
}

bool InPlayState(game::PlayManager::STATE s) {
    game::PlayManager* pm = game::PlayManager::Instance();
    return pm && pm->HasCurrentState() && pm->CurrentState() == s;
}

void GameHarness::OnTrace(const std::string& line, void* self) {
    static_cast<GameHarness*>(self)->trace_.push_back(line);
}

int GameHarness::Count(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : trace_) {
        n += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

bool GameHarness::RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        app_->Step();
    }
    return done();
}

void GameHarness::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

}  // namespace test
