#pragma once
// The browser's side of the saved data (web build only). The data folder is a folder in the
// page's memory; every file written through WriteFileAtomically is also handed to the page,
// which keeps it in IndexedDB as the desktop keeps a file: a new copy first, then the switch to
// it, so a closed tab or a crash leaves the old copy or the new one, never a mix. The page
// loads the kept files into the folder before the game starts (web/storage.js).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::BrowserStorage {

// Hands the new contents of `file` to the page to keep (the newest wins, one write at a time,
// a failed write is tried again a second later).
void Persist(const std::filesystem::path& file, std::string_view bytes);

struct FileState {
    bool busy = false;     // a write is waiting or in flight
    bool failing = false;  // the newest contents are not kept
    std::string reason;    // why, while failing
    unsigned long long writes = 0;
    unsigned long long failures = 0;
};
FileState State(const std::filesystem::path& file);

// Whether this tab owns the saved data (the page took the one-tab lock before starting the game).
bool TabLockHeld();

}  // namespace engine::BrowserStorage
