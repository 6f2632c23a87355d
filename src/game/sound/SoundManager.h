#pragma once
// Plays all music and sound effects, by name. Clips are loaded once into a cache; one music
// channel and a set of effect channels that grows when all are busy; the player's music and
// effect switches are honoured. One instance for the whole run: it survives scene loads.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class IdleChannelIndex;
class Transform;
}  // namespace engine

namespace game {

class SoundManager : public engine::Component {
  public:
    enum class TYPE { BGM = 0, EFFECT = 1, MAX_TYPE = 2, TITLE_BGM = 3 };

    // The scene's sound manager; when there is none, a new object "_SoundManager" with one.
    static SoundManager* Instance();

    // Routines without waits: load "Sounds/EffectSound/<name>" or "Sounds/BGM/<name>" into
    // the cache unless it is there already; a missing clip logs "Can't find asset: <name>".
    engine::Routine LoadSFXAudioClip(std::string assetName);
    engine::Routine LoadBGMAudioClip(std::string assetName);
    std::shared_ptr<const engine::AudioClip> GetAudioClip(std::string_view name) const;

    // Logs "PlayOneShot: <name>"; with effects on, plays the cached clip once on a free
    // effect channel at that channel's volume.
    void PlayOneShot(std::string_view name);
    void PlayEffect(std::string_view name, bool loop);
    void StopEffect(std::string_view name);
    void StopAllEffect();
    void PlayBGM(std::string_view name, bool loop);
    void StopBGM();
    // Changes the volume of the channels of that type that play now; `volumes` stays.
    void SetVolume(TYPE type, float vol);
    // Flips and saves the switch of the type and returns its new value (true: sound on).
    bool MuteSound(TYPE type);
    void SetCameraTrasnform(engine::Transform* camTr);

    const std::vector<engine::AudioSource*>& effectChannels() const { return listAudioSfx; }
    engine::AudioSource* musicChannel() const { return _audioBGM; }
    float volume(TYPE type) const;

    void Awake() override;
    void Update() override;

  private:
    void LoadAudioClip(std::string_view folder, const std::string& assetName);
    engine::AudioSource* FreeEffectChannel();
    engine::AudioSource* AddChannel();
    engine::AudioSource* AddEffectChannel();

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Transform> cameraTr;
    std::array<float, 2> volumes{0.5f, 0.5f};
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> dicClip;
    std::vector<engine::AudioSource*> listAudioSfx;
    // Which of listAudioSfx are quiet: the first quiet one is found without asking every channel.
    std::shared_ptr<engine::IdleChannelIndex> quietSfx;
    engine::AudioSource* _audioBGM = nullptr;

    static inline engine::Ref<SoundManager> instance;
};

}  // namespace game
