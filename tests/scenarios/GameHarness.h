#pragma once
// Boots the real game headless with a fixed seed in a fresh data folder, the way the launcher
// starts it (the saved documents read before the first scene), and steps it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Screenshot.h"
#include "game/core/GlobalDefines.h"
#include "game/play/PlayManager.h"
#include "support/TempDir.h"

namespace engine {
class Renderer;
}

namespace test {

// The scene's play manager exists and is in state `s`.
bool InPlayState(game::PlayManager::STATE s);

class GameHarness {
  public:
    enum class Boot { Now, Later };
    // Headless as the launcher's --headless; Offscreen draws every frame into a 540 x 960 window
    // that needs no display (SDL_VIDEODRIVER=offscreen), so a test can look at the picture.
    enum class Screen { Headless, Offscreen };

    // What the command line adds to a run: its first play (--mode, --level) and the built-in
    // driver (--autoplay), put in place in the launcher's order.
    struct Launch {
        game::GlobalDefines::PLAY_MODE mode = game::GlobalDefines::PLAY_MODE::NORMAL;  // NORMAL: none
        int level = 0;                                                                 // 0: the saved one
        bool autoplay = false;
    };

    // Boot::Later leaves the start to Start(), so a test can put saved data in dataDir() first.
    explicit GameHarness(unsigned seed = 1234, Boot boot = Boot::Now, Screen screen = Screen::Headless);
    GameHarness(unsigned seed, const Launch& launch, Screen screen = Screen::Headless);
    ~GameHarness();

    // Starts the program as the launcher does: modules, saved data, registries, "Initialize".
    void Start();
    // Quits the way the program quits (the saved data written out) and starts a new run on the
    // same data folder, as a restart of the program would.
    void Restart();

    engine::Application& app() { return *app_; }
    const std::vector<std::string>& trace() const { return trace_; }
    // Lines of the trace that contain `fragment`.
    int Count(const std::string& fragment) const;
    bool Saw(const std::string& fragment) const { return Count(fragment) > 0; }

    // Steps frames until `done` answers true or `seconds` of frames (at 60 Hz) have run.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void RunSeconds(double seconds);

    const std::filesystem::path& dataDir() const { return dir_.path(); }

    // The last frame drawn (Screen::Offscreen only); false without one.
    bool ReadFrame(engine::PixelImage& out);

    // The play manager of the running scene is in state `s`.
    static bool InPlayState(game::PlayManager::STATE s);

  private:
    static void OnTrace(const std::string& line, void* self);
    void Stop();
    unsigned seed_;
    Screen screen_;
    Launch launch_;
    engine::Renderer* renderer_ = nullptr;
    TempDir dir_;
    std::unique_ptr<engine::Application> app_;
    std::vector<std::string> trace_;
};

}  // namespace test
