#pragma once
// Where frames come from: a clock, platform events and a screen. The headless back end runs
// a fixed 60 Hz clock with no window and no sound; the windowed one plugs in here.

#include <string>

#include "engine/app/QuitSignals.h"

namespace engine {

class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Seconds since the back end started (the real clock, or the simulated one when headless).
    virtual double Now() = 0;
    // Handles platform events; returns false when the user asked to quit.
    virtual bool PollEvents() = 0;
    // The unscaled length of the frame about to run.
    virtual float NextFrameDelta() = 0;
    // Waits as needed to hold the target frame rate after the frame was presented.
    virtual void EndFrame() {}
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(int width = 720, int height = 1280, float frameRate = 60.f)
        : width_(width), height_(height), step_(1.f / frameRate) {}
    bool headless() const override { return true; }
    double Now() override { return now_; }
    // A SIGINT or SIGTERM (once QuitSignals are installed) asks to quit.
    bool PollEvents() override { return QuitSignals::Received() == 0; }
    float NextFrameDelta() override {
        now_ += step_;
        return step_;
    }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    int width_;
    int height_;
    float step_;
    double now_ = 0.0;
};

}  // namespace engine
