/*
 * Sends each log message to the live captures and, if its level passes, to a coloured stderr
 * logger. All calls share one LogState, made on first use. A capture adds itself to that state
 * when constructed and removes itself when destroyed, and guards its own lines with a second
 * mutex. Wants answers from atomics alone, so a message nobody takes costs no lock.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::atomic<LogLevel> consoleLevel{LogLevel::Warning};
    std::atomic<bool> consoleEnabled{true};
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    // Follows the size of captures, changed under the same mutex, so Wants can read it without
    // locking.
    std::atomic<int> captureCount{0};
};

LogState& State() {
    static LogState state;
    if (!state.console) {
        state.console = spdlog::stderr_color_mt("horde");
        state.console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // The logger itself lets everything through; consoleLevel decides in Write what is
        // printed.
        state.console->set_level(spdlog::level::trace);
    }
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // The list is copied under the lock and walked after its release, so the shared mutex is not
    // held while Add takes the capture's own.
    std::vector<LogCapture*> captures;
    {
        std::lock_guard lock(state.mutex);
        captures = state.captures;
    }
    for (LogCapture* capture : captures) {
        capture->Add(level, message);
    }
    if (state.consoleEnabled && level >= state.consoleLevel) {
        state.console->log(ToSpd(level), "{}", message);
    }
}

bool Log::Wants(LogLevel level) {
    const LogState& state = State();
    // One live capture is enough to want every level, even with the console off.
    return state.captureCount.load(std::memory_order_relaxed) > 0 ||
           (state.consoleEnabled && level >= state.consoleLevel);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}
LogLevel Log::ConsoleLevel() {
    return State().consoleLevel;
}

std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches whole names after lowercasing: "WARNING" gives Warning, while "warn" gives none.
    static constexpr std::pair<std::string_view, LogLevel> kLevels[] = {
        {"debug", LogLevel::Debug},
        {"info", LogLevel::Info},
        {"warning", LogLevel::Warning},
        {"error", LogLevel::Error},
    };
    for (auto [levelName, level] : kLevels) {
        if (lower == levelName) {
            return level;
        }
    }
    return std::nullopt;
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

LogCapture::LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
    ++state.captureCount;
}

LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
    --state.captureCount;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can read it while other threads go on logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one, and an empty
// fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

// Drops the recorded lines but stays registered, so later messages are still captured.
void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
