#pragma once
// Writing a file so that a crash leaves either the old or the new contents, never a mix:
// a temporary file beside it, fsync, rename over the old one, fsync of the folder. Reading only
// regular files, without ever waiting on a FIFO or a device.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `file` (mode 0600), creating missing folders (mode 0700). The temporary file
// ("<file>.tmp") is created new and exclusively, never through a link found there. On failure
// returns false with the reason in `error`; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The paths a repeated atomic write of one file uses, worked out once.
struct AtomicFileTarget {
    explicit AtomicFileTarget(std::filesystem::path file);
    std::filesystem::path file;
    std::filesystem::path temp;
    std::filesystem::path dir;
};
bool WriteFileAtomically(const AtomicFileTarget& target, std::string_view bytes, std::string& error);

// Creates the missing folders of `dir`, readable by the user only (mode 0700). Returns false
// with the reason in `error`.
bool CreateFolders(const std::filesystem::path& dir, std::string& error);

// The temporary file WriteFileAtomically() writes before its rename, and its removal (of a
// stale one left by a crash; a link found there is removed, not followed).
std::filesystem::path TemporaryFileOf(const std::filesystem::path& file);
void RemoveTemporaryFile(const std::filesystem::path& file);

// Opens `file` with `flags` (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...; add O_NOFOLLOW to
// refuse a link) when it is a regular file, without blocking on a FIFO or a device. -1 with the
// reason in `error` ("... is a FIFO, not a regular file") otherwise.
int OpenRegularFile(const std::filesystem::path& file, int flags, std::string& error, mode_t create = 0600);

// What kind of file a stat mode is, in words: "a FIFO", "a folder", "a device", ...
std::string KindOfFile(unsigned mode);

// Reads a whole regular file. Returns false with the reason in `error` when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error);

// Reads at most `limit` bytes from the start of a regular file; `complete` tells whether that was all of
// it. Returns false with the reason in `error` when it cannot be read.
bool ReadFileStart(const std::filesystem::path& file, std::size_t limit, std::string& bytes, bool& complete,
                   std::string& error);

// Renames `from` to `to` unless `to` exists. Returns false with the reason in `error`.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::string& error);

}  // namespace engine
