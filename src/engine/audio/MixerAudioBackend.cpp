/*
 * Plays voices on SDL2_mixer channels, with one Channel record per mixer channel at the same
 * index. Start() picks an idle channel, or asks the mixer for more, and stamps the record with a
 * fresh serial. The other voice calls check that serial through Owns(), so a handle whose channel
 * has been reused has no effect on the new sound. The mixer reads clip memory directly, which
 * makes the lifetime of the records and the order of teardown matter.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The mixer keeps a pointer to chunk while it plays. Records are therefore held by unique_ptr, so
// their addresses stay put when the vector grows.
struct MixerAudioBackend::Channel {
    std::uint64_t serial = 0;
    std::shared_ptr<const AudioClip> clip;  // keeps the samples alive while the mixer reads them
    Mix_Chunk chunk{};
};

namespace {
int MixerVolume(float volume) {
    // Maps 0..1 to the mixer's 0..128, rounded: 0.5 gives 64 and 0.3 gives 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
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
    // The mixer must be done with this channel before its clip is replaced, since that may free
    // the samples it was reading.
    Mix_HaltChannel(index);
    Channel& channel = *channels_[static_cast<std::size_t>(index)];
    channel.clip = std::move(clip);
    // Marks the buffer as not owned by the mixer; it belongs to the clip. The const_cast below is
    // needed just because Mix_Chunk has a non-const pointer.
    channel.chunk.allocated = 0;
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(channel.clip->samples().data()));
    channel.chunk.alen = static_cast<Uint32>(channel.clip->samples().size() * sizeof(std::int16_t));
    // The chunk stays at full volume, so the channel volume alone sets the loudness.
    channel.chunk.volume = MIX_MAX_VOLUME;
    channel.serial = nextSerial_++;
    Mix_Volume(index, MixerVolume(volume));
    // The last argument counts repeats: -1 loops until stopped, 0 plays once.
    if (Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0) < 0) {
        Log::Debug("MixerAudioBackend::Start() - {0}: {1}", channel.clip->name(), Mix_GetError());
        // Serial 0 matches no voice, so the record counts as unowned until the next start.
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
