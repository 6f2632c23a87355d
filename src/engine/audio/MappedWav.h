#pragma once
// A WAV file already in the mixing format (PCM, 16 bits, stereo, 44.1 kHz), mapped read-only
// into memory: its samples are played straight from the file's pages, with no decoded copy
// (long music tracks would otherwise take tens of megabytes of heap while they load).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace engine {

struct MappedWav {
    // Keeps the mapping alive; the samples point into it.
    std::shared_ptr<const void> mapping;
    std::span<const std::int16_t> samples;
};

// The mapped samples, or none when the file is not such a WAV (then it must be decoded).
std::optional<MappedWav> MapMixFormatWav(const std::filesystem::path& file);

// Takes the whole pages inside [begin, end) of a mapping made above out of the process's memory;
// the next read maps them from the file again, unchanged.
void ReleaseMappedPages(const void* begin, const void* end);

}  // namespace engine
