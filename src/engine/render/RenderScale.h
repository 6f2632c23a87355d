#pragma once
// The share of the window's width and height that the 3D passes draw at; the picture is then
// stretched over the window and the screen UI drawn on top at full size, so text stays sharp.
// Fixed, or chosen by a frame-time budget: every second the budget mode looks at the slowest
// tenth of the second's frames, lowers the scale a step when they missed the budget by more than
// a tenth and raises it a step when they all took less than 70 % of it. The budget may hold for
// large windows only: smaller ones draw at full size (a window can change size while it runs).

#include <array>

namespace engine {

class RenderScale {
  public:
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMinAutomaticScale = 0.5f;
    static constexpr float kStep = 0.125f;
    static constexpr int kWindowFrames = 60;
    // A phone's portrait screen (1080 × 1920) and a full-HD desktop are large; 1280 × 720 is not.
    static constexpr long kLargeWindowPixels = 1'500'000;

    float scale() const { return scale_; }
    bool automatic() const { return budgetMs_ > 0.f; }
    float budgetMs() const { return budgetMs_; }

    // A fixed scale (clamped to [kMinScale, 1]); ends the budget mode.
    void SetFixed(float scale);
    // Chooses the scale by the time a frame takes, from full size; 0 or less ends the mode.
    void SetBudget(float milliseconds);
    // The budget, while the window has at least `minPixels` pixels (full size below).
    void SetBudgetForLargeWindows(float milliseconds, long minPixels = kLargeWindowPixels);
    // The window's size in pixels, each frame before drawing.
    void SetWindowPixels(long pixels);
    // One frame's time, start of drawing to presented.
    void RecordFrame(float milliseconds);

  private:
    float scale_ = 1.f;
    float budgetMs_ = 0.f;
    long minPixels_ = 0;
    bool small_ = false;  // the window is below minPixels_: full size, frames not counted
    std::array<float, kWindowFrames> frames_{};
    int count_ = 0;
};

}  // namespace engine
