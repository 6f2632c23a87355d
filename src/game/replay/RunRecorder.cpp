/*
 * Builds a recording as text in one memory buffer and hands it to the file in batches. Open writes
 * the header and the begin line; after that each entry is one line led by its tag: d for a delta
 * time, e for an input event, t for a trace line, n for a flush mark and end for the close. A null
 * file_ means not yet opened or already finished, and the calls that add lines then do nothing.
 */
#include "game/replay/RunRecorder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {
constexpr std::int64_t kFlushEveryFrames = 60;
}

// Closes a recording that was never shut down; after a normal OnShutdown this second call returns
// at once.
RunRecorder::~RunRecorder() {
    OnShutdown();
}

bool RunRecorder::Open(const std::filesystem::path& file, const Header& header, std::string& error) {
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) {
        error = fmt::format("cannot write {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    buffer_.reserve(1 << 16);
    buffer_ += fmt::format("{} {}\n", engine::InputRecording::kMagic, engine::InputRecording::kVersion);
    buffer_ +=
        "# Horde Runner recorded run (README: Recorded runs). Play it back: horde-runner --replay FILE\n";
    for (const auto& [name, value] : header) {
        buffer_ += fmt::format("{} {}\n", name, engine::EscapeLine(value));
    }
    buffer_ += "begin\n";
    Flush();
    return true;
}

void RunRecorder::AddTraceLine(const std::string& line) {
    if (!file_) {
        return;
    }
    // The digest takes the line before escaping, the same form RunReplay adds to its own digest.
    digest_.Add(line);
    buffer_ += "t ";
    buffer_ += engine::EscapeLine(line);
    buffer_ += '\n';
}

void RunRecorder::OnFrameInput(std::int64_t frame, const engine::InputEvent* events, std::size_t count) {
    if (!file_) {
        return;
    }
    const float delta = engine::Time::unscaledDeltaTime();
    // lastDelta_ starts at -1, which no real frame time equals, so the first frame writes its
    // delta. Frame times 0.5, 0.5, 0.25 on frames 1 to 3 give "d 1 0.5" and "d 3 0.25" only.
    if (delta != lastDelta_) {
        lastDelta_ = delta;
        fmt::format_to(std::back_inserter(buffer_), "d {} {}\n", frame, delta);
    }
    for (std::size_t i = 0; i < count; ++i) {
        fmt::format_to(std::back_inserter(buffer_), "e {} {}\n", frame, engine::EventText(events[i]));
    }
}

void RunRecorder::OnEndFrame() {
    const std::int64_t frame = engine::Time::frameCount();
    if (file_ && frame - lastFlushFrame_ >= kFlushEveryFrames) {
        lastFlushFrame_ = frame;
        fmt::format_to(std::back_inserter(buffer_), "n {}\n", frame);
        Flush();
    }
}

void RunRecorder::OnShutdown() {
    if (!file_ || ended_) {
        return;
    }
    ended_ = true;
    fmt::format_to(std::back_inserter(buffer_), "end {} {:016x}\n", engine::Time::frameCount(),
                   digest_.value());
    Flush();
    if (std::fclose(file_) != 0) {
        engine::Log::Error("RunRecorder: the recording could not be closed: {0}", std::strerror(errno));
    }
    // fclose ends the stream even when it reports an error, so the pointer is dropped either way.
    file_ = nullptr;
}

void RunRecorder::Flush() {
    if (!file_ || buffer_.empty()) {
        return;
    }
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size() || std::fflush(file_) != 0) {
        engine::Log::Error("RunRecorder: the recording could not be written: {0}", std::strerror(errno));
    }
    buffer_.clear();
}

}  // namespace game
