#pragma once
// --replay FILE: feeds a recorded run's input events back frame by frame (the frame times come
// through the frame-clock back end) and checks every trace line against the recorded one. At the
// first difference it stops the run; the verdict names the frame and both lines.

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/input/InputRecording.h"

namespace game {

class RunReplay : public engine::InputFrameSource {
  public:
    explicit RunReplay(engine::InputRecording recording) : recording_(std::move(recording)) {}

    const engine::InputRecording& recording() const { return recording_; }

    void EventsOf(std::int64_t frame, engine::InputEvents& out) override;
    // A trace line of the replay, as printed.
    void OnTraceLine(const std::string& line);

    bool diverged() const { return !divergence_.empty(); }
    // After the run of `framesRun` frames: 0 when the replay matched the recording; else says
    // where and how it went apart on `err` and returns 1.
    int Verdict(std::int64_t framesRun, std::ostream& err) const;

  private:
    void Diverge(std::string what);

    engine::InputRecording recording_;
    std::size_t nextEvent_ = 0;
    std::size_t nextLine_ = 0;
    engine::TraceDigest digest_;
    std::string divergence_;
};

}  // namespace game
