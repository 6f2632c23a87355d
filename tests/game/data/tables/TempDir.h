/*
 * Gives a test its own folder, in which it can write files, and ties the folder's lifetime to the
 * object.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its content at the end.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class TempDir {
  public:
    TempDir() {
        // The counter separates folders within one process; the process id separates test programs
        // running at the same time.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("horde_tables_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path file = path_ / name;
        // The name may contain subfolders, so they are created first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
