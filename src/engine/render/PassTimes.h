#pragma once
// GPU time of the renderer's passes in one frame, in milliseconds, from the driver's timer
// queries. Cameras that draw more than once a frame (the minimap's) add to the same passes.

#include <array>

namespace engine {

enum class RenderPass { Shadow, Meshes, Particles, Post, Ui };

struct PassTimes {
    static constexpr int kCount = 5;
    static constexpr std::array<const char*, kCount> kNames{"shadow", "meshes", "particles", "post", "ui"};

    // False until a frame's queries have come back (or when the driver has no timer queries).
    bool measured = false;
    std::array<float, kCount> ms{};

    float operator[](RenderPass pass) const { return ms[static_cast<int>(pass)]; }
};

}  // namespace engine
