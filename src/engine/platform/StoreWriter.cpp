/*
 * Writes whole buffers to target_ on one background thread, started by the first submission.
 * SubmitSwap() puts the bytes in pending_ under a new generation number; Loop() swaps them into
 * writing_, writes with mutex_ released, then records the outcome in tried_ and status_.
 * WaitUntilWritten() compares those generations. mutex_ guards the shared state, while the
 * contents of writing_ belong to the thread alone.
 */
#include "engine/platform/StoreWriter.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

// Atomic because SetRetryDelay() may run while a writer thread reads it.
std::atomic<long long>& RetryDelayMs() {
    static std::atomic<long long> ms{1000};
    return ms;
}

}  // namespace

StoreWriter::StoreWriter(std::filesystem::path file) : target_(std::move(file)) {}

StoreWriter::~StoreWriter() {
    {
        // Set under the lock, or the thread could miss the wake-up between testing stop_ and going
        // to sleep.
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
    SubmitSwap(bytes);
}

void StoreWriter::SubmitSwap(std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        pending_.swap(bytes);
        hasPending_ = true;
        pendingGeneration_ = ++submitted_;
        StartThread();
    }
    wake_.notify_all();
}

bool StoreWriter::WaitUntilWritten() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = submitted_;
    // Not ==, because replaced contents are never tried: if 6 replaces a waiting 5, tried_ goes
    // from 4 to 6.
    attempted_.wait(lock, [&] { return tried_ >= target; });
    return !status_.failing;
}

bool StoreWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return hasPending_ || inFlight_;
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
        wake_.wait(lock, [&] { return hasPending_ || stop_; });
        if (!hasPending_) {
            return;  // stopped with nothing left to write
        }
        writing_.swap(pending_);
        const std::uint64_t generation = pendingGeneration_;
        hasPending_ = false;
        inFlight_ = true;
        lock.unlock();
        std::string error;
        const bool ok = WriteFileAtomically(target_, writing_, error);
        lock.lock();
        inFlight_ = false;
        tried_ = std::max(tried_, generation);
        if (ok) {
            ++status_.writes;
            // With generation 3 written but 4 already submitted, an earlier failure stays reported
            // until 4 succeeds.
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
        if (!ok && !hasPending_ && !stop_) {
            // Try the same contents again later, unless newer ones (or the stop) come first.
            pending_.swap(writing_);
            hasPending_ = true;
            pendingGeneration_ = generation;
            const auto delay = std::chrono::milliseconds(RetryDelayMs().load());
            // On a timeout hasPending_ is still true, so the loop writes the same contents again.
            // Newer contents end the wait early and, even when stopping, still get their one
            // attempt.
            if (wake_.wait_for(lock, delay, [&] { return stop_ || pendingGeneration_ != generation; })) {
                if (stop_ && pendingGeneration_ == generation) {
                    hasPending_ = false;  // it failed already; stopping does not wait for a full disk
                    return;
                }
            }
        }
    }
}

}  // namespace engine
