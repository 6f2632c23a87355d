/*
 * Holds a colour as four plain floats, with helpers to build, blend and convert it; components are
 * kept as given, without clamping.
 */
#pragma once
// An RGBA colour with components in 0..1, in the sRGB space that colours are written in.

#include "engine/core/Math.h"

namespace engine {

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1.f) {
        // Bits above the low 24 are ignored: 0xFF8000 gives r 1, g 128 / 255 = 0.502 and b 0.
        return Color(((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha);
    }
    // Alpha is blended like the other components, and t is not clamped, so values outside 0..1
    // extrapolate.
    static Color Lerp(const Color& x, const Color& y, float t) {
        return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                     x.a + (y.a - x.a) * t);
    }
    Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
    Vector4 ToVector() const { return Vector4(r, g, b, a); }

    static constexpr Color White() { return Color(1.f, 1.f, 1.f); }
    static constexpr Color Black() { return Color(0.f, 0.f, 0.f); }
    static constexpr Color Clear() { return Color(0.f, 0.f, 0.f, 0.f); }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
