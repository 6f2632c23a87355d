#pragma once
// Runs the routines of one scene: starts them, resumes them when their wait is over,
// stops them one by one, by name or by owner. A stop requested while a routine is running
// takes effect when it next waits, so a routine may stop itself or its own component.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RecycledMemory.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

namespace detail {
// Entries live in recycled blocks: a new high of running routines seldom reaches the heap.
struct RoutineEntry : RecycledAllocation {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Routine root;
    std::coroutine_handle<> current;
    WaitFor wait;
    std::int64_t waitFrame = 0;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};
}  // namespace detail

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine, std::string_view name);
    void Stop(RoutineHandle handle);
    void StopByName(Component* owner, std::string_view name);
    void StopAll(Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over. Routines started during the pass first
    // resume on a later frame.
    void ResumeDue();

    // Destroys every routine now (scene teardown).
    void Clear();

    std::size_t Count() const;

  private:
    void Run(detail::RoutineEntry& entry);
    void Kill(detail::RoutineEntry& entry);
    bool IsDue(const detail::RoutineEntry& entry) const;
    void Compact();

    RecycledVector<std::unique_ptr<detail::RoutineEntry>> entries_;
    RecycledVector<std::unique_ptr<detail::RoutineEntry>> spare_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
