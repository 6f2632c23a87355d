/*
 * Replaces, reads and renames files, reporting failures as a false result with a readable reason.
 * A write goes through a temporary file in the target's own folder, since a rename is atomic only
 * within one file system. The order is fixed: folders, contents, fsync, close, rename, then fsync
 * of the folder.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Reads errno, so it must be called straight after the failed call, before a close or unlink can
// change it.
std::string Reason(std::string_view what, const std::filesystem::path& path) {
    // The writer thread calls this too: strerror_r, not strerror's shared buffer.
    char buffer[128];
    // This is the GNU strerror_r, which returns the message and may leave the buffer unused.
    return std::string(what) + " " + path.string() + ": " + ::strerror_r(errno, buffer, sizeof buffer);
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

}  // namespace

bool CreateFolders(const std::filesystem::path& dir, std::string& error) {
    return MakeFolders(dir, error);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path dir = file.parent_path();
    if (!MakeFolders(dir, error)) {
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    // O_TRUNC clears a temporary file left by an earlier crash.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason("can't create", temp);
        return false;
    }
    // The mode given to open counts only for a new file, so fchmod sets it on a leftover one as
    // well. The fsync must come before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        error = Reason("can't write", temp);
    }
    // The close runs whatever happened before; its own error is reported only when there is no
    // earlier one to keep.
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
    return SyncFolder(dir, error);
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = Reason("can't open", file);
        return false;
    }
    std::ostringstream out;
    // For an empty file this sets the fail bit on out alone, so the result is an empty string and
    // not an error.
    out << in.rdbuf();
    if (in.bad()) {
        error = Reason("can't read", file);
        return false;
    }
    bytes = std::move(out).str();
    return true;
}

bool ReadFileStart(const std::filesystem::path& file, std::size_t limit, std::string& bytes, bool& complete,
                   std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = Reason("can't open", file);
        return false;
    }
    // In pieces, so that the buffer grows with what is there rather than with the limit.
    constexpr std::size_t kPiece = 64 * 1024;
    bytes.clear();
    std::size_t got = 0;
    while (got <= limit && in) {
        // Asks for one byte beyond the limit to learn whether the file goes on. With a limit of
        // 32, a 32-byte file stops at got == 32 and is complete; a longer one reaches 33, is
        // marked incomplete and is cut back to 32.
        const std::size_t want = std::min(kPiece, limit + 1 - got);
        bytes.resize(got + want);
        in.read(bytes.data() + got, static_cast<std::streamsize>(want));
        got += static_cast<std::size_t>(in.gcount());
    }
    if (in.bad()) {
        error = Reason("can't read", file);
        return false;
    }
    complete = got <= limit;
    bytes.resize(std::min(got, limit));
    return true;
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
