#pragma once
// A balance curve: a value that moves from `first` at level 1 to `last` at the last level.
// `power` shapes the way: 1 is a straight line, above 1 starts slowly and speeds up, below 1
// starts quickly and levels off.

#include <cmath>

namespace tablegen {

inline constexpr int kLevels = 100;

struct Curve {
    double first = 0.0;
    double last = 0.0;
    double power = 1.0;

    double At(int level) const {
        const double t = kLevels > 1 ? static_cast<double>(level - 1) / (kLevels - 1) : 0.0;
        return first + (last - first) * std::pow(t, power);
    }
    // Rounded to the nearest multiple of `step` (1 for whole numbers).
    int Whole(int level, int step = 1) const {
        return static_cast<int>(std::lround(At(level) / step)) * step;
    }
    // Rounded to a tenth, as the tables show distances and seconds.
    float Tenths(int level) const { return static_cast<float>(std::round(At(level) * 10.0) / 10.0); }
};

// A factor on a curve for the later levels only: 1 up to level `from`, then moving to `last` at
// the last level, shaped by `power` as a Curve is. Retunes the later levels while the first ones
// keep their values exactly.
struct LateRamp {
    int from = kLevels;
    double last = 1.0;
    double power = 1.0;

    double At(int level) const {
        if (level <= from || from >= kLevels) {
            return 1.0;
        }
        const double t = static_cast<double>(level - from) / (kLevels - from);
        return 1.0 + (last - 1.0) * std::pow(t, power);
    }
};

}  // namespace tablegen
