/*
 * Keeps started coroutines in a list and resumes those whose wait is over. Start runs a routine at
 * once up to its first suspension; after that ResumeDue tests the live entries with IsDue and
 * continues the due ones through Run. Stopping marks an entry dead and destroys its coroutine, or
 * only records a request while it is running. Dead entries stay in the list until Compact moves
 * them to the spare ones that Start draws from.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string_view name) {
    if (!routine.valid() || routine.done()) {
        return {};
    }
    std::unique_ptr<detail::RoutineEntry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<detail::RoutineEntry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        std::string kept = std::move(entry->name);  // its room serves the next name
        *entry = detail::RoutineEntry{};
        entry->name = std::move(kept);
    }
    entry->id = nextId_++;
    entry->owner = owner;
    entry->name.assign(name);
    entry->root = std::move(routine);
    // The promise keeps a raw pointer to its entry. Entries are held by unique_ptr, so the address
    // stays the same while entries_ grows or is compacted.
    entry->root.handle().promise().entry = entry.get();
    entry->current = entry->root.handle();
    detail::RoutineEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    if (owner) {
        ++owner->routineCount_;
    }
    RoutineHandle handle{ref.id};
    Run(ref);
    return handle;
}

void RoutineScheduler::Run(detail::RoutineEntry& entry) {
    // A coroutine must not be destroyed while it executes, so a stop that arrives during resume
    // only sets stopRequested and is carried out below, once control is back.
    entry.running = true;
    std::coroutine_handle<> h = entry.current;
    h.resume();
    entry.running = false;
    if (!entry.current || entry.root.done() || entry.stopRequested) {
        Kill(entry);
    }
}

void RoutineScheduler::Kill(detail::RoutineEntry& entry) {
    if (entry.dead) {
        return;
    }
    // Set before the coroutine is destroyed: destructors of its locals may call back into the
    // scheduler, and a dead entry is passed over.
    entry.dead = true;
    if (entry.owner) {
        --entry.owner->routineCount_;
    }
    entry.current = {};
    entry.root.Reset();
    needsCompact_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) {
        return;
    }
    for (auto& e : entries_) {
        if (e->id == handle.id && !e->dead) {
            if (e->running) {
                e->stopRequested = true;
            } else {
                Kill(*e);
            }
            return;
        }
    }
}

void RoutineScheduler::StopByName(Component* owner, std::string_view name) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (!e.dead && e.owner == owner && e.name == name) {
            if (e.running) {
                e.stopRequested = true;
            } else {
                Kill(e);
            }
        }
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    // A null owner goes through the whole list and stops the routines started without one.
    if (owner && owner->routineCount_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (!e.dead && e.owner == owner) {
            if (e.running) {
                e.stopRequested = true;
            } else {
                Kill(e);
            }
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) {
        return false;
    }
    for (const auto& e : entries_) {
        if (e->id == handle.id) {
            return !e->dead && !e->stopRequested;
        }
    }
    return false;
}

bool RoutineScheduler::IsDue(const detail::RoutineEntry& entry) const {
    // Holds for every kind of wait: with waitFrame 100, the entry is not due before frame 101.
    if (Time::frameCount() <= entry.waitFrame) {
        return false;
    }
    switch (entry.wait.kind) {
        case detail::WaitKind::None:
        case detail::WaitKind::Frame:
            return true;
        case detail::WaitKind::GameTime:
            // The tolerance lets a wait end on the intended frame when summed frame times fall
            // short by rounding, as with 0.4999999999 against 0.5.
            return Time::time() >= entry.wait.until - 1e-9;
        case detail::WaitKind::RealTime:
            return Time::realtimeSinceStartup() >= entry.wait.until - 1e-9;
        case detail::WaitKind::Predicate:
            return !entry.wait.predicate || entry.wait.predicate();
        case detail::WaitKind::Routine:
            return !IsRunning(RoutineHandle{entry.wait.routine});
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    ++passDepth_;
    // The count is fixed up front: with 3 entries, a routine started during the pass lands at
    // index 3 and is left for a later pass, having already had its first run in Start.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineEntry& e = *entries_[i];
        if (e.dead || e.running || !IsDue(e)) {
            continue;
        }
        Run(e);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_ || passDepth_ > 0) {
        return;
    }
    // Finished entries are kept for the next routines, so starting one allocates nothing.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->dead && !entries_[i]->running) {
            // Drops the predicate now, so whatever it captured is not held while the entry sits
            // unused.
            entries_[i]->wait = detail::WaitFor{};
            spare_.push_back(std::move(entries_[i]));
        } else {
            entries_[kept++] = std::move(entries_[i]);
        }
    }
    entries_.resize(kept);
    needsCompact_ = false;
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        Kill(*e);
    }
    // During a pass the dead entries stay, because ResumeDue still indexes the list; the Compact
    // at its end takes them out.
    if (passDepth_ == 0) {
        entries_.clear();
        needsCompact_ = false;
    }
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

}  // namespace engine
