#pragma once
// Measures the work of each frame (from input collection to the end of the frame, so the
// wait that holds the target frame rate is left out) into a fixed histogram of 0.05 ms
// bins: no allocation per frame, median and 99th percentile at any time. The first frames
// (shader compilation, first uploads) are left out.

#include <array>
#include <cstdint>
#include <string>

#include "engine/app/Module.h"

namespace engine {

class Backend;

class FrameStats : public Module {
  public:
    explicit FrameStats(Backend& clock, int warmupFrames = 30) : clock_(clock), warmup_(warmupFrames) {}

    void OnInput() override;
    void OnEndFrame() override;

    std::int64_t frames() const { return frames_; }
    double Percentile(double fraction) const;  // milliseconds
    double median() const { return Percentile(0.5); }
    double p99() const { return Percentile(0.99); }
    double worst() const { return worstMs_; }
    std::string Summary() const;

    void Record(double milliseconds);

  private:
    static constexpr double kBinMs = 0.05;
    static constexpr int kBins = 4000;  // up to 200 ms; longer frames land in the last bin

    Backend& clock_;
    int warmup_;
    double frameStart_ = -1.0;
    std::array<std::uint32_t, kBins> bins_{};
    std::int64_t frames_ = 0;
    double worstMs_ = 0.0;
};

}  // namespace engine
