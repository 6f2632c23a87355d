/*
 * Writes float channels as a 16-bit PCM WAV file. The bytes go to a temporary file beside the
 * target, which replaces it only after the stream has been checked, so an error thrown before then
 * leaves an existing target as it was.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "Dsp.h"

namespace soundsynth {
namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    // Low byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<const std::vector<float>*>& channels) {
    const auto channelCount = static_cast<std::uint32_t>(channels.size());
    // The first channel sets the frame count, so the others must be at least as long.
    const std::size_t frames = channels.empty() ? 0 : channels.front()->size();
    const auto rate = static_cast<std::uint32_t>(kSampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(frames * channelCount * 2);

    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // Scoped so that the stream is closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw std::runtime_error("can't write " + temporary.string());
        }
        out.write("RIFF", 4);
        // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
        // then the samples.
        Put(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        Put(out, 16, 4);
        Put(out, 1, 2);  // PCM
        Put(out, channelCount, 2);
        Put(out, rate, 4);
        Put(out, rate * channelCount * 2, 4);
        Put(out, channelCount * 2, 2);
        Put(out, 16, 2);
        out.write("data", 4);
        Put(out, dataBytes, 4);
        std::vector<char> block;
        block.reserve(frames * channelCount * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            for (const auto* channel : channels) {
                double s = std::clamp(static_cast<double>((*channel)[i]), -1.0, 1.0);
                // Full scale is symmetric, so -1 becomes -32767.
                auto value = static_cast<std::int16_t>(std::lround(s * 32767.0));
                block.push_back(static_cast<char>(value & 0xff));
                block.push_back(static_cast<char>((value >> 8) & 0xff));
            }
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        if (!out) {
            throw std::runtime_error("can't write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace soundsynth
