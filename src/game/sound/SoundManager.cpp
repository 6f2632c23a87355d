/*
 * Plays music and effects from a cache of loaded clips. The load routines fill dicClip, and the
 * play methods look a name up there and do nothing audible when it is missing, so loading has to
 * come first. Awake creates the music channel and the starting effect channels; an effect takes an
 * idle channel or adds one. The saved preferences are read when a sound starts: effects switched
 * off are skipped, while music switched off still runs, muted.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IdleChannelIndex.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GlobalDefines.h"
#include "game/core/UtilFunctions.h"
#include "game/data/saved/PreferencesDataManager.h"

namespace game {

SoundManager* SoundManager::Instance() {
    if (SoundManager* live = instance.get()) {
        return live;
    }
    if (auto* found = engine::FindObjectOfType<SoundManager>()) {
        instance = found;
        return found;
    }
    return engine::GameObject::Create("_SoundManager")->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    // Set before the duplicate check because Update dereferences it without a test.
    _transform = &transform();
    // A second manager destroys its whole object and leaves before adding channels, so the
    // registered one keeps its cache and music.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().DontDestroyOnLoad();
    volumes = {0.5f, 0.5f};
    _audioBGM = AddChannel();
    for (int i = 0; i < GlobalDefines::DEFAULT_AUDIO_SOURCE_NUM; ++i) {
        AddEffectChannel();
    }
}

engine::AudioSource* SoundManager::AddChannel() {
    return gameObject().AddComponent<engine::AudioSource>();
}

void SoundManager::Update() {
    // Sounds come from the camera's position, or from the origin while no camera is set.
    _transform->SetPosition(cameraTr ? cameraTr->position() : engine::math::kZero);
}

// The name is taken by value so the routine's frame holds its own copy, whatever happens to the
// caller's string.
engine::Routine SoundManager::LoadSFXAudioClip(std::string assetName) {
    LoadAudioClip("EffectSound/", assetName);
    co_return;
}

engine::Routine SoundManager::LoadBGMAudioClip(std::string assetName) {
    LoadAudioClip("BGM/", assetName);
    co_return;
}

void SoundManager::LoadAudioClip(std::string_view folder, const std::string& assetName) {
    // The key is the bare name without its folder, so an effect and a music track need different
    // names: the second one loaded would be taken as already cached.
    if (dicClip.count(assetName)) {
        return;
    }
    std::string path = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_SOUNDS);
    path.append(folder).append(assetName);
    std::filesystem::path file = engine::AudioClip::FindResource(path);
    if (file.empty()) {
        engine::Log::Write(engine::LogLevel::Error, "Can't find asset: " + assetName);
        return;
    }
    // A file that can't be decoded says why; the name stays out of the cache.
    if (auto clip = engine::AudioClip::Load(file, assetName)) {
        dicClip.emplace(assetName, std::move(clip));
    }
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetAudioClip(std::string_view name) const {
    auto it = dicClip.find(name);
    return it == dicClip.end() ? nullptr : it->second;
}

engine::AudioSource* SoundManager::AddEffectChannel() {
    if (!quietSfx) {
        quietSfx = std::make_shared<engine::IdleChannelIndex>();
    }
    engine::AudioSource* channel = AddChannel();
    // The index reported is the place the channel is about to take: with three channels present it
    // is 3, and push_back then fills slot 3. Registering after the push would be off by one.
    channel->ReportStopsTo(quietSfx, listAudioSfx.size());
    listAudioSfx.push_back(channel);
    quietSfx->Add();
    return channel;
}

// The first effect channel that plays nothing, else a new one.
engine::AudioSource* SoundManager::FreeEffectChannel() {
    if (quietSfx) {
        std::size_t index = quietSfx->FirstIdle(
            engine::Audio::Current()->Now(), [this](std::size_t i) { return listAudioSfx[i]->isPlaying(); },
            [this](std::size_t i) { return listAudioSfx[i]->SurelyPlaysUntil(); });
        // An index at or past the end means no idle channel was found, so the pool grows by one.
        if (index < listAudioSfx.size()) {
            return listAudioSfx[index];
        }
    }
    return AddEffectChannel();
}

void SoundManager::PlayOneShot(std::string_view name) {
    engine::Log::Debug("PlayOneShot: {}", name);
    if (!PreferencesDataManager::GetData().effectSoundOn) {
        return;
    }
    if (auto clip = GetAudioClip(name)) {
        FreeEffectChannel()->PlayOneShot(std::move(clip));
    }
}

void SoundManager::PlayEffect(std::string_view name, bool loop) {
    if (!PreferencesDataManager::GetData().effectSoundOn) {
        return;
    }
    auto clip = GetAudioClip(name);
    if (!clip) {
        return;
    }
    // The channel may have served another sound, so clip, loop and volume are all set again before
    // Play.
    engine::AudioSource* channel = FreeEffectChannel();
    channel->SetClip(std::move(clip));
    channel->SetLoop(loop);
    channel->SetVolume(volumes[static_cast<int>(TYPE::EFFECT)]);
    channel->Play();
}

void SoundManager::StopEffect(std::string_view name) {
    for (engine::AudioSource* channel : listAudioSfx) {
        // Stops the first playing match only; a sound running on two channels needs two calls. A
        // channel that was never given a clip is passed over by the null test.
        if (channel->clip() && channel->clip()->name() == name && channel->isPlaying()) {
            channel->Stop();
            return;
        }
    }
}

void SoundManager::StopAllEffect() {
    for (engine::AudioSource* channel : listAudioSfx) {
        if (channel->isPlaying()) {
            channel->Stop();
        }
    }
}

void SoundManager::PlayBGM(std::string_view name, bool loop) {
    // The old track stops before the lookup, so an unknown name leaves silence.
    _audioBGM->Stop();
    auto clip = GetAudioClip(name);
    if (!clip) {
        return;
    }
    if (_audioBGM->clip() && _audioBGM->clip()->name() == name) {
        _audioBGM->Play();
        return;
    }
    if (!PreferencesDataManager::GetData().bgmSoundOn) {
        // Muting instead of returning keeps the track running, so MuteSound can make it audible
        // later without a new PlayBGM.
        _audioBGM->SetMute(true);
    }
    _audioBGM->SetClip(std::move(clip));
    _audioBGM->SetLoop(loop);
    _audioBGM->SetVolume(volumes[static_cast<int>(TYPE::BGM)]);
    _audioBGM->Play();
}

void SoundManager::StopBGM() {
    if (_audioBGM->isPlaying()) {
        _audioBGM->Stop();
    }
}

// The new level lasts until PlayEffect or a change of track sets the channel from `volumes` again.
void SoundManager::SetVolume(TYPE type, float vol) {
    if (type == TYPE::BGM) {
        if (_audioBGM->isPlaying()) {
            _audioBGM->SetVolume(vol);
        }
    } else if (type == TYPE::EFFECT) {
        for (engine::AudioSource* channel : listAudioSfx) {
            if (channel->isPlaying()) {
                channel->SetVolume(vol);
            }
        }
    }
}

bool SoundManager::MuteSound(TYPE type) {
    if (type == TYPE::EFFECT) {
        // Only the saved switch changes; effects already playing run on, and later plays check it.
        bool on = !PreferencesDataManager::GetData().effectSoundOn;
        PreferencesDataManager::SetEffectSoundState(on);
        return on;
    }
    if (type == TYPE::BGM) {
        bool on = !PreferencesDataManager::GetData().bgmSoundOn;
        // Mute is the opposite of the switch: with music on, `on` becomes false, the channel is
        // muted and false is saved.
        _audioBGM->SetMute(!on);
        PreferencesDataManager::SetBGMSoundState(on);
        return on;
    }
    return false;
}

void SoundManager::SetCameraTrasnform(engine::Transform* camTr) {
    cameraTr = camTr;
}

float SoundManager::volume(TYPE type) const {
    // TITLE_BGM and MAX_TYPE have values beyond the two-element array, so they answer 0 instead of
    // indexing it.
    return type == TYPE::BGM || type == TYPE::EFFECT ? volumes[static_cast<int>(type)] : 0.f;
}

}  // namespace game
