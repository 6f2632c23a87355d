/*
 * Adds echoes to finished sample buffers through a delay line with a low-pass inside its feedback
 * loop, so later echoes sound duller. AddEcho works on one buffer and lengthens it, while
 * AddLoopingEcho takes a mono send, keeps the loop's length and crosses the feedback between two
 * lines. Both fill their lines first and then add them to the output, scaled by the mix.
 */
#include "EchoEffect.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundsynth {
namespace {

class OnePoleLowpass {
  public:
    explicit OnePoleLowpass(double cutoff) : a_(1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate)) {}
    double Process(double x) { return state_ += a_ * (x - state_); }

  private:
    double a_;
    double state_ = 0.0;
};

// At least one sample, so the loops below read line entries that are already computed; 0.25 s
// gives 11025.
std::size_t DelaySamples(double seconds) {
    return static_cast<std::size_t>(std::max(1.0, std::round(seconds * kSampleRate)));
}

}  // namespace

void AddEcho(std::vector<float>& samples, const Echo& echo, double delaySeconds) {
    const std::size_t delay = DelaySamples(delaySeconds);
    const double feedback = std::clamp(echo.feedback, 0.0, 0.95);
    // Enough repeats to fall below -50 dB.
    int repeats = feedback > 0.0 ? static_cast<int>(std::ceil(std::log(0.003) / std::log(feedback))) : 1;
    const std::size_t dry = samples.size();
    samples.resize(dry + delay * static_cast<std::size_t>(repeats), 0.f);
    std::vector<double> line(samples.size(), 0.0);
    OnePoleLowpass tone(echo.lowpass);
    // `samples` has to stay dry until the line is full: mixing inside this loop would feed
    // finished echoes back in as input.
    for (std::size_t n = delay; n < samples.size(); ++n) {
        double input = n - delay < dry ? samples[n - delay] : 0.0;
        line[n] = tone.Process(input + feedback * line[n - delay]);
    }
    for (std::size_t n = 0; n < samples.size(); ++n) {
        samples[n] += static_cast<float>(echo.mix * line[n]);
    }
}

void AddLoopingEcho(const std::vector<float>& send, const Echo& echo, double delaySeconds,
                    std::vector<float>& left, std::vector<float>& right) {
    const std::size_t length = send.size();
    if (length == 0) {
        return;
    }
    const std::size_t delay = DelaySamples(delaySeconds);
    const double feedback = std::clamp(echo.feedback, 0.0, 0.9);
    // Run the loop twice and keep the second pass: by then the echoes have settled, so
    // the result repeats seamlessly.
    std::vector<double> l(2 * length, 0.0), r(2 * length, 0.0);
    OnePoleLowpass toneLeft(echo.lowpass), toneRight(echo.lowpass);
    for (std::size_t n = 0; n < 2 * length; ++n) {
        // The send enters the left line and reaches the right one through feedback, so echoes
        // alternate: left after one delay, right after two. The modulo wraps the second pass back
        // to the send's start.
        double input = n >= delay ? send[(n - delay) % length] : 0.0;
        double fromRight = n >= delay ? r[n - delay] : 0.0;
        double fromLeft = n >= delay ? l[n - delay] : 0.0;
        l[n] = toneLeft.Process(input + feedback * fromRight);
        r[n] = toneRight.Process(feedback * fromLeft);
    }
    // Both outputs must already hold `length` samples.
    for (std::size_t n = 0; n < length; ++n) {
        left[n] += static_cast<float>(echo.mix * l[length + n]);
        right[n] += static_cast<float>(echo.mix * r[length + n]);
    }
}

}  // namespace soundsynth
