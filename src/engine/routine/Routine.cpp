/*
 * Connects coroutines to the scheduler through the RoutineEntry that each promise points to.
 * Awaiting a wait type stores the condition and the suspended handle in the entry, and control
 * returns to whoever resumed the routine. Awaiting another routine passes the entry down to the
 * child and runs it at once; when the child ends, its final awaiter hands control back to the
 * parent.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/FramePool.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

namespace {
// The co_return makes this a coroutine. It starts suspended, so it is not done until it has been
// resumed once.
Routine MakeEmpty() {
    co_return;
}
}  // namespace

Routine Routine::Empty() {
    return MakeEmpty();
}

Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

// A finished child makes its parent the current handle and resumes it directly. A finished root
// clears current, which RoutineScheduler::Run takes as the end.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.entry) {
            p.entry->current = p.continuation;
        }
        return p.continuation;
    }
    if (p.entry) {
        p.entry->current = {};
    }
    return std::noop_coroutine();
}

void* Routine::promise_type::operator new(std::size_t size) {
    return detail::AllocateRoutineFrame(size);
}

// The size picks the free list, so it must be the one the frame was allocated with.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    detail::FreeRoutineFrame(frame, size);
}

// The exception stops here: the coroutine goes on to its final suspend, so a waiting parent
// resumes as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine failed with an exception: {0}", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) noexcept {
    if (entry) {
        entry->current = h;
        entry->wait = std::move(wait);
        // IsDue compares this with the frame count, so no wait ends in the frame it began.
        entry->waitFrame = Time::frameCount();
    }
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {entry, {detail::WaitKind::Frame, 0.0, {}, 0}};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    // The deadline is fixed when the wait begins: 0.5 seconds awaited at time 10.0 gives 10.5.
    return {entry, {detail::WaitKind::GameTime, Time::time() + s.seconds, {}, 0}};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    return {entry, {detail::WaitKind::RealTime, Time::realtimeSinceStartup() + s.seconds, {}, 0}};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Until u) {
    return {entry, {detail::WaitKind::Predicate, 0.0, std::move(u.predicate), 0}};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle h) {
    return {entry, {detail::WaitKind::Routine, 0.0, {}, h.id}};
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& r) {
    return NestedAwaiter{std::move(r)};
}

// The child shares the parent's entry, so waits inside it suspend the whole chain. Returning its
// handle starts it without a trip through the scheduler.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& child_promise = child.handle().promise();
    child_promise.continuation = parent;
    child_promise.entry = parent.promise().entry;
    if (child_promise.entry) {
        child_promise.entry->current = child.handle();
    }
    return child.handle();
}

}  // namespace engine
