#pragma once
// Routines: C++20 coroutines that the frame loop resumes after each wait.
//
//   engine::Routine Blink() {
//       co_await engine::Seconds{0.5f};   // game time: stretched by the time scale, frozen at 0
//       co_await engine::NextFrame{};
//       co_await OtherRoutine();          // runs the other routine and resumes when it ends
//   }
//
// A routine does nothing until a component starts it (Component::StartRoutine), which runs
// it at once up to its first wait. Destroying the Routine object destroys the coroutine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> predicate;
};

// Identifies a started routine; empty (id 0) when starting failed or the routine ended at once.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

namespace detail {
struct RoutineEntry;

enum class WaitKind { None, Frame, GameTime, RealTime, Predicate, Routine };

struct WaitFor {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::uint64_t routine = 0;
};
}  // namespace detail

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    // A routine that ends at once without waiting.
    static Routine Empty();

    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

  private:
    Handle handle_;
};

struct Routine::promise_type {
    detail::RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;

    // Coroutine frames come from free lists of a few sizes, so a state change (which starts
    // routines) allocates nothing once the lists are warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
        detail::RoutineEntry* entry;
        detail::WaitFor wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    WaitAwaiter await_transform(Until u);
    WaitAwaiter await_transform(RoutineHandle h);
    NestedAwaiter await_transform(Routine&& r);
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid() || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
