/*
 * Turns one layer and one note into mono samples. Pitch movement is worked out first and drives a
 * set of detuned oscillators, whose sum passes through drive, the high-pass, band-pass and
 * low-pass filters, tremolo and finally the envelope. Oscillators, filters and the wobble carry
 * state from sample to sample, so time must run forward in single steps. The random parts derive
 * from the note's seed, so equal input gives equal sound.
 */
#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundsynth {
namespace {

// A length of zero counts as already finished, so such a sweep sits at its end value from the
// start.
double Fraction(double t, double length) {
    return length > 0.0 ? std::clamp(t / length, 0.0, 1.0) : 1.0;
}

// Slow random wobble in -1..1: smooth steps between random knots `rate` times a second.
class Wobble {
  public:
    Wobble(std::uint64_t seed, double rate) : rng_(seed), rate_(rate), a_(rng_.Next()), b_(rng_.Next()) {}
    // Knots are drawn as time passes and not kept, so `t` must not go back between calls. At a
    // rate of 5, t = 0.3 is position 1.5, halfway between the second and third knots.
    double At(double t) {
        double position = t * rate_;
        while (position >= knot_ + 1.0) {
            knot_ += 1.0;
            a_ = b_;
            b_ = rng_.Next();
        }
        double x = position - knot_;
        double s = x * x * (3.0 - 2.0 * x);
        return a_ + (b_ - a_) * s;
    }

  private:
    // Must stay declared before `a_` and `b_`, whose initial values are drawn from it.
    Rng rng_;
    double rate_;
    double knot_ = 0.0;
    double a_, b_;
};

// Keeps a reference to the layer, which must outlive it. Phase is counted in turns from 0 to 1,
// not in radians.
class Oscillator {
  public:
    Oscillator(const Layer& layer, double startPhase) : layer_(layer), phase_(startPhase) {}

