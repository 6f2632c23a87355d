/*
 * Every draw comes from one lazily created Mersenne Twister, so reseeding restarts the whole
 * sequence and the order of calls decides each result. Floats and points are scaled from the same
 * 32-bit draws as integers, and the sphere and circle draws use up a varying number of them.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
struct RandomState {
    std::uint32_t seed = 5489u;
    std::mt19937 engine{5489u};
};
RandomState& State() {
    static RandomState state;
    return state;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

std::uint32_t Random::seed() {
    return State().seed;
}

std::uint32_t Random::NextUInt() {
    return static_cast<std::uint32_t>(State().engine());
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because max - min can overflow int. For Range(0, 6), 2^32 % 6 is 4, so the
    // top four raw values are redrawn.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw uniform and identical on every platform.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r = 0;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces fix the x, y, z draw order, keeping seeded results repeatable.
        Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) {
            return p;
        }
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) {
            return p;
        }
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sq = glm::dot(p, p);
        // Near-zero points are redrawn, as dividing by their length would be unstable.
        if (sq > 1e-6f) {
            return p / std::sqrt(sq);
        }
    }
}

}  // namespace engine
