#pragma once
// A sound player on a scene object: a clip, loop, volume and mute, Play/Stop, and one-shots
// laid over it. isPlaying covers both the clip and any one-shot still sounding. Sounds stop
// when the object is deactivated or destroyed. `loop` takes effect at the next Play.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/IdleChannelIndex.h"
#include "engine/core/Component.h"
#include "engine/core/RecycledMemory.h"

namespace engine {

class AudioSource : public Component {
  public:
    ~AudioSource() override;
    bool ReceivesFrameCallbacks() const override { return false; }

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from its start (stopping it first when it plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once over whatever plays, at volume × volumeScale; leaves clip() alone.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    bool isPlaying() const;
    // A time on the back end's clock before which the source surely plays on unless it is stopped
    // (see AudioBackend::SurelyPlaysUntil).
    double SurelyPlaysUntil() const;
    // From now on, whenever the source may have gone quiet before its time (it was stopped,
    // restarted or disabled), marks `slot` of `index` as maybe idle: for a set of sources that
    // finds a quiet one through the index.
    void ReportStopsTo(std::shared_ptr<IdleChannelIndex> index, std::size_t slot);

    void OnDisable() override { Stop(); }

  private:
    struct OneShot {
        AudioVoice voice;
        float scale;
    };
    AudioBackend& Backend();
    float EffectiveVolume(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void ApplyVolume();
    void ReportStop();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.f;
    bool mute_ = false;
    std::shared_ptr<AudioBackend> backend_;  // the back end this source's voices play on
    AudioVoice voice_;
    RecycledVector<OneShot> oneShots_;
    std::shared_ptr<IdleChannelIndex> stopsTo_;
    std::size_t stopSlot_ = 0;
};

}  // namespace engine
