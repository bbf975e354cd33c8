#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace cp {

// A routine that spans several frames, written as a C++ coroutine:
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink());
//
// It runs at once up to its first wait, then resumes from the scheduler of the
// scene. It belongs to a component and ends with it.
class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    enum class Wait { NONE, SECONDS, UNTIL, FRAME, FIXED_STEP, CHILD };

    struct promise_type {
        Wait wait = Wait::NONE;
        double seconds = 0;      // for SECONDS: how long, until armed
        double resumeAt = -1;    // for SECONDS: clock time, once armed
        bool realTime = false;
        std::function<bool()> until;
        CoHandle child;
        bool childStarted = false;
        bool stopped = false;  // stopped while on the stack; freed once it yields

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(CoHandle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    CoHandle Release() { return std::exchange(h_, {}); }

    // `co_await OtherRoutine();` runs it nested and goes on when it has finished.
    struct ChildAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(CoHandle parent) noexcept {
            auto& p = parent.promise();
            p.wait = Wait::CHILD;
            p.child = child;
            p.childStarted = false;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    CoHandle h_;
};

namespace detail {
template <Routine::Wait W>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept { h.promise().wait = W; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once this many seconds of game time (or real time) have passed.
struct WaitSeconds {
    float seconds;
    bool realTime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::SECONDS;
        p.seconds = seconds;
        p.resumeAt = -1;
        p.realTime = realTime;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds WaitSecondsRealtime(float seconds) { return WaitSeconds{seconds, true}; }

// Resumes on the first frame on which the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) noexcept {
        h.promise().wait = Routine::Wait::UNTIL;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

using NextFrame = detail::SimpleWait<Routine::Wait::FRAME>;
using NextFixedStep = detail::SimpleWait<Routine::Wait::FIXED_STEP>;

}  // namespace cp
