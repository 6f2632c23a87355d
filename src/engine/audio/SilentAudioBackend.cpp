/*
 * Keeps the books of a sound player that makes no sound. A voice is a channel number plus a
 * serial, and whether it plays is worked out from the clock when asked, so no step has to end it.
 * Start takes the lowest idle channel from idle_, which must hold as many channels as channels_
 * and must hear of stops. A channel's new serial cuts off the voices handed out for it before.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(Clock clock) : clock_(std::move(clock)) {}

double SilentAudioBackend::Now() const {
    return clock_ ? clock_() : Time::realtimeSinceStartup();
}

bool SilentAudioBackend::Busy(const Channel& channel, double now) {
    if (channel.stopped || !channel.clip) {
        return false;
    }
    // A clock of doubles sampled once a frame: allow for its rounding at the clip's end.
    return channel.loop || now - channel.start < channel.clip->length() - 1e-9;
}

// Gives a time slightly before Busy turns false, so the index asks again too early rather than too
// late: a 2 s clip started at 10 gives about 11.999999.
double SilentAudioBackend::BusyUntil(const Channel& channel) {
    if (channel.stopped || !channel.clip) {
        return -IdleChannelIndex::kForever;
    }
    if (channel.loop) {
        return IdleChannelIndex::kForever;
    }
    // Busy ends once now - start reaches length - 1e-9; a microsecond earlier covers the rounding
    // of the sum.
    return channel.start + (channel.clip->length() - 1e-9) - 1e-6;
}

const SilentAudioBackend::Channel* SilentAudioBackend::Find(AudioVoice voice) const {
    if (!voice || voice.channel >= channels_.size() || channels_[voice.channel].serial != voice.serial) {
        return nullptr;
    }
    return &channels_[voice.channel];
}

AudioVoice SilentAudioBackend::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip || clip->frames() == 0) {
        return {};
    }
    const double now = Now();
    std::size_t index = idle_.FirstIdle(
        now, [&](std::size_t i) { return Busy(channels_[i], now); },
        [&](std::size_t i) { return BusyUntil(channels_[i]); });
    // No channel is idle: both lists grow by one, so index, the old size, is valid in each.
    if (index == channels_.size()) {
        channels_.emplace_back();
        idle_.Add();
    }
    Channel& channel = channels_[index];
    // FirstIdle left this channel listed as maybe idle, so the next search that reaches it finds
    // it busy and schedules its end; the index need not be told here.
    channel = Channel{nextSerial_++, std::move(clip), now, loop, false, std::clamp(volume, 0.f, 1.f)};
    return {static_cast<std::uint32_t>(index), channel.serial};
}

void SilentAudioBackend::Stop(AudioVoice voice) {
    if (Find(voice)) {
        channels_[voice.channel].stopped = true;
        channels_[voice.channel].clip.reset();
        // Without this the index could go on counting the channel as busy until its clip's end, or
        // for ever if it looped.
        idle_.MaybeIdle(voice.channel);
    }
}

void SilentAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (Find(voice)) {
        channels_[voice.channel].volume = std::clamp(volume, 0.f, 1.f);
    }
}

bool SilentAudioBackend::IsPlaying(AudioVoice voice) const {
    const Channel* channel = Find(voice);
    return channel && Busy(*channel);
}

double SilentAudioBackend::SurelyPlaysUntil(AudioVoice voice) const {
    const Channel* channel = Find(voice);
    return channel ? BusyUntil(*channel) : -IdleChannelIndex::kForever;
}

void SilentAudioBackend::StopAll() {
    for (auto& channel : channels_) {
        channel.stopped = true;
        channel.clip.reset();
    }
    idle_.AllMaybeIdle();
}

int SilentAudioBackend::playingCount() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return Busy(c); }));
}

SilentAudioBackend::ChannelState SilentAudioBackend::StateOf(int index) const {
    if (index < 0 || index >= channelCount()) {
        return {};
    }
    const Channel& channel = channels_[static_cast<std::size_t>(index)];
    if (!Busy(channel)) {
        return {};
    }
    return {channel.clip.get(), channel.loop, channel.volume};
}

}  // namespace engine
