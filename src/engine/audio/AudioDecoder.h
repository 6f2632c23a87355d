#pragma once
// Turns the bytes of a sound file (WAV or Ogg Vorbis) into samples in the mixing format
// of AudioClip (16-bit stereo at 44.1 kHz, interleaved).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodeResult {
    std::optional<std::vector<std::int16_t>> samples;  // empty on failure
    std::string error;                                 // why it failed
};

DecodeResult DecodeAudio(std::span<const std::uint8_t> bytes);

}  // namespace engine
