#pragma once
// Frame timing. The application advances it; everything else reads it.

#include <cstdint>

namespace engine {

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    // Inside a fixed step this is the fixed step length, as physics-step code expects.
    static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime * timeScale_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double fixedTime() { return fixedTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }

    // -1 means "as fast as the back end allows" (vsync in a window).
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  private:
    friend class Application;
    friend class TimeTestAccess;
    static void Reset();
    static void BeginFrame(float unscaledDelta, double realtime);
    static void BeginFixedStep();
    static void EndFixedStep();

    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline std::int64_t frameCount_ = 0;
    static inline float timeScale_ = 1.f;
    static inline int targetFrameRate_ = -1;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
