#include "engine/app/Application.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Application* g_application = nullptr;

// A scene load frees a lot (the old scene, the loaders' scratch); hand the freed heap pages
// back to the system instead of keeping them mapped for the rest of the run.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    Time::Reset();
    g_application = this;
    Scene::SetCurrent(&scene_);
}

Application::~Application() {
    if (!shutDown_) {
        scene_.NotifyApplicationQuit();
        for (auto& m : modules_) {
            m->OnShutdown();
        }
    }
    scene_.DestroyAll();
    // Modules may hold engine resources that objects used; drop them after the objects.
    modules_.clear();
    if (g_application == this) {
        g_application = nullptr;
    }
    if (Scene::CurrentOrNull() == &scene_) {
        Scene::SetCurrent(nullptr);
    }
}

Application* Application::Current() {
    return g_application;
}

bool Application::LoadFirstScene(const std::string& name) {
    for (auto& m : modules_) {
        m->OnSceneUnloading();
    }
    return SceneManager::LoadImmediately(scene_, name);
}

void Application::RunFixedSteps() {
    if (Time::timeScale() <= 0.f) {
        return;
    }
    fixedAccumulator_ += Time::deltaTime();
    // Never run more steps than the clamped frame allows (no spiral after a stall).
    fixedAccumulator_ =
        std::min<double>(fixedAccumulator_, Time::kMaximumDeltaTime * Time::timeScale() + 1e-9);
    const double step = Time::kFixedDeltaTime * Time::timeScale();
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        Time::BeginFixedStep();
        scene_.RunFixedUpdate();
        for (auto& m : modules_) {
            m->OnFixedStep(Time::kFixedDeltaTime);
        }
        Time::EndFixedStep();
    }
}

void Application::Step() {
    Scene::SetCurrent(&scene_);
    if (!backend_->PollEvents()) {
        quitRequested_ = true;
    }
    float delta = std::clamp(backend_->NextFrameDelta(), 0.f, Time::kMaximumDeltaTime);
    Time::BeginFrame(delta, backend_->Now());

    for (auto& m : modules_) {
        m->OnInput();
    }
    // Components created last frame start before their first physics step.
    scene_.RunStart();
    RunFixedSteps();

    for (auto& m : modules_) {
        m->OnBeforeUpdate();
    }
    scene_.RunStart();
    scene_.RunUpdate();
    scene_.routines().ResumeDue();
    scene_.RunLateUpdate();
    for (auto& m : modules_) {
        m->OnAfterLateUpdate();
    }

    for (auto& m : modules_) {
        m->OnRender();
    }
    scene_.RunGUI();
    for (auto& m : modules_) {
        m->OnGUI();
    }
    for (auto& m : modules_) {
        m->OnPresent();
    }

    scene_.RunEndOfFrame();
    if (SceneManager::HasPendingLoad()) {
        for (auto& m : modules_) {
            m->OnSceneUnloading();
        }
        SceneManager::ProcessPendingLoad(scene_);
        ReleaseFreedMemory();
    }
    for (auto& m : modules_) {
        m->OnEndFrame();
    }
    backend_->EndFrame();
}

bool Application::LimitReached(const RunLimits& limits, std::int64_t frames, double startTime) const {
    return quitRequested_ || (limits.frames >= 0 && frames >= limits.frames) ||
           (limits.seconds >= 0.0 && Time::unscaledTime() - startTime >= limits.seconds - 1e-9);
}

std::int64_t Application::Run(const RunLimits& limits) {
    std::int64_t frames = 0;
    double startTime = Time::unscaledTime();
    while (!LimitReached(limits, frames, startTime)) {
        Step();
        ++frames;
    }
    return frames;
}

}  // namespace engine
