#include "game/services/LocalAnalyticsAdapter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

namespace game {
namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// The file is opened only when it is a regular file of its own (no link followed), without
// waiting on a FIFO: anything else would block the start or write outside the data folder.
constexpr int kOpenForAppend = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW;

// True when the file is empty, missing or no regular file, or ends with a line break.
bool EndsWithLineBreak(const std::filesystem::path& file) {
    std::string error;
    const int fd = engine::OpenRegularFile(file, O_RDONLY | O_NOFOLLOW, error);
    if (fd < 0) {
        return true;
    }
    char last = '\n';
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) {
        last = '\n';
    }
    ::close(fd);
    return last == '\n';
}

}  // namespace

void LocalAnalyticsAdapter::Start() {
    if (autoInit) {
        Initialize();
    }
}

void LocalAnalyticsAdapter::Initialize() {
    if (initialized_) {
        return;
    }
    file_ = engine::Paths::DataDir() / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    initialized_ = true;
    struct stat found {};
    if (::lstat(file_.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
        failed_ = true;  // said here, once, instead of at the first event
        engine::Log::Error(
            "LocalAnalyticsAdapter::Initialize() - {0} is {1}, not a regular file; the events are not kept",
            file_.string(), engine::KindOfFile(found.st_mode));
        return;
    }
    // A line cut short by a crash must not run into the first line of this run.
    if (!EndsWithLineBreak(file_)) {
        Append("\n");
    }
    engine::Log::Info("LocalAnalyticsAdapter::Initialize() - events go to {0}", file_.string());
}

void LocalAnalyticsAdapter::LogCustomEvent(const std::string& category, const std::string& eventName,
                                           const std::string& param1, const std::string& param2,
                                           std::int64_t value) {
    if (!initialized_) {
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["category"] = category;
    line["event"] = eventName;
    line["param1"] = param1;
    line["param2"] = param2;
    line["value"] = value;
    engine::Trace::Line("analytics {} {} param1=\"{}\" param2=\"{}\" value={}", category, eventName, param1,
                        param2, value);
    // Indent -1 keeps the object on one line, and line breaks inside the strings are escaped, so
    // one event stays one line. The replace handler substitutes invalid UTF-8, where the default
    // handler would throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

bool LocalAnalyticsAdapter::Append(const std::string& line) {
    std::string error;
    const int fd = engine::OpenRegularFile(file_, kOpenForAppend, error);
    bool ok = fd >= 0;
    if (ok) {
        const ssize_t written = ::write(fd, line.data(), line.size());
        if (written != static_cast<ssize_t>(line.size())) {
            ok = false;
            error = fmt::format("can't write {}: {}", file_.string(),
                                std::strerror(written < 0 ? errno : ENOSPC));
        }
        ::close(fd);
    }
    if (!ok && !failed_) {
        // Said once; the game never waits on analytics, the events are dropped.
        failed_ = true;
        engine::Log::Error("LocalAnalyticsAdapter::LogCustomEvent() - {0}; the events are not kept", error);
    }
    return ok;
}

}  // namespace game