    double Next(double frequency, double fmIndex, Rng& noise) {
        // Half a turn per sample is the highest frequency that the sample rate can carry.
        double dt = std::fmin(frequency / kSampleRate, 0.5);
        double p = phase_;
        double out = 0.0;
        switch (layer_.wave) {
            case Wave::Sine:
                out = std::sin(2.0 * kPi * p);
                break;
            case Wave::Triangle:
                out = 1.0 - 4.0 * std::fabs(p - 0.5);
                break;
            case Wave::Saw:
                out = 2.0 * p - 1.0 - PolyBlep(p, dt);
                break;
            case Wave::Square: {
                // The wave rises at phase 0 and falls at `duty`, so the second smoothing term uses
                // a phase shifted to be 0 at the fall. A duty of 0.25 averages -0.5; removing that
                // gives levels of 1.5 and -0.5.
                double duty = std::clamp(layer_.duty, 0.05, 0.95);
                // Less the average, so narrow pulses carry no offset.
                out = (p < duty ? 1.0 : -1.0) + PolyBlep(p, dt) -
                      PolyBlep(std::fmod(p + 1.0 - duty, 1.0), dt) - (2.0 * duty - 1.0);
                break;
            }
            case Wave::Noise:
                out = noise.Next();
                break;
            case Wave::Fm:
                out = std::sin(2.0 * kPi * p + fmIndex * std::sin(2.0 * kPi * modPhase_));
                modPhase_ += frequency * layer_.fmRatio / kSampleRate;
                modPhase_ -= std::floor(modPhase_);
                break;
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return out;
    }

  private:
    const Layer& layer_;
    double phase_;
    double modPhase_ = 0.0;
};

}  // namespace

std::vector<float> RenderLayer(const Layer& layer, const Note& note) {
    const double gate = std::max(note.gate, 0.0);
    const double length = gate + std::max(layer.release, 0.0);
    // The extra sample leaves room for the envelope to reach 0.
    const auto count = static_cast<std::size_t>(std::ceil(length * kSampleRate)) + 1;
    std::vector<float> out(count, 0.f);

    Rng noise(note.seed * 0x9E3779B97F4A7C15ull + 17);
    Wobble wobble(note.seed + 101, layer.jrate);
    const bool fixed = layer.freq > 0.0;
    const double f0 = fixed ? layer.freq : note.pitch * layer.ratio;
    // A fixed layer glides to `to`, if given; a pitched one bends by semitones, so -12 takes 440
    // Hz to 220.
    const double f1 = fixed ? (layer.to > 0.0 ? layer.to : f0) : f0 * std::pow(2.0, layer.bend / 12.0);
    const double glide = layer.glide > 0.0 ? layer.glide : gate;
    const double lp0 = layer.lowpass;
    const double lp1 = layer.lowpassTo > 0.0 ? layer.lowpassTo : lp0;
    const Envelope envelope{layer.attack, layer.decay, layer.sustain, layer.release};
    const double driveAmount = 1.0 + layer.drive * 4.0;
    const double driveNorm = std::tanh(driveAmount);

    std::vector<Oscillator> voices;
    std::vector<double> detune;
    Rng phases(note.seed + 7);
    for (int v = 0; v < layer.voices; ++v) {
        // Voices spread evenly around the pitch: three with a detune of 20 cents sit at -10, 0 and
        // +10. Several voices start at random phases so they don't begin as one loud peak; a
        // single voice starts at 0.
        double spread = layer.voices > 1 ? (static_cast<double>(v) / (layer.voices - 1) - 0.5) : 0.0;
        detune.push_back(std::pow(2.0, spread * layer.detune / 1200.0));
        voices.emplace_back(layer, layer.voices > 1 ? 0.5 + 0.5 * phases.Next() : 0.0);
    }
    // Voices out of step add up in power rather than amplitude, so four are scaled by a half.
    const double voiceNorm = 1.0 / std::sqrt(static_cast<double>(layer.voices));
    Svf low, band, high;

    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double amplitude = envelope.At(t, gate);
        // The check on `t` matters because an attack also starts at 0. After the release the rest
        // of the buffer is already silent.
        if (amplitude <= 0.0 && t > gate) {
            break;
        }
        double semitones = layer.jitter * wobble.At(t);
        if (layer.vibrato > 0.0 && t > layer.vdelay) {
            double fadeIn = Fraction(t - layer.vdelay, 0.2);
            semitones += layer.vdepth * fadeIn * std::sin(2.0 * kPi * layer.vibrato * (t - layer.vdelay));
        }
        double frequency = f0;
        // Glides by equal ratios, as pitch is heard: from 200 to 800 Hz the midpoint is 400. A
        // zero start frequency is skipped, since it can't be divided by.
        if (f0 > 0.0 && f1 != f0) {
            frequency *= std::pow(f1 / f0, Fraction(t, glide));
        }
        if (semitones != 0.0) {
            frequency *= std::exp2(semitones / 12.0);
        }
        // A negative target means no sweep; 0 is a valid target.
        double fmIndex = layer.fmIndexTo < 0.0
                             ? layer.fmIndex
                             : layer.fmIndex + (layer.fmIndexTo - layer.fmIndex) * Fraction(t, gate);

        double x = 0.0;
        for (std::size_t v = 0; v < voices.size(); ++v) {
            x += voices[v].Next(frequency * detune[v], fmIndex, noise);
        }
        x *= voiceNorm;
        if (layer.drive > 0.0) {
            // Dividing by the tanh of the drive keeps an input of 1 at 1, so more drive adds
            // distortion without raising that ceiling.
            x = std::tanh(x * driveAmount) / driveNorm;
        }
        if (layer.highpass > 0.0) {
            x = high.Process(x, layer.highpass, 0.707).high;
        }
        if (layer.bandpass > 0.0) {
            x = band.Process(x, layer.bandpass, layer.q).band;
        }
        if (lp0 > 0.0) {
            // The sweep runs over the gate by equal ratios, 4000 to 1000 Hz passing 2000 halfway,
            // and the filter envelope adds an offset in Hz that fades away. Svf limits the
            // resulting cutoff itself.
            double cutoff = (lp1 != lp0 ? lp0 * std::pow(lp1 / lp0, Fraction(t, gate)) : lp0) +
                            (layer.fdecay > 0.0 ? layer.fenv * std::exp(-t / layer.fdecay) : 0.0);
            x = low.Process(x, cutoff, layer.q).low;
        }
        if (layer.tremolo > 0.0) {
            // Only ever lowers the level: a depth of 0.4 swings the gain between 0.6 and 1.
            x *= 1.0 - layer.tdepth * (0.5 + 0.5 * std::sin(2.0 * kPi * layer.tremolo * t));
        }
        out[i] = static_cast<float>(x * amplitude * layer.gain * note.velocity);
    }
    return out;
}

}  // namespace soundsynth
