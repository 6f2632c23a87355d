/*
 * Runs the game inside a test process and lets the test advance it frame by frame. Starting builds
 * an application, adds the modules, prepares the saved data and loads the first scene; stopping
 * destroys it and clears the state that would otherwise leak into the next run. Trace lines arrive
 * through a static listener and pile up in the harness, where tests search them for events. Time
 * is counted in frames, 60 to the second, so waits do not depend on the machine's speed.
 */
#include "scenarios/GameHarness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "game/app/GameSetup.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/play/PlayManager.h"
#include "support/SceneRender.h"

namespace test {

namespace {
// What a new process starts from: no store open, no documents read, no shared state.
void ForgetRun() {
    engine::PreferenceStore::CloseCurrent();
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
}
}  // namespace

GameHarness::GameHarness(unsigned seed, Boot boot, Screen screen) : seed_(seed), screen_(screen) {
    // The order matters: old state goes first, and the data folder and the listener are in place
    // before Start(), so the run uses the temporary folder and its earliest trace lines are kept.
    ForgetRun();
    engine::Paths::SetDataDirOverride(dir_.path());
    engine::Trace::SetEnabled(true);
    engine::Trace::SetListener(&GameHarness::OnTrace, this);
    if (boot == Boot::Now) {
        Start();
    }
}

// Delegates with Boot::Later because Start() reads launch_, which is set only in this body.
GameHarness::GameHarness(unsigned seed, const Launch& launch, Screen screen)
    : GameHarness(seed, Boot::Later, screen) {
    launch_ = launch;
    Start();
}

GameHarness::~GameHarness() {
    // Stopped while the override and the listener still stand, so the last save lands in the
    // temporary folder.
    Stop();
    engine::Trace::SetListener(nullptr, nullptr);
    engine::Trace::SetEnabled(false);
    engine::Paths::ClearDataDirOverride();
}

void GameHarness::Start() {
    // Seeded at every start, so a restarted run begins from the same random state.
    engine::Random::InitState(seed_);
    renderer_ = nullptr;
    if (screen_ == Screen::Offscreen) {
        auto window = OpenTestWindow(540, 960);
        if (!window) {
            app_ = std::make_unique<engine::Application>();
        } else {
            // Taken before the move; the backend itself stays where it is, now owned by the
            // application.
            engine::WindowedBackend& w = *window;
            app_ = std::make_unique<engine::Application>(std::move(window));
            renderer_ = &app_->AddModule<engine::Renderer>(w);
            renderer_->SetKeepLastFrame(true);
        }
    } else {
        app_ = std::make_unique<engine::Application>();
    }
    // A headless run: the launcher's modules without a window, silent.
    game::AddRunModules(*app_, engine::AudioOutput::Silent);
    game::PrepareRun();
    if (launch_.mode != game::GlobalDefines::PLAY_MODE::NORMAL) {
        game::GlobalData::playMode = launch_.mode;
        game::PlayManager::SetLaunchPlay(launch_.mode, launch_.level);
    }
    if (launch_.autoplay) {
        app_->AddModule<game::AutoPlayer>(game::AutoPlayOptions{0});
    }
    app_->LoadFirstScene("Initialize");
}

bool GameHarness::ReadFrame(engine::PixelImage& out) {
    return renderer_ && renderer_->ReadLastFrame(out);
}

void GameHarness::Stop() {
    // The application owns the renderer, so the pointer is dropped before it would dangle.
    renderer_ = nullptr;
    app_.reset();  // shuts the modules down: the store's last changes reach the disk
    ForgetRun();
}

void GameHarness::Restart() {
    // The trace is not cleared, so counts after a restart include the lines of the run before.
    Stop();
    Start();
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
    // 0.5 s gives 30 frames. The condition is also tested after the last one, so success on the
    // final step counts.
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        app_->Step();
    }
    return done();
}

bool GameHarness::InPlayState(game::PlayManager::STATE s) {
    game::PlayManager* pm = game::PlayManager::Instance();
    return pm && pm->HasCurrentState() && pm->CurrentState() == s;
}

void GameHarness::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

}  // namespace test
