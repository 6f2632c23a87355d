#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// The process id written in the lock file, or "" when there is none.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, n > 0 ? static_cast<std::size_t>(n) : 0u);
    // For blank text the search gives npos, and npos + 1 is 0, so everything is erased.
    holder.erase(holder.find_last_not_of(" \n") + 1);
    // Contents other than digits count as no id, so they don't get into the message.
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& dir) {
    Outcome outcome;
    std::string error;
    if (!CreateFolders(dir, error)) {
        outcome.problem = error;
        return outcome;
    }
    const std::filesystem::path file = dir / kFileName;
    // Its own regular file: a link there would have the process id written wherever it points.
    const int fd = OpenRegularFile(file, O_RDWR | O_CREAT | O_NOFOLLOW, error);
    if (fd < 0) {
        outcome.problem = error;
        return outcome;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            outcome.inUse = true;
            outcome.problem = holder.empty()
                                  ? "another copy of the game uses it"
                                  : fmt::format("another copy of the game (process {}) uses it", holder);
        } else {
            outcome.problem = fmt::format("can't lock {}: {}", file.string(), std::strerror(err));
        }
        ::close(fd);
        return outcome;
    }
    const std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds all the same; only the next one's message loses the process id.
    }
    outcome.lock.reset(new DataFolderLock(fd));
    return outcome;
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);  // releases the lock
}

}  // namespace engine
