// Routines: C++20 coroutines hosted by a component and resumed by the frame loop.
//
// Timing rules the games rely on:
// - A routine runs at once, inside startRoutine, up to its first wait.
// - wait(t) started in the frame of time T resumes in the routine phase of the first LATER frame whose time
// is
//   at least T + t (with a 1 us tolerance, so sums of 1/60 s steps meet whole seconds); t <= 0 and sub-frame
//   waits take exactly one frame. No wait completes in the frame it started.
// - nextFrame() resumes in the next frame's routine phase; endOfFrame() after layout in the same frame.
// - until(pred) is checked once per frame in the routine phase, from the next frame on.
// - co_await of a Routine runs it inline and continues the same frame it ends. co_await of a handle, a
//   tween or a Signal continues in the same frame it completes (at once when already complete).
// - A routine ends when its host is destroyed or stops being active in the hierarchy; reactivation does not
//   resume it. Starting one on an inactive host is refused (logged). A throwing routine is logged and ended.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class World;

namespace detail {
struct Task;
struct SignalState;
} // namespace detail

// A coroutine that can be started on a host or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inline as a step of the awaiting one.
    struct Inline {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Inline operator co_await() && noexcept { return Inline{h_}; }

    // Give up ownership of the coroutine frame.
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

struct Routine::promise_type {
    detail::Task* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// A one-shot completion that routines can await; tweens, loads and requests expose one.
class Signal {
public:
    Signal() = default;
    // A new, incomplete signal.
    static Signal make();
    // Whether complete() was called.
    bool isDone() const;
    // The result passed to complete() (false while incomplete or when there is no state).
    bool result() const;
    // Complete once with a result; awaiting routines resume in this frame. Later calls do nothing.
    void complete(bool ok) const;
    explicit operator bool() const { return static_cast<bool>(s_); }

    struct Awaiter {
        std::shared_ptr<detail::SignalState> s;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle h);
        bool await_resume() const noexcept;
    };
    // Awaiting gives the result; an empty signal does not suspend and gives false.
    Awaiter operator co_await() const { return Awaiter{s_}; }

private:
    std::shared_ptr<detail::SignalState> s_;
};

// A handle to a started routine; stale handles are harmless no-ops.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Whether the routine is still running.
    bool isRunning() const;
    // Stop the routine (no-op when it has ended); its awaiters resume with false.
    void stop() const;
    // Completes with true when the routine ends normally, false when stopped or failed.
    const Signal& done() const { return done_; }
    Signal::Awaiter operator co_await() const { return done_.operator co_await(); }

private:
    friend class World;
    friend struct detail::Task;
    std::weak_ptr<detail::Task> task_;
    Signal done_;
};

// Await: resume on the first later frame at or after now + seconds.
struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline WaitAwaiter wait(double seconds) {
    return {seconds};
}

// Await: resume in the next frame.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter nextFrame() {
    return {};
}

// Await: resume after layout at the end of this frame.
struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline EndOfFrameAwaiter endOfFrame() {
    return {};
}

// Await: resume once the predicate holds (true) or the time-out passes (false); negative = no time-out.
struct UntilAwaiter {
    std::function<bool()> pred;
    double timeout;
    bool timedOut = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    bool await_resume() const noexcept;
    detail::Task* task = nullptr;
};
inline UntilAwaiter until(std::function<bool()> pred, double timeout = -1) {
    return {std::move(pred), timeout};
}

} // namespace engine
