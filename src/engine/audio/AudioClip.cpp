/*
 * Builds clips from files or from samples in memory. Load tries to map the file first, and only
 * when that gives nothing reads it whole and decodes it, so both routes end in the same kind of
 * clip. Either way samples_ is a view: over owned_ for decoded or generated sound, over memory
 * held by mapping_ for a mapped file.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/MappedWav.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

// owned_ is declared before samples_, so the vector has already moved in when the view is taken.
// Swapping those two members would leave the view on an empty vector.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), owned_(std::move(samples)), samples_(owned_) {}

AudioClip::AudioClip(std::string name, MappedWav mapped)
    : name_(std::move(name)),
      mapping_(std::move(mapped.mapping)),
      samples_(mapped.samples),
      file_(mapped.file),
      fileOffset_(mapped.fileOffset) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    if (std::optional<MappedWav> mapped = MapMixFormatWav(file)) {
        return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(*mapped)));
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Error("AudioClip::Load() - can't open {0}", file.string());
        return nullptr;
    }
    // Opening at the end makes tellg the file's size; the seek back to 0 must come before the
    // read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        Log::Error("AudioClip::Load() - can't read {0}", file.string());
        return nullptr;
    }
    DecodeResult decoded = DecodeAudio(bytes);
    if (!decoded.samples) {
        Log::Error("AudioClip::Load() - {0}: {1}", file.string(), decoded.error);
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(*decoded.samples)));
}

void AudioClip::CopyBytes(std::size_t byte, void* out, std::size_t count) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples_.data());
    if (mapped() && ReadFileBytes(file_, fileOffset_ + byte, out, count)) {
        return;
    }
    std::memcpy(out, bytes + byte, count);  // decoded, or the file could not be read: the same bytes
}

std::filesystem::path AudioClip::FindResource(std::string_view resourcePath) {
    static constexpr const char* kExtensions[] = {".wav", ".ogg"};
    std::error_code ec;
    for (const auto& root : Paths::AssetRoots()) {
        for (const char* extension : kExtensions) {
            // The extension is appended rather than replaced, so a dot in the name survives:
            // "hit.2" gives "hit.2.wav".
            std::filesystem::path candidate = root / (std::string(resourcePath) + extension);
            if (std::filesystem::is_regular_file(candidate, ec)) {
                return candidate;
            }
        }
    }
    return {};
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples) {
    // Drops a trailing half frame: 5 samples become 4, two whole stereo frames.
    samples.resize(samples.size() - samples.size() % kChannels);
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 22050 frames, hence 44100 zero samples.
    auto frames = static_cast<std::size_t>(seconds * kFrequency + 0.5);
    return FromSamples(std::move(name), std::vector<std::int16_t>(frames * kChannels, 0));
}

}  // namespace engine
