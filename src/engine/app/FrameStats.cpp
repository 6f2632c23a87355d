/*
 * Times each frame between two loop hooks and sorts it into histogram bins, from which percentiles
 * are read by counting upward to a rank.
 */
#include "engine/app/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Backend.h"

namespace engine {

void FrameStats::OnInput() {
    frameStart_ = clock_.Now();
}

void FrameStats::OnEndFrame() {
    if (warmup_ > 0) {
        --warmup_;
    } else if (frameStart_ >= 0.0) {
        Record((clock_.Now() - frameStart_) * 1000.0);
    }
}

void FrameStats::Record(double ms) {
    int bin = std::clamp(static_cast<int>(ms / kBinMs), 0, kBins - 1);
    ++bins_[bin];
    ++frames_;
    worstMs_ = std::max(worstMs_, ms);
}

double FrameStats::Percentile(double fraction) const {
    if (frames_ == 0) {
        return 0.0;
    }
    // Nearest rank, counted from 1: for 10 frames, 0.99 gives ceil(9.9) = 10. The clamp lets
    // fraction 0 mean the fastest frame.
    auto rank = static_cast<std::int64_t>(std::ceil(fraction * static_cast<double>(frames_)));
    rank = std::clamp<std::int64_t>(rank, 1, frames_);
    std::int64_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += bins_[i];
        if (seen >= rank) {
            // Answers with the middle of the bin: 16.67 ms falls in bin 333 and reads back as
            // 16.675.
            return (i + 0.5) * kBinMs;
        }
    }
    return kBins * kBinMs;
}

std::string FrameStats::Summary() const {
    return fmt::format("frame time median {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms over {} frames", median(),
                       p99(), worst(), frames_);
}

}  // namespace engine
