// The browser's preference writer: no thread (the page has one). Each submitted store is
// written at once into the data folder in memory, then kept by the page in IndexedDB (a new
// copy, then the switch; the newest wins; a failed write is tried again a second later). The
// state the game shows (busy, failing and why) is the page's.
#include "engine/platform/StoreWriter.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/web/BrowserStorage.h"

namespace engine {

StoreWriter::StoreWriter(std::filesystem::path file) : target_(std::move(file)) {}

StoreWriter::~StoreWriter() = default;

void StoreWriter::SetRetryDelay(std::chrono::milliseconds) {}

void StoreWriter::StartThread() {}

void StoreWriter::Loop() {}

void StoreWriter::Submit(std::string bytes) {
    SubmitSwap(bytes);
}

void StoreWriter::SubmitSwap(std::string& bytes) {
    ++submitted_;
    std::string error;
    // WriteFileAtomically hands the bytes to the page as well.
    if (!WriteFileAtomically(target_, bytes, error)) {
        status_.failing = true;
        status_.reason = error;
        ++status_.failures;
        return;
    }
    tried_ = submitted_;
    status_.failing = false;
    status_.reason.clear();
}

bool StoreWriter::WaitUntilWritten() {
    // The page's write finishes after this frame; what can be told now is whether it failed.
    return !Failing();
}

bool StoreWriter::Busy() const {
    return BrowserStorage::State(target_.file).busy;
}

bool StoreWriter::Failing() const {
    return status_.failing || BrowserStorage::State(target_.file).failing;
}

StoreWriter::Status StoreWriter::status() const {
    if (status_.failing) {
        return status_;
    }
    BrowserStorage::FileState page = BrowserStorage::State(target_.file);
    Status status;
    status.failing = page.failing;
    status.reason = page.reason;
    status.writes = page.writes;
    status.failures = page.failures + status_.failures;
    return status;
}

}  // namespace engine
