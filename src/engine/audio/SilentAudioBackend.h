#pragma once
// Plays nothing but keeps time like a sound card: a voice plays for its clip's length on the
// clock it is given (by default the frame clock of the running application, which is the
// simulated clock when headless), or for ever when it loops.

#include <functional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/IdleChannelIndex.h"
#include "engine/core/RecycledMemory.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
  public:
    using Clock = std::function<double()>;
    // Without a clock, time is Time::realtimeSinceStartup().
    explicit SilentAudioBackend(Clock clock = {});

    std::string_view name() const override { return "silent"; }
    bool silent() const override { return true; }
    AudioVoice Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;
    double SurelyPlaysUntil(AudioVoice voice) const override;
    double Now() const override;
    void StopAll() override;
    int channelCount() const override { return static_cast<int>(channels_.size()); }
    int playingCount() const override;

    // What a channel holds now, for tests.
    struct ChannelState {
        const AudioClip* clip = nullptr;  // nullptr unless it plays
        bool loop = false;
        float volume = 0.f;
    };
    ChannelState StateOf(int channel) const;

  private:
    struct Channel {
        std::uint64_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        double start = 0.0;
        bool loop = false;
        bool stopped = true;
        float volume = 1.f;
    };
    bool Busy(const Channel& channel) const { return Busy(channel, Now()); }
    static bool Busy(const Channel& channel, double now);
    static double BusyUntil(const Channel& channel);
    const Channel* Find(AudioVoice voice) const;

    Clock clock_;
    RecycledVector<Channel> channels_;
    IdleChannelIndex idle_;  // which channel Start takes
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
