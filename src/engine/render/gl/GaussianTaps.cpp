#include "engine/render/gl/GaussianTaps.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

int GaussianTaps::ReadsFor(float sigma) {
    return std::max(1, static_cast<int>(std::ceil(1.5f * sigma)));
}

GaussianTaps GaussianTaps::Make(float sigma, bool centredOnEdge, int reads) {
    GaussianTaps taps;
    sigma = std::max(sigma, 0.3f);
    reads = std::clamp(reads, 1, kMaxReads);
    auto g = [sigma](float x) { return std::exp(-0.5f * x * x / (sigma * sigma)); };
    // Texel centres sit at whole offsets, or at half offsets when centred on an edge.
    const float first = centredOnEdge ? 0.5f : 1.f;
    float total = centredOnEdge ? 0.f : g(0.f);
    taps.centre = total;
    for (int k = 0; k < reads; ++k) {
        float a = first + 2.f * static_cast<float>(k);
        float b = a + 1.f;
        float wa = g(a);
        float wb = g(b);
        // Far out a narrow kernel's weights vanish; the read then costs nothing either way.
        taps.offset[k] = wa + wb > 0.f ? (a * wa + b * wb) / (wa + wb) : a;
        taps.weight[k] = wa + wb;
        total += 2.f * (wa + wb);
    }
    taps.reads = reads;
    taps.centre /= total;
    for (int k = 0; k < reads; ++k) {
        taps.weight[k] /= total;
    }
    return taps;
}

}  // namespace engine::detail
