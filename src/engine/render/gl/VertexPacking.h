#pragma once
// Packs vertex attributes into the small integer formats the streamed buffers use.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::detail {

// 0..1 to 0..255.
inline std::uint32_t Unorm8(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// RGBA8 with red in the lowest byte, as GL reads four unsigned bytes.
inline std::uint32_t PackRgba8(float r, float g, float b, std::uint32_t alpha) {
    return Unorm8(r) | (Unorm8(g) << 8) | (Unorm8(b) << 16) | (alpha << 24);
}

// A unit vector as signed 10:10:10:2 (GL_INT_2_10_10_10_REV).
inline std::uint32_t PackNormal(const Vector3& n) {
    auto snorm10 = [](float v) {
        auto i = static_cast<std::int32_t>(std::lround(std::clamp(v, -1.f, 1.f) * 511.f));
        return static_cast<std::uint32_t>(i) & 0x3ffu;
    };
    Vector3 u = math::Normalized(n);
    return snorm10(u.x) | (snorm10(u.y) << 10) | (snorm10(u.z) << 20);
}

}  // namespace engine::detail
