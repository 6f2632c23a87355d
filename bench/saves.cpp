// What saving costs the frame loop: a main-mode play of 120 s (7,200 headless frames, the player
// kept invincible so the play lasts), the real game with every module, saving to a data folder
// on the disk under /tmp (or HORDE_BENCH_DIR). Prints how many frames handed changes to the
// store, how long the save hook took on the main thread (per frame that saved: median, p99,
// worst, total), how many store files were written, the frames per second of the whole run, and
// how long a change handed to the writer takes to reach the disk (what a kill -9 can lose).
// Run it a few times (and once with other disk work going on) and compare the medians.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Module.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/ui/UIModule.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/app/GameSetup.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/play/PlayManager.h"

namespace {

using Clock = std::chrono::steady_clock;

struct SaveTimes {
    Clock::time_point start;
    bool changed = false;
    std::vector<double> ms;  // per frame that had changes to save
};

// Added just before and just after the store's module: the end-of-frame hooks run in the order
// the modules were added, so the two marks bracket the store's own hook.
class SaveHookStart : public engine::Module {
  public:
    explicit SaveHookStart(SaveTimes& t) : t_(t) {}
    void OnEndFrame() override {
        engine::PreferenceStore* store = engine::PreferenceStore::CurrentIfOpen();
        t_.changed = store && store->HasUnsavedChanges();
        t_.start = Clock::now();
    }

  private:
    SaveTimes& t_;
};

class SaveHookEnd : public engine::Module {
  public:
    explicit SaveHookEnd(SaveTimes& t) : t_(t) {}
    void OnEndFrame() override {
        if (t_.changed) {
            t_.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t_.start).count());
        }
    }

  private:
    SaveTimes& t_;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main() {
    using GD = game::GlobalDefines;
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const char* base = std::getenv("HORDE_BENCH_DIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/horde-saves-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;
    engine::Paths::SetDataDirOverride(dir);
    game::GlobalData::ResetForNewRun();
    game::saved::ResetForNewRun();
    engine::Random::InitState(1234);
    SaveTimes times;
    {
        engine::Application app;
        app.AddModule<engine::InputModule>();
        app.AddModule<engine::ui::UIModule>();
        engine::PhysicsWorld::AddTo(app);
        app.AddModule<engine::AudioModule>(engine::AudioOutput::Silent);
        app.AddModule<SaveHookStart>(times);
        app.AddModule<engine::PreferenceStoreModule>();
        app.AddModule<SaveHookEnd>(times);
        game::GlobalData::LoadAllData();
        game::SetUpGame();
        game::GlobalData::playMode = GD::PLAY_MODE::MAIN;
        game::PlayManager::SetLaunchPlay(GD::PLAY_MODE::MAIN, 2);
        app.AddModule<game::AutoPlayer>(game::AutoPlayOptions{0, false, false});
        app.LoadFirstScene("Initialize");
        for (int i = 0; i < 60 * 20 && !game::GlobalData::isNowReadyToPlay; ++i) {
            app.Step();
        }
        game::PlayManager* pm = game::PlayManager::Instance();
        if (!pm || !game::GlobalData::isNowReadyToPlay) {
            std::fprintf(stderr, "the play did not start\n");
            return 1;
        }
        times.ms.clear();
        const auto start = Clock::now();
        constexpr int kFrames = 120 * 60;
        for (int i = 0; i < kFrames; ++i) {
            if (game::PlayManager* p = game::PlayManager::Instance()) {
                p->_isInvincibilityMode = true;
            }
            app.Step();
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        double total = 0.0;
        for (double m : times.ms) {
            total += m;
        }
        // How long a handed-over change takes to reach the disk: what a kill -9 can lose.
        std::vector<double> window;
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        const std::uint64_t writesBefore = store.writes();
        for (int i = 0; i < 100; ++i) {
            store.SetInt("bench-window", i);
            const auto handed = Clock::now();
            store.Save();
            while (store.Writing()) {
                std::this_thread::yield();
            }
            window.push_back(std::chrono::duration<double, std::milli>(Clock::now() - handed).count());
        }
        std::printf("frames %d in %.3f s: %.0f frames/s; store files written %llu\n", kFrames, wall,
                    kFrames / wall, static_cast<unsigned long long>(writesBefore));
        std::printf(
            "from hand-over to the disk: median %.3f ms, p99 %.3f ms, worst %.3f ms (%.2f frames at 60 Hz)\n",
            Percentile(window, 0.5), Percentile(window, 0.99), Percentile(window, 1.0),
            Percentile(window, 1.0) / (1000.0 / 60.0));
        std::printf(
            "frames that saved: %zu; save hook on the main thread per such frame: median %.3f ms, "
            "p99 %.3f ms, worst %.3f ms, total %.1f ms\n",
            times.ms.size(), Percentile(times.ms, 0.5), Percentile(times.ms, 0.99), Percentile(times.ms, 1.0),
            total);
    }
    engine::PreferenceStore::CloseCurrent();
    engine::Paths::ClearDataDirOverride();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
