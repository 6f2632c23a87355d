/*
 * Keeps one process-wide slot for the installed back end, which an AudioModule fills when built
 * and empties when destroyed. While the slot is empty, Current() hands out one shared silent back
 * end, created on first use. Open() also ends in a silent back end when no device opens, so the
 * caller gets something playable either way.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<AudioBackend>& Installed() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}

const std::shared_ptr<AudioBackend>& DefaultSilent() {
    static const std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudioBackend>();
    return backend;
}

}  // namespace

const std::shared_ptr<AudioBackend>& Audio::Current() {
    const auto& installed = Installed();
    return installed ? installed : DefaultSilent();
}

void Audio::Install(std::shared_ptr<AudioBackend> backend) {
    Installed() = std::move(backend);
}

std::shared_ptr<AudioBackend> Audio::Open(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string error;
        if (auto mixer = MixerAudioBackend::Open(error)) {
            return mixer;
        }
        Log::Warning("Audio: no sound device ({0}); the game runs silent", error);
    }
    return std::make_shared<SilentAudioBackend>();
}

AudioModule::AudioModule(AudioOutput output) : AudioModule(Audio::Open(output)) {}

AudioModule::AudioModule(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    Audio::Install(backend_);
}

AudioModule::~AudioModule() {
    // A module built later may have put its own back end in the slot, so it is emptied just when
    // it still holds ours.
    if (Audio::Current() == backend_) {
        Audio::Install(nullptr);
    }
}

void AudioModule::OnShutdown() {
    backend_->StopAll();
}

}  // namespace engine
