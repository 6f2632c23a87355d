#pragma once
// Uniform draws from a std::mt19937 that come out the same with every standard library. The
// engine's numbers (std::mt19937's) are the same everywhere, but the standard distributions are
// not: each library maps them its own way, so the same seed laid out a different arena, or drove
// a different path, on the desktop (GCC's library) and in the browser (LLVM's). These map them
// the way GCC's library does, so the desktop's draws stay what they were: a multiply-shift with
// rejection for integers, a division by 2^32 for reals.

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

// An integer from `min` to `max`, both included.
struct PortableIntDistribution {
    int min;
    int max;
    int operator()(std::mt19937& rng) const {
        const std::uint32_t range = static_cast<std::uint32_t>(max - min) + 1u;
        std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(rng())} * range;
        auto low = static_cast<std::uint32_t>(product);
        if (low < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (low < threshold) {
                product = std::uint64_t{static_cast<std::uint32_t>(rng())} * range;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return min + static_cast<int>(product >> 32);
    }
};

// A real from `min` to `max` (`max` itself only by rounding).
struct PortableRealDistribution {
    float min;
    float max;
    float operator()(std::mt19937& rng) const {
        float unit = static_cast<float>(static_cast<std::uint32_t>(rng())) / 4294967296.f;
        if (unit >= 1.f) {
            unit = std::nextafter(1.f, 0.f);
        }
        return unit * (max - min) + min;
    }
};

}  // namespace engine
