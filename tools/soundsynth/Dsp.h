#pragma once
// Small building blocks of the synthesizer: a seeded noise source, band-limited oscillator
// edges, a state-variable filter and the envelope shape.

#include <cmath>
#include <cstdint>

namespace soundsynth {

constexpr double kSampleRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

// xorshift64*: the same noise for the same seed on every build.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    // Uniform in [-1, 1).
    double Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 11;
        return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1.0;
    }

  private:
    std::uint64_t state_;
};

// Smooths the step of a saw or square wave at phase t (0..1) advancing dt per sample.
inline double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Trapezoidal state-variable filter: stable under fast cutoff sweeps.
class Svf {
  public:
    struct Out {
        double low, band, high;
    };
    Out Process(double x, double cutoff, double q) {
        if (cutoff != cutoff_ || q != q_) {
            cutoff_ = cutoff;
            q_ = q;
            cutoff = std::fmin(std::fmax(cutoff, 10.0), kSampleRate * 0.45);
            g_ = std::tan(kPi * cutoff / kSampleRate);
            k_ = 1.0 / std::fmax(q, 0.05);
            a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        }
        const double g = g_, k = k_, a1 = a1_;
        double v3 = x - ic2_;
        double v1 = a1 * ic1_ + g * a1 * v3;
        double v2 = ic2_ + g * v1;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, x - k * v1 - v2};
    }

  private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
    double cutoff_ = -1.0, q_ = -1.0;  // the coefficients below are for these
    double g_ = 0.0, k_ = 0.0, a1_ = 0.0;
};

// Attack from 0, decay towards the sustain level while the gate is open, then a release that
// reaches exactly 0 with a flat slope (no click at the end).
struct Envelope {
    double attack, decay, sustain, release;

    double LevelWhileOpen(double t) const {
        if (t < attack) {
            return t / attack;
        }
        if (decay <= 0.0) {
            return sustain;
        }
        return sustain + (1.0 - sustain) * std::exp(-(t - attack) * 4.6 / decay);
    }
    double At(double t, double gate) const {
        if (t < gate) {
            return LevelWhileOpen(t);
        }
        if (release <= 0.0) {
            return 0.0;
        }
        double x = (t - gate) / release;
        if (x >= 1.0) {
            return 0.0;
        }
        return LevelWhileOpen(gate) * (1.0 - x) * (1.0 - x);
    }
};

}  // namespace soundsynth
