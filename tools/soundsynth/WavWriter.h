#pragma once
// Writes 16-bit PCM WAV files at kSampleRate, through a temporary file and a rename.

#include <filesystem>
#include <vector>

namespace soundsynth {

// One buffer per channel, all the same length, samples in -1..1. Throws std::runtime_error.
void WriteWav(const std::filesystem::path& file, const std::vector<const std::vector<float>*>& channels);

}  // namespace soundsynth
