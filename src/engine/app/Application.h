#pragma once
// The frame loop. Every frame:
//   1. input events are collected;
//   2. zero or more fixed steps of 0.02 s of game time (none while the time scale is 0):
//      FixedUpdate, then the physics step and its contact callbacks;
//   3. Start of components that have not started, Update, routines, LateUpdate;
//   4. rendering, then the immediate-mode GUI pass;
//   5. deferred destruction; a requested scene load happens here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/app/Module.h"
#include "engine/core/Scene.h"

namespace engine {

struct RunLimits {
    std::int64_t frames = -1;  // stop after this many frames (-1: no limit)
    double seconds = -1.0;     // stop after this much unscaled time (-1: no limit)
};

class Application {
  public:
    explicit Application(std::unique_ptr<Backend> backend = std::make_unique<HeadlessBackend>());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    Scene& scene() { return scene_; }
    Backend& backend() { return *backend_; }
    bool headless() const { return backend_->headless(); }

    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <class T>
    T* GetModule() const {
        for (const auto& m : modules_) {
            if (auto* t = dynamic_cast<T*>(m.get())) {
                return t;
            }
        }
        return nullptr;
    }

    // Enters a registered scene before the first frame.
    bool LoadFirstScene(const std::string& name);

    // Runs one frame.
    void Step();
    // Runs frames until Quit(), the platform asks to quit, or a limit is reached.
    // Returns the number of frames run.
    std::int64_t Run(const RunLimits& limits = {});
    // Runs frames as Run() does, then hands the number of frames run to `done` and returns its
    // answer. In the browser the frames run from the page's animation frames: there this call
    // does not return (the stack below it stays as it is, so `done` may use it), and `done`'s
    // answer goes to the page as the run's exit status.
    int RunThen(const RunLimits& limits, const std::function<int(std::int64_t)>& done);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    int screenWidth() const { return backend_->screenWidth(); }
    int screenHeight() const { return backend_->screenHeight(); }

  private:
    void RunFixedSteps();
    bool LimitReached(const RunLimits& limits, std::int64_t frames, double startTime) const;

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Module>> modules_;
    Scene scene_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
