#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// Where the mixer is in a long mapped clip (a song), so that the pages it has played leave
// memory instead of the whole song becoming resident as it plays. Written by the mixer thread
// only, while the channel plays.
struct PlayedPages {
    const AudioClip* clip = nullptr;
    std::size_t played = 0;    // bytes into the clip
    std::size_t released = 0;  // bytes before this have been given back
};

struct MixerAudioBackend::Channel {
    std::uint64_t serial = 0;
    std::shared_ptr<const AudioClip> clip;  // keeps the samples alive while the mixer reads them
    Mix_Chunk chunk{};
    PlayedPages pages;
};

namespace {

// Clips from this size on (about 6 s) give back what they played.
constexpr std::size_t kReleasedClipBytes = std::size_t{1} << 20;
// Played bytes given back at once (about 1.5 s).
constexpr std::size_t kReleaseStep = std::size_t{256} << 10;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// A mixer effect that leaves the sound as it is and follows the play position: the mixer hands
// it each stretch of the clip it mixes, in order, starting again at the clip's start on a loop.
void FollowPlayed(int, void*, int len, void* udata) {
    auto& pages = *static_cast<PlayedPages*>(udata);
    const std::size_t size = pages.clip->samples().size_bytes();
    pages.played += static_cast<std::size_t>(len);
    if (pages.played >= size) {  // looped
        pages.clip->ReleasePages(pages.released, size);
        pages.played -= size;
        pages.released = 0;
    }
    if (pages.played - pages.released >= kReleaseStep) {
        pages.clip->ReleasePages(pages.released, pages.played);
        pages.released = pages.played;
    }
}

// The channel stopped or ended: none of the clip needs to stay.
void ReleaseAll(int, void* udata) {
    auto& pages = *static_cast<PlayedPages*>(udata);
    pages.clip->ReleasePages(0, pages.clip->samples().size_bytes());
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    int opened = Mix_AllocateChannels(kInitialChannels);
    for (int i = 0; i < opened; ++i) {
        backend->channels_.push_back(std::make_unique<Channel>());
    }
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Owns(AudioVoice voice) const {
    return voice && voice.channel < channels_.size() && channels_[voice.channel]->serial == voice.serial;
}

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
    channel.chunk.allocated = 0;
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(channel.clip->samples().data()));
    channel.chunk.alen = static_cast<Uint32>(channel.clip->samples().size() * sizeof(std::int16_t));
    channel.chunk.volume = MIX_MAX_VOLUME;
    channel.serial = nextSerial_++;
    Mix_Volume(index, MixerVolume(volume));
    // Registered on the halted channel, so it sees the clip from its first sample; the mixer
    // drops it when the channel stops or ends.
    const bool follow = channel.clip->mapped() && channel.chunk.alen >= kReleasedClipBytes;
    if (follow) {
        channel.pages = PlayedPages{channel.clip.get()};
        Mix_RegisterEffect(index, FollowPlayed, ReleaseAll, &channel.pages);
    }
    if (Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0) < 0) {
        Log::Debug("MixerAudioBackend::Start() - {0}: {1}", channel.clip->name(), Mix_GetError());
        if (follow) {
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

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
}

int MixerAudioBackend::playingCount() const {
    return Mix_Playing(-1);
}

}  // namespace engine
