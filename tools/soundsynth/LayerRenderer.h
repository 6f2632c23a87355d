#pragma once
// Renders one layer played for `gate` seconds: oscillator or noise, pitch glide, vibrato and
// wobble, drive, filters, envelopes. The result starts and ends at silence.

#include <cstdint>
#include <vector>

#include "Recipe.h"

namespace soundsynth {

struct Note {
    double pitch = 0.0;  // Hz, used when the layer has no fixed freq
    double gate = 0.0;   // seconds the note is held
    double velocity = 1.0;
    std::uint64_t seed = 1;
};

// Mono samples at kSampleRate, gate + release long.
std::vector<float> RenderLayer(const Layer& layer, const Note& note);

}  // namespace soundsynth
