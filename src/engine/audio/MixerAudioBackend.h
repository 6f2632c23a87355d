#pragma once
// Sound through SDL2_mixer: every voice is a mixer channel playing a clip's samples in place.
// The channel count starts small and grows whenever every channel is busy.

#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
  public:
    // Opens the default sound device; nullptr (with the reason in `error`) when none opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "mixer"; }
    bool silent() const override { return false; }
    AudioVoice Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void Stop(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsPlaying(AudioVoice voice) const override;
    double Now() const override;
    // The mixer thread ends voices: there is no sure time.
    double SurelyPlaysUntil(AudioVoice) const override { return -std::numeric_limits<double>::infinity(); }
    void StopAll() override;
    int channelCount() const override { return static_cast<int>(channels_.size()); }
    int playingCount() const override;

    static constexpr int kInitialChannels = 16;
    static constexpr int kChannelGrowth = 16;

  private:
    struct Channel;
    MixerAudioBackend();
    bool Owns(AudioVoice voice) const;
    int FreeChannel();

    std::vector<std::unique_ptr<Channel>> channels_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
