/*
 * One mutex guards a single slot of pending contents, the generation counters and the status, all
 * shared by the callers and the writer thread. Submit() fills the slot under a new generation
 * number and wakes Loop(), which takes the contents out, writes them with the lock released and
 * then publishes the result. WaitUntilWritten() compares generations to know when its contents
 * have had their turn. The thread starts with the first Submit().
 */
#include "engine/platform/StoreWriter.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

std::atomic<long long>& RetryDelayMs() {
    static std::atomic<long long> ms{1000};
    return ms;
}

}  // namespace

StoreWriter::StoreWriter(std::filesystem::path file) : file_(std::move(file)) {}

StoreWriter::~StoreWriter() {
    {
        // stop_ changes under the lock so that the writer cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void StoreWriter::SetRetryDelay(std::chrono::milliseconds delay) {
    RetryDelayMs() = delay.count();
}

void StoreWriter::StartThread() {
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Loop(); });
    }
}

void StoreWriter::Submit(std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(bytes);
        pendingGeneration_ = ++submitted_;
        StartThread();
    }
    wake_.notify_all();
}

bool StoreWriter::WaitUntilWritten() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = submitted_;
    // A failed first try also ends the wait, so a full disk does not hold the caller through the
    // retries.
    attempted_.wait(lock, [&] { return tried_ >= target; });
    return !status_.failing;
}

bool StoreWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return pending_.has_value() || inFlight_;
}

bool StoreWriter::Failing() const {
    std::lock_guard lock(mutex_);
    return status_.failing;
}

StoreWriter::Status StoreWriter::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void StoreWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return pending_.has_value() || stop_; });
        if (!pending_) {
            return;  // stopped with nothing left to write
        }
        std::string bytes = std::move(*pending_);
        const std::uint64_t generation = pendingGeneration_;
        pending_.reset();
        inFlight_ = true;
        lock.unlock();
        std::string error;
        const bool ok = WriteFileAtomically(file_, bytes, error);
        lock.lock();
        inFlight_ = false;
        tried_ = std::max(tried_, generation);
        if (ok) {
            ++status_.writes;
            // An older success does not clear a failure: if generation 5 reaches the disk after 6
            // was submitted, the status waits for 6.
            if (generation == submitted_) {
                status_.failing = false;
                status_.reason.clear();
            }
        } else {
            ++status_.failures;
            status_.failing = true;
            status_.reason = error;
        }
        attempted_.notify_all();
        if (!ok && !pending_ && !stop_) {
            // Try the same contents again later, unless newer ones (or the stop) come first.
            pending_ = std::move(bytes);
            pendingGeneration_ = generation;
            const auto delay = std::chrono::milliseconds(RetryDelayMs().load());
            // After a timeout pending_ is still set, so the top of the loop writes it again. A
            // Submit() meanwhile changes pendingGeneration_ and cuts the delay short.
            if (wake_.wait_for(lock, delay, [&] { return stop_ || pendingGeneration_ != generation; })) {
                if (stop_ && pendingGeneration_ == generation) {
                    pending_.reset();  // it failed already; stopping does not wait for a full disk
                    return;
                }
            }
        }
    }
}

}  // namespace engine
