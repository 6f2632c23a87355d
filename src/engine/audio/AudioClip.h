#pragma once
// A sound in the mixing format: 16-bit stereo at 44.1 kHz, interleaved. Decoded once, or,
// for a WAV already in that format, read straight from the mapped file. Clips are immutable and
// shared; a back end keeps a clip alive while it plays it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MappedWav;

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // Decodes a WAV or Ogg Vorbis file. Logs why and returns nullptr when it can't.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name);
    // The first "<resourcePath>.wav" or "<resourcePath>.ogg" under the asset roots, root by root,
    // so a file in the source assets replaces a generated one of either kind. Empty when none.
    static std::filesystem::path FindResource(std::string_view resourcePath);
    // Interleaved stereo samples in the mixing format (tests, generated sounds).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples);
    // Silence of the given length.
    static std::shared_ptr<const AudioClip> Silence(std::string name, double seconds);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    std::span<const std::int16_t> samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / kChannels; }
    // Length in seconds.
    double length() const { return static_cast<double>(frames()) / kFrequency; }
    // Whether the samples are read straight from a mapped file.
    bool mapped() const { return mapping_ != nullptr; }
    // Copies the samples' bytes [byte, byte + count) into `out`. A mapped clip reads them from its
    // file rather than through the mapping, so playing it leaves no pages of it in memory.
    void CopyBytes(std::size_t byte, void* out, std::size_t count) const;

  private:
    AudioClip(std::string name, std::vector<std::int16_t> samples);
    AudioClip(std::string name, MappedWav mapped);

    std::string name_;
    std::vector<std::int16_t> owned_;
    std::shared_ptr<const void> mapping_;
    std::span<const std::int16_t> samples_;
    int file_ = -1;  // open while mapping_ lives
    std::size_t fileOffset_ = 0;
};

}  // namespace engine
