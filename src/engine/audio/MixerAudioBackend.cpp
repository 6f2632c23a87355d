#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// A mapped clip (a song) is played from its file, not its mapping: the mixer plays silence of the
// clip's length (untouched anonymous pages, which the kernel backs with its one zero page), and
// the channel's effect writes the clip's samples over each stretch of it, read with pread. So no
// page of the song becomes the process's memory as it plays; the file stays in the page cache.
// Written by the mixer thread only, while the channel plays.
struct FilePlayback {
    const AudioClip* clip = nullptr;
    std::size_t played = 0;  // bytes into the clip
};

// Read-only zero pages that nothing writes; they take no memory until read, and then the zero page.
struct SilentPages {
    SilentPages() = default;
    SilentPages(const SilentPages&) = delete;
    SilentPages& operator=(const SilentPages&) = delete;
    ~SilentPages() { Unmap(); }

    // At least `size` bytes of silence, or nullptr. Only while the mixer is not reading them.
    void* Reserve(std::size_t size) {
#if defined(__EMSCRIPTEN__)
        (void)size;
        return nullptr;  // there a mapping is heap memory: play the clip's own samples
#else
        if (size > bytes_) {
            Unmap();
            void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (p != MAP_FAILED) {
                base_ = p;
                bytes_ = size;
            }
        }
        return base_;
#endif
    }

  private:
    void Unmap() {
        if (base_) {
            ::munmap(base_, bytes_);
        }
        base_ = nullptr;
        bytes_ = 0;
    }
    void* base_ = nullptr;
    std::size_t bytes_ = 0;
};

struct MixerAudioBackend::Channel {
    std::uint64_t serial = 0;
    std::shared_ptr<const AudioClip> clip;  // keeps the samples alive while the mixer reads them
    Mix_Chunk chunk{};
    FilePlayback playback;
    SilentPages silence;
};

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// A mixer effect that puts the clip's samples in the stretch the mixer mixes. The mixer hands it
// each stretch of the chunk in order, before volume and mixing, and starts again at the chunk's
// start on a loop; no stretch crosses the end.
void PlayFromFile(int, void* stream, int len, void* udata) {
    auto& playback = *static_cast<FilePlayback*>(udata);
    const std::size_t size = playback.clip->samples().size_bytes();
    const std::size_t count = std::min(static_cast<std::size_t>(len), size - playback.played);
    playback.clip->CopyBytes(playback.played, stream, count);
    playback.played += count;
    if (playback.played >= size) {
        playback.played = 0;
    }
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() = default;

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so clips play as decoded.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) !=
        0) {
        error = Mix_GetError();
        // Balances the successful SDL_InitSubSystem() above, as no destructor will run for a back
        // end that was never built.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // The mixer returns the count it really allocated, and the records follow that number, not the
    // request.
    int opened = Mix_AllocateChannels(kInitialChannels);
    for (int i = 0; i < opened; ++i) {
        backend->channels_.push_back(std::make_unique<Channel>());
    }
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback has to end here, in the destructor body, because the clips and chunks in channels_
    // are freed right after it.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Serials start at 1 and go up with each start, so an old handle stops matching once its channel
// is reused. A voice that merely ended still matches, which is why IsPlaying() asks the mixer as
// well.
bool MixerAudioBackend::Owns(AudioVoice voice) const {
    return voice && voice.channel < channels_.size() && channels_[voice.channel]->serial == voice.serial;
}

// Returns the first idle channel or grows the pool: with 16 busy it asks for 32 and returns index
// 16, the first new one. The result is -1 when the mixer adds none.
int MixerAudioBackend::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i))) {
            return static_cast<int>(i);
        }
    }
    int wanted = static_cast<int>(channels_.size()) + kChannelGrowth;
    int opened = Mix_AllocateChannels(wanted);
    if (opened <= static_cast<int>(channels_.size())) {
        return -1;
    }
    int first = static_cast<int>(channels_.size());
    while (static_cast<int>(channels_.size()) < opened) {
        channels_.push_back(std::make_unique<Channel>());
    }
    return first;
}

AudioVoice MixerAudioBackend::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip || clip->frames() == 0) {
        return {};
    }
    int index = FreeChannel();
    if (index < 0) {
        Log::Debug("MixerAudioBackend::Start() - no channel for {0}", clip->name());
        return {};
    }
    Mix_HaltChannel(index);
    Channel& channel = *channels_[static_cast<std::size_t>(index)];
    channel.clip = std::move(clip);
    const std::span<const std::int16_t> samples = channel.clip->samples();
    // The channel is halted, so the mixer reads none of its silence now.
    void* silence = channel.clip->mapped() ? channel.silence.Reserve(samples.size_bytes()) : nullptr;
    channel.chunk.allocated = 0;
    channel.chunk.abuf = static_cast<Uint8*>(silence ? silence : const_cast<std::int16_t*>(samples.data()));
    channel.chunk.alen = static_cast<Uint32>(samples.size_bytes());
    channel.chunk.volume = MIX_MAX_VOLUME;
    channel.serial = nextSerial_++;
    Mix_Volume(index, MixerVolume(volume));
    // Registered on the halted channel, so it sees the clip from its first sample; the mixer
    // drops it when the channel stops or ends.
    const bool fromFile = silence != nullptr;
    if (fromFile) {
        channel.playback = FilePlayback{channel.clip.get()};
        Mix_RegisterEffect(index, PlayFromFile, nullptr, &channel.playback);
    }
    if (Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0) < 0) {
        Log::Debug("MixerAudioBackend::Start() - {0}: {1}", channel.clip->name(), Mix_GetError());
        if (fromFile) {
            Mix_UnregisterAllEffects(index);
        }
        channel.serial = 0;
        return {};
    }
    return {static_cast<std::uint32_t>(index), channel.serial};
}

void MixerAudioBackend::Stop(AudioVoice voice) {
    if (Owns(voice)) {
        Mix_HaltChannel(static_cast<int>(voice.channel));
    }
}

void MixerAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (Owns(voice)) {
        Mix_Volume(static_cast<int>(voice.channel), MixerVolume(volume));
    }
}

bool MixerAudioBackend::IsPlaying(AudioVoice voice) const {
    return Owns(voice) && Mix_Playing(static_cast<int>(voice.channel)) != 0;
}

double MixerAudioBackend::Now() const {
    return Time::realtimeSinceStartup();
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
}

int MixerAudioBackend::playingCount() const {
    return Mix_Playing(-1);
}

}  // namespace engine
