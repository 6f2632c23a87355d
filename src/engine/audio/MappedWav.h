#pragma once
// A WAV file already in the mixing format (PCM, 16 bits, stereo, 44.1 kHz), kept open and mapped
// read-only: its samples are played from the file, with no decoded copy (long music tracks would
// otherwise take tens of megabytes of heap while they load). The mixer reads them with pread, so
// even the pages in play stay in the page cache rather than in the process's memory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace engine {

struct MappedWav {
    // Keeps the mapping and the open file alive; the samples point into the mapping.
    std::shared_ptr<const void> mapping;
    std::span<const std::int16_t> samples;
    // The open file and where the samples start in it, for reading them without the mapping.
    int file = -1;
    std::size_t fileOffset = 0;
};

// The mapped samples, or none when the file is not such a WAV (then it must be decoded).
std::optional<MappedWav> MapMixFormatWav(const std::filesystem::path& file);

// Copies `count` bytes at `offset` of an open file into `out` with pread: the page cache holds
// them, and unlike mapped pages it is not the process's memory. False when it could not read.
bool ReadFileBytes(int file, std::size_t offset, void* out, std::size_t count);

}  // namespace engine
