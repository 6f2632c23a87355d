#pragma once
// One process at a time on a data folder: an advisory lock (flock) on a lock file in it, held
// for the life of the lock object. The kernel drops it when the process ends, however it ends,
// so a crashed run never leaves the folder locked. The file keeps the holder's process id for
// the message of the next one.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "preferences.lock";

    struct Outcome {
        std::unique_ptr<DataFolderLock> lock;  // held, or none
        bool inUse = false;                    // another process holds the folder
        std::string problem;                   // without a lock: why (who holds it, or what failed)
    };

    // Takes the lock of `dir`, creating the folder when it is missing.
    static Outcome Take(const std::filesystem::path& dir);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
