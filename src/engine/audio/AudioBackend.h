#pragma once
// Where sound goes: the SDL2_mixer back end (a sound card) or the silent back end (headless
// runs, tests, machines without a device). Both keep the same state, so a voice started on
// either plays for its clip's length unless it loops or is stopped.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// One playing sound. Stale once it ends, is stopped, or its channel is reused.
struct AudioVoice {
    std::uint32_t channel = 0;
    std::uint64_t serial = 0;  // 0: no voice
    explicit operator bool() const { return serial != 0; }
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    virtual bool silent() const = 0;

    // Plays `clip` from its start on a free channel (opening one more when all are busy).
    // `volume` is 0..1. Returns an empty voice when it cannot play.
    virtual AudioVoice Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    // The back end's clock, in seconds, and a time on it before which `voice` surely plays on
    // unless it is stopped: +infinity while it loops, no later than Now() when there is no such
    // time (it does not play, or the sound card decides). Lets a caller keeping many voices ask
    // IsPlaying only once that time has come.
    virtual double Now() const = 0;
    virtual double SurelyPlaysUntil(AudioVoice voice) const = 0;
    virtual void StopAll() = 0;

    // Channels opened so far (they only grow) and how many of them play now.
    virtual int channelCount() const = 0;
    virtual int playingCount() const = 0;
};

}  // namespace engine
