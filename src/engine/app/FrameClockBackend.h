#pragma once
// A back end whose clock is its frames: it wraps the real one (headless or a window) for events
// and pacing, and its Now() is the sum of the frame times it handed out, so whatever is timed by
// the clock depends on the frames alone. Given recorded frame times and screen size, it plays a
// recorded run's clock back exactly.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/app/Backend.h"

namespace engine {

class FrameClockBackend : public Backend {
  public:
    using DeltaOf = std::function<float(std::int64_t frame)>;  // frames counted from 1

    // Frame times from the wrapped back end, as it measures them.
    explicit FrameClockBackend(std::unique_ptr<Backend> inner);
    // Frame times and screen size from a recording.
    FrameClockBackend(std::unique_ptr<Backend> inner, DeltaOf deltaOf, int width, int height);

    bool headless() const override { return inner_->headless(); }
    double Now() override { return now_; }
    bool PollEvents() override { return inner_->PollEvents(); }
    float NextFrameDelta() override;
    void EndFrame() override { inner_->EndFrame(); }
    int screenWidth() const override { return width_ > 0 ? width_ : inner_->screenWidth(); }
    int screenHeight() const override { return height_ > 0 ? height_ : inner_->screenHeight(); }
    // The wrapped back end, whose clock is the real one (frame-time statistics).
    Backend& inner() { return *inner_; }

  private:
    std::unique_ptr<Backend> inner_;
    DeltaOf deltaOf_;
    int width_ = 0;
    int height_ = 0;
    std::int64_t frame_ = 0;
    double now_ = 0.0;
};

}  // namespace engine
