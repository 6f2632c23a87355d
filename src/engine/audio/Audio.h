#pragma once
// Choosing and owning the audio back end.
//
//   app.AddModule<engine::AudioModule>(headless ? engine::AudioOutput::Silent : engine::AudioOutput::Device);
//
// Audio sources play on Audio::Current(): the back end of the live AudioModule, or a shared
// silent one when none was added (tests that build a bare Application).

#include <memory>

#include "engine/app/Module.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioOutput {
    Silent,  // no sound at all; voices still keep time
    Device,  // the default sound device through SDL2_mixer, else silent
};

class Audio {
  public:
    static const std::shared_ptr<AudioBackend>& Current();
    // nullptr goes back to the shared silent back end.
    static void Install(std::shared_ptr<AudioBackend> backend);
    // For Device: when no device opens, logs one line and returns a silent back end.
    static std::shared_ptr<AudioBackend> Open(AudioOutput output);
};

// Installs a back end for the life of the application and silences it at shutdown.
class AudioModule : public Module {
  public:
    explicit AudioModule(AudioOutput output);
    explicit AudioModule(std::shared_ptr<AudioBackend> backend);
    ~AudioModule() override;

    AudioBackend& backend() const { return *backend_; }
    void OnShutdown() override;

  private:
    std::shared_ptr<AudioBackend> backend_;
};

}  // namespace engine
