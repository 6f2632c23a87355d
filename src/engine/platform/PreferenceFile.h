#pragma once
// The on-disk form of the preference store: a header with the format version, the entry
// count, each entry as "<key length> <value length>\n<key><value>\n", then a CRC-32 of all of
// that. Any byte string can be stored as it is, and a file cut short or changed is detected.
//
//   horde-runner preferences 1
//   2
//   4 11
//   User{"gold":10}
//   ...
//   crc32 1a2b3c4d

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using PreferenceEntries = std::map<std::string, std::string, std::less<>>;

struct PreferenceFile {
    static constexpr int kVersion = 1;
    // Far more than any store holds (six small documents take a few kilobytes): a larger file is
    // not read at all.
    static constexpr std::uint64_t kMaxBytes = 16u << 20;
    // Enough of the start of a file for LooksLikeAFile().
    static constexpr std::size_t kHeaderBytes = 32;

    // False when `start` (the first bytes of a file, up to kHeaderBytes) shows that the file is
    // not of this format, so that the rest need not be read.
    static bool LooksLikeAFile(std::string_view start);

    static std::string Encode(const PreferenceEntries& entries);
    // The same into `out` (replaced), which keeps its capacity between saves.
    static void EncodeInto(const PreferenceEntries& entries, std::string& out);
    // The entries, or none with the reason in `error` when the bytes are not a whole file of
    // this format and version.
    static std::optional<PreferenceEntries> Decode(std::string_view bytes, std::string& error);
};

std::uint32_t Crc32(std::string_view bytes);

}  // namespace engine
