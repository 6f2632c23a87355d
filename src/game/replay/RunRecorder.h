#pragma once
// --record FILE: writes the run as it happens in the recording format (engine/input/
// InputRecording.h): the header first, then every frame's delta time (when it changes), the
// input events the frame consumed and the trace lines. Lines gather in a buffer that is written
// out once a second of frames and at the end, so a crash loses at most the last second; the end
// line (frame count and trace digest) is written when the run ends.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Module.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecording.h"

namespace game {

class RunRecorder : public engine::Module, public engine::InputFrameObserver {
  public:
    using Header = std::vector<std::pair<std::string, std::string>>;

    ~RunRecorder() override;

    // Creates the file and writes the header; false (with the reason) when it cannot.
    bool Open(const std::filesystem::path& file, const Header& header, std::string& error);
    // The trace line as printed.
    void AddTraceLine(const std::string& line);

    void OnFrameInput(std::int64_t frame, const engine::InputEvent* events, std::size_t count) override;
    void OnEndFrame() override;
    void OnShutdown() override;

  private:
    void Flush();

    std::FILE* file_ = nullptr;
    std::string buffer_;
    float lastDelta_ = -1.f;
    std::int64_t lastFlushFrame_ = 0;
    engine::TraceDigest digest_;
    bool ended_ = false;
};

}  // namespace game
