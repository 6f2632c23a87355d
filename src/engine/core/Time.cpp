/*
 * Advances the static clocks: BeginFrame once per frame, BeginFixedStep once per physics step,
 * with EndFixedStep switching deltaTime() back to the frame's value.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime_ = 0.f;
    unscaledDeltaTime_ = 0.f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    fixedTime_ = 0.0;
    realtime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.f;
    targetFrameRate_ = -1;
    inFixedStep_ = false;
}

void Time::BeginFrame(float unscaledDelta, double realtime) {
    unscaledDeltaTime_ = unscaledDelta;
    // At scale 0.5 a 0.02 s frame adds 0.01 s to time_ but 0.02 s to unscaledTime_.
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta;
    realtime_ = realtime;
    ++frameCount_;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedDeltaTime;
}

void Time::EndFixedStep() {
    inFixedStep_ = false;
}

}  // namespace engine
