#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/BrowserStorage.h"
#endif

namespace engine {
namespace {

// strerror_r comes in two forms: the GNU one returns the text, the POSIX one (the web build's
// C library) fills the buffer and returns 0.
[[maybe_unused]] const char* ErrorText(const char* text, const char*) {
    return text;
}
[[maybe_unused]] const char* ErrorText(int result, const char* buffer) {
    return result == 0 ? buffer : "unknown error";
}

std::string Reason(std::string_view what, const std::filesystem::path& path) {
    // The writer thread calls this too: strerror_r, not strerror's shared buffer.
    char buffer[128];
    return std::string(what) + " " + path.string() + ": " +
           ErrorText(::strerror_r(errno, buffer, sizeof buffer), buffer);
}

// Creates the missing folders of `dir` one by one, readable by the user only.
bool MakeFolders(const std::filesystem::path& dir, std::string& error) {
    // The parent of a relative path ends up empty, which stands for the current folder and ends
    // the recursion.
    if (dir.empty()) {
        return true;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) {
        return true;
    }
    // Parents first, because mkdir makes a single level: for a/b/c it makes a, then a/b, then
    // a/b/c.
    if (!MakeFolders(dir.parent_path(), error)) {
        return false;
    }
    // EEXIST is accepted because another process may have made the folder since the check above.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = Reason("can't create the folder", dir);
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes or be interrupted by a signal, so the loop goes on
        // with what remains.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& dir, std::string& error) {
    // A bare file name has an empty parent, which open would reject, hence the ".".
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("can't open the folder", dir);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) {
        error = Reason("can't sync the folder", dir);
    }
    ::close(fd);
    return ok;
}

// Why a file could not be opened: what lies at its name when that is no regular file (a FIFO,
// a folder, a link, ...), else the system's reason.
std::string OpenProblem(std::string_view what, const std::filesystem::path& file, bool followLinks) {
    const int err = errno;
    struct stat st {};
    const int found = followLinks ? ::stat(file.c_str(), &st) : ::lstat(file.c_str(), &st);
    if (found == 0 && !S_ISREG(st.st_mode)) {
        return file.string() + " is " + KindOfFile(st.st_mode) + ", not a regular file";
    }
    errno = err;
    return Reason(what, file);
}

// Reads what `fd` (a regular file) holds, at most `limit` bytes, and tells whether that was all.
// The buffer is sized from the file's size (one byte more, to see whether it grew meanwhile),
// never from the limit, so a small file costs a small buffer.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes, bool& complete) {
    struct stat st {};
    const std::size_t size =
        ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    constexpr std::size_t kPiece = 64 * 1024;  // the step for a file that grows while it is read
    bytes.clear();
    std::size_t got = 0;
    std::size_t capacity = std::min(size, limit) + 1;
    bytes.resize(capacity);
    while (got <= limit) {
        if (got == capacity) {
            capacity = std::min(capacity + kPiece, limit + 1);
            bytes.resize(capacity);
        }
        const ssize_t n = ::read(fd, bytes.data() + got, capacity - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    complete = got <= limit;
    bytes.resize(std::min(got, limit));
    return true;
}

}  // namespace

std::string KindOfFile(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFREG:
            return "a regular file";
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a FIFO";
        case S_IFSOCK:
            return "a socket";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        case S_IFLNK:
            return "a symbolic link";
        default:
            return "not a regular file";
    }
}

int OpenRegularFile(const std::filesystem::path& file, int flags, std::string& error, mode_t create) {
    // Non-blocking, so that opening a FIFO or a device returns at once instead of waiting for a
    // writer; the flag is dropped again once the file is known to be regular.
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, create);
    if (fd < 0) {
        error = OpenProblem("can't open", file, (flags & O_NOFOLLOW) == 0);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = file.string() + " is " + KindOfFile(st.st_mode) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool CreateFolders(const std::filesystem::path& dir, std::string& error) {
    return MakeFolders(dir, error);
}

AtomicFileTarget::AtomicFileTarget(std::filesystem::path f)
    : file(std::move(f)), temp(TemporaryFileOf(file)), dir(file.parent_path()) {}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    return WriteFileAtomically(AtomicFileTarget(file), bytes, error);
}

bool WriteFileAtomically(const AtomicFileTarget& target, std::string_view bytes, std::string& error) {
    const std::filesystem::path& file = target.file;
    const std::filesystem::path& dir = target.dir;
    const std::filesystem::path& temp = target.temp;
    if (!MakeFolders(dir, error)) {
        return false;
    }
    // Created new, never through what lies there: a link planted at the temporary name would
    // otherwise have the file written wherever it points. One left by a crash is removed first.
    ::unlink(temp.c_str());  // a link itself, never what it points to
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = OpenProblem("can't create", temp, false);
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        error = Reason("can't write", temp);
    }
    if (::close(fd) != 0 && ok) {
        error = Reason("can't close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        error = Reason("can't rename onto", file);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
#if defined(__EMSCRIPTEN__)
    // The folder lives in the page's memory; the page keeps the file.
    BrowserStorage::Persist(file, bytes);
#endif
    return SyncFolder(dir, error);
}

std::filesystem::path TemporaryFileOf(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

void RemoveTemporaryFile(const std::filesystem::path& file) {
    ::unlink(TemporaryFileOf(file).c_str());  // a link itself, never what it points to
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    bool complete = false;
    return ReadFileStart(file, SIZE_MAX - 1, bytes, complete, error);
}

bool ReadFileStart(const std::filesystem::path& file, std::size_t limit, std::string& bytes, bool& complete,
                   std::string& error) {
    const int fd = OpenRegularFile(file, O_RDONLY, error);
    if (fd < 0) {
        return false;
    }
    const bool ok = ReadUpTo(fd, limit, bytes, complete);
    if (!ok) {
        error = Reason("can't read", file);
    }
    ::close(fd);
    return ok;
}

bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::string& error) {
    std::error_code ec;
    // symlink_status doesn't follow links, so even a dangling link at the target counts as
    // existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) {
        error = to.string() + " exists already";
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Reason("can't rename " + from.string() + " to", to);
        return false;
    }
    return true;
}

}  // namespace engine
