#pragma once
// Turns parsed recipes into sample buffers at kSampleRate, scaled to their peak.

#include <vector>

#include "Recipe.h"

namespace soundsynth {

// Mono; starts and ends at silence.
std::vector<float> RenderEffect(const Effect& effect);

struct Stereo {
    std::vector<float> left, right;
};
// One pass of the loop; played end to start it has no seam. Throws RecipeError when a
// section's patterns don't fit its length.
Stereo RenderSong(const Song& song);

// Scales every channel together so the loudest sample is `peak`.
void Normalize(std::vector<std::vector<float>*> channels, double peak);

}  // namespace soundsynth
