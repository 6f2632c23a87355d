#pragma once
// Times the renderer's passes with GL_TIME_ELAPSED queries, when asked to and when the driver
// counts them (OpenGL 3.3 has them; OpenGL ES 3.0 / WebGL 2 do not, so the web build never
// times). A frame's queries are read back a few frames later, once they are done, so timing
// never waits for the GPU. Passes are timed one after the other (the queries do not nest).

#include <array>

#include "engine/render/PassTimes.h"

namespace engine::detail {

class PassTimers {
  public:
    PassTimers() = default;
    ~PassTimers();
    PassTimers(const PassTimers&) = delete;
    PassTimers& operator=(const PassTimers&) = delete;

    // Starts or stops timing (the context must be current); false when the driver cannot.
    bool SetEnabled(bool on);
    bool enabled() const { return enabled_; }

    void Begin(RenderPass pass);
    void End();
    // Closes the frame's queries and takes in the oldest frame whose results are ready.
    void EndFrame();
    // The latest frame read back.
    const PassTimes& latest() const { return latest_; }

  private:
    static constexpr int kFrames = 4;
    static constexpr int kSlots = 24;
    struct Frame {
        std::array<unsigned, kSlots> queries{};
        std::array<RenderPass, kSlots> passes{};
        int used = 0;
        bool pending = false;
    };
    bool Collect(Frame& frame);
    void Release();

    bool enabled_ = false;
    bool open_ = false;
    int current_ = 0;
    std::array<Frame, kFrames> frames_{};
    PassTimes latest_;
};

}  // namespace engine::detail
