// The browser's data-folder lock: one tab of the game per site. The page takes the lock (a Web
// Lock, or where the page is not a secure context a claim on a broadcast channel) before it
// starts the game, and holds it while the tab lives; the game only asks whether it has it.
#include "engine/platform/DataFolderLock.h"

#include "engine/platform/web/BrowserStorage.h"

namespace engine {

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path&) {
    Outcome outcome;
    if (BrowserStorage::TabLockHeld()) {
        outcome.lock.reset(new DataFolderLock(-1));
    } else {
        outcome.inUse = true;
        outcome.problem = "the game is already open in another tab of this browser";
    }
    return outcome;
}

DataFolderLock::~DataFolderLock() = default;

}  // namespace engine
