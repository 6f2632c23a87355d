/*
 * Picks the 3D passes' scale, either fixed or stepped from windows of recorded frame times.
 * Changing the mode or crossing the size limit empties the window, so old timings never sway a new
 * choice.
 */
#include "engine/render/RenderScale.h"

#include <algorithm>

namespace engine {

void RenderScale::SetFixed(float scale) {
    budgetMs_ = 0.f;
    small_ = false;
    count_ = 0;
    scale_ = std::clamp(scale, kMinScale, 1.f);
}

void RenderScale::SetBudget(float milliseconds) {
    SetBudgetForLargeWindows(milliseconds, 0);
}

void RenderScale::SetBudgetForLargeWindows(float milliseconds, long minPixels) {
    budgetMs_ = std::max(milliseconds, 0.f);
    minPixels_ = std::max(minPixels, 0L);
    small_ = false;
    count_ = 0;
    scale_ = 1.f;
}

void RenderScale::SetWindowPixels(long pixels) {
    const bool small = automatic() && pixels < minPixels_;
    if (small && !small_) {
        // Set here because RecordFrame ignores small windows and could not raise it again.
        scale_ = 1.f;
        count_ = 0;
    } else if (!small && small_) {
        count_ = 0;  // from full size, as a new budget does
    }
    small_ = small;
}

void RenderScale::RecordFrame(float milliseconds) {
    if (!automatic() || small_) {
        return;
    }
    frames_[static_cast<std::size_t>(count_++)] = milliseconds;
    if (count_ < kWindowFrames) {
        return;
    }
    count_ = 0;
    // The slowest tenth: the 90th percentile of the window.
    auto p90 = frames_.begin() + kWindowFrames * 9 / 10;
    // Index 54 of 60: the quickest of the six slowest frames. The reordering does no harm, as the
    // window has just been restarted.
    std::nth_element(frames_.begin(), p90, frames_.end());
    if (*p90 > budgetMs_ * 1.1f) {
        scale_ = std::max(kMinAutomaticScale, scale_ - kStep);
    } else if (*p90 < budgetMs_ * 0.7f) {
        scale_ = std::min(1.f, scale_ + kStep);
    }
}

}  // namespace engine
