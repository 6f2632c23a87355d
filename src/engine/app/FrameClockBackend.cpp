#include "engine/app/FrameClockBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

FrameClockBackend::FrameClockBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

FrameClockBackend::FrameClockBackend(std::unique_ptr<Backend> inner, DeltaOf deltaOf, int width, int height)
    : inner_(std::move(inner)), deltaOf_(std::move(deltaOf)), width_(width), height_(height) {}

float FrameClockBackend::NextFrameDelta() {
    float delta = inner_->NextFrameDelta();  // a window's own clock keeps going for its pacing
    ++frame_;
    if (deltaOf_) {
        delta = deltaOf_(frame_);
    }
    // As the frame loop clamps it, so that the clock and game time agree.
    delta = std::clamp(delta, 0.f, Time::kMaximumDeltaTime);
    now_ += delta;
    return delta;
}

}  // namespace engine
