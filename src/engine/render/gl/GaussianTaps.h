#pragma once
// The weights of a sampled Gaussian folded into bilinear reads: each read takes two
// neighbouring texels in the ratio of their weights, so a kernel of 2n texels costs n reads a
// side. The output texel's centre lies either on a source texel centre (same size) or on
// the edge between two (when the pass also halves the picture).

#include <array>

namespace engine::detail {

struct GaussianTaps {
    static constexpr int kMaxReads = 8;
    float centre = 0.f;  // weight of the read at the centre (0 when centred on an edge)
    int reads = 0;       // reads a side
    std::array<float, kMaxReads> offset{};
    std::array<float, kMaxReads> weight{};

    // The reads a side that reach three sigmas (`sigma` in source texels).
    static int ReadsFor(float sigma);
    // `reads` a side (at most kMaxReads); a kernel cut short is renormalised.
    static GaussianTaps Make(float sigma, bool centredOnEdge, int reads);
};

}  // namespace engine::detail
