#pragma once
// Writing a file so that a crash leaves either the old or the new contents, never a mix:
// a temporary file beside it, fsync, rename over the old one, fsync of the folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `file` (mode 0600), creating missing folders (mode 0700). On failure returns
// false with the reason in `error`; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Creates the missing folders of `dir`, readable by the user only (mode 0700). Returns false
// with the reason in `error`.
bool CreateFolders(const std::filesystem::path& dir, std::string& error);

// Reads a whole file. Returns false with the reason in `error` when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error);

// Reads at most `limit` bytes from the start of a file; `complete` tells whether that was all of
// it. Returns false with the reason in `error` when it cannot be read.
bool ReadFileStart(const std::filesystem::path& file, std::size_t limit, std::string& bytes, bool& complete,
                   std::string& error);

// Renames `from` to `to` unless `to` exists. Returns false with the reason in `error`.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::string& error);

}  // namespace engine
