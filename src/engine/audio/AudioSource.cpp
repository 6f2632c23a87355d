/*
 * Plays one main voice and a number of overlapping one-shots on the current audio back end. Play
 * and PlayOneShot fetch that back end through Backend(), while the other methods use the one
 * remembered in backend_ and do nothing, or report silence, before the first sound. Stops are
 * passed on to an IdleChannelIndex slot if one was registered.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

AudioBackend& AudioSource::Backend() {
    const auto& current = Audio::Current();
    if (backend_ != current) {
        // Voices belong to the back end that started them, so they are stopped while backend_
        // still points to it.
        Stop();
        backend_ = current;
    }
    return *backend_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (!backend_) {
        return;
    }
    backend_->SetVolume(voice_, EffectiveVolume(1.f));
    for (const auto& shot : oneShots_) {
        backend_->SetVolume(shot.voice, EffectiveVolume(shot.scale));
    }
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) {
        return;
    }
    AudioBackend& backend = Backend();
    backend.Stop(voice_);
    voice_ = backend.Start(clip_, loop_, EffectiveVolume(1.f));
    // Reported even though a clip was just started: it may end sooner than the one it replaced, or
    // Start may have returned no voice.
    ReportStop();
}

void AudioSource::Stop() {
    if (!backend_) {
        return;
    }
    backend_->Stop(voice_);
    voice_ = {};
    for (const auto& shot : oneShots_) {
        backend_->Stop(shot.voice);
    }
    oneShots_.clear();
    ReportStop();
}

void AudioSource::ReportStopsTo(std::shared_ptr<IdleChannelIndex> index, std::size_t slot) {
    stopsTo_ = std::move(index);
    stopSlot_ = slot;
}

void AudioSource::ReportStop() {
    if (stopsTo_) {
        stopsTo_->MaybeIdle(stopSlot_);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) {
        return;
    }
    AudioBackend& backend = Backend();
    // Finished shots are dropped here, so the list doesn't grow with every shot played.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    float scale = std::max(volumeScale, 0.f);
    if (AudioVoice voice = backend.Start(std::move(clip), false, EffectiveVolume(scale))) {
        oneShots_.push_back({voice, scale});
    }
}

bool AudioSource::isPlaying() const {
    if (!backend_) {
        return false;
    }
    return backend_->IsPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return backend_->IsPlaying(shot.voice); });
}

double AudioSource::SurelyPlaysUntil() const {
    double until = -IdleChannelIndex::kForever;
    if (!backend_) {
        return until;
    }
    // The latest time wins, since one sounding voice keeps the source playing: 3.0 and 5.0 give
    // 5.0.
    until = backend_->SurelyPlaysUntil(voice_);
    for (const auto& shot : oneShots_) {
        until = std::max(until, backend_->SurelyPlaysUntil(shot.voice));
    }
    return until;
}

}  // namespace engine
