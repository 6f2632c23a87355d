#pragma once
// One logger for the whole program. Messages are formatted with fmt, so the game's
// "{0}"-style messages are written exactly as they stand. Tests capture lines with LogCapture.
// The console (stderr) shows warnings and errors unless told otherwise: Info is for what a
// developer follows a run by, Debug for lines that come many times a second.

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    template <class... Args>
    static void Debug(std::string_view format, Args&&... args) {
        if (Wants(LogLevel::Debug)) {
            Write(LogLevel::Debug, Format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void Info(std::string_view format, Args&&... args) {
        if (Wants(LogLevel::Info)) {
            Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void Warning(std::string_view format, Args&&... args) {
        if (Wants(LogLevel::Warning)) {
            Write(LogLevel::Warning, Format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void Error(std::string_view format, Args&&... args) {
        if (Wants(LogLevel::Error)) {
            Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
        }
    }

    // A message without placeholders, written verbatim (braces included).
    static void Write(LogLevel level, std::string_view message);
    // Whether a message of this level goes anywhere (the console or a capture); messages
    // nobody takes are not even formatted.
    static bool Wants(LogLevel level);

    // Messages below this level are not printed (captures still see every line). Warning
    // until set.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // "debug", "info", "warning" or "error" (any case); none for anything else.
    static std::optional<LogLevel> ParseLevel(std::string_view name);
    static void SetConsoleEnabled(bool enabled);

    template <class... Args>
    static std::string Format(std::string_view format, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::vformat(format, fmt::make_format_args(args...));
            } catch (const fmt::format_error&) {
                return std::string(format);
            }
        }
    }
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, records every log line (all levels) for inspection in tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

  private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
