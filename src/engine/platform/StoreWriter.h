#pragma once
// Writes the preference file on a thread of its own, so the frame never waits for the disk.
//
// The owner hands over the whole new contents with Submit(); the newest contents win (contents
// not yet started are replaced) and at most one write is in flight. Each write is atomic
// (temporary file, sync, rename, folder sync). A write that fails is tried again a second later
// unless newer contents arrive first. Destruction writes what is still pending, then stops.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/AtomicFile.h"

namespace engine {

class StoreWriter {
  public:
    struct Status {
        bool failing = false;        // the newest contents tried are not on the disk
        std::string reason;          // why, while failing
        std::uint64_t writes = 0;    // files written
        std::uint64_t failures = 0;  // writes that failed
    };

    explicit StoreWriter(std::filesystem::path file);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void Submit(std::string bytes);
    // The same, trading buffers: `bytes` comes back holding an older buffer (contents
    // unspecified) so that a caller saving again and again reuses the buffers' capacity.
    void SubmitSwap(std::string& bytes);
    // Waits until everything submitted before the call has been tried at least once; true when
    // the file holds the newest of it.
    bool WaitUntilWritten();
    // A write is waiting or in flight.
    bool Busy() const;
    // The newest contents tried are not on the disk (no copy of the reason: cheap every frame).
    bool Failing() const;
    Status status() const;

    // How long a failed write waits before it is tried again (tests shorten it).
    static void SetRetryDelay(std::chrono::milliseconds delay);

  private:
    void Loop();
    void StartThread();

    const AtomicFileTarget target_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;       // new contents, or stop
    std::condition_variable attempted_;  // a write finished
    std::string pending_;
    bool hasPending_ = false;
    std::string writing_;  // the writer thread's
    std::uint64_t pendingGeneration_ = 0;
    std::uint64_t submitted_ = 0;  // generation of the newest contents handed over
    std::uint64_t tried_ = 0;      // generation of the newest contents tried
    bool inFlight_ = false;
    bool stop_ = false;
    Status status_;
    std::thread thread_;
};

}  // namespace engine
