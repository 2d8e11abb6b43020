// Timed routines written as C++20 coroutines. A routine is started by a component
// (Component::StartCoroutine) and runs on the game's main thread, at once up to its first wait:
//
//   Routine Blink(SpriteRenderer* s) {
//       for (int i = 0; i < 3; ++i) {
//           s->SetEnabled(!s->enabled());
//           co_await WaitForSeconds(0.25f);   // scaled game time
//       }
//       co_await NextFrame();                 // resumes in the next frame, after Update
//       co_await WaitForFixedUpdate();        // resumes after the next physics step
//       co_await OtherRoutine();              // runs another routine to its end
//   }
//
// Seconds are scaled game time: with a time scale of 0 a seconds wait never ends. Frame and
// seconds waits resume after the frame's Update hooks; physics-step waits after the step's
// collision reports. A routine whose owner is destroyed or deactivated is dropped.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace vf {

using RoutineId = uint32_t;

enum class WaitKind { None, Seconds, RealSeconds, Frames, FixedStep, Until };

// Shared by all the nested routines of one started routine: what it waits for and which frame
// to resume next.
struct RoutineTask {
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    int64_t wakeFrame = 0;
    int64_t suspendFrame = 0; // a frame or seconds wait never ends in the frame it began
    std::function<bool()> until;
    bool done = false;
};

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.task->current = p.continuation;
                    return p.continuation;
                }
                p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& p = handle_.promise();
        p.task = parent.promise().task;
        p.continuation = parent;
        p.task->current = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
template <class P>
RoutineTask* TaskOf(std::coroutine_handle<P> h) {
    return h.promise().task;
}
} // namespace detail

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};

double ScaledTimeNow();
double RealTimeNow();
int64_t FrameCountNow();

struct NextFrame {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* t = detail::TaskOf(h);
        t->wait = WaitKind::Frames;
        t->suspendFrame = FrameCountNow();
        t->wakeFrame = t->suspendFrame + frames;
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::TaskOf(h)->wait = WaitKind::FixedStep;
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame (after Update) in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto* t = detail::TaskOf(h);
        t->wait = WaitKind::Until;
        t->suspendFrame = FrameCountNow();
        t->until = condition;
    }
    void await_resume() const noexcept {}
};


template <class P>
void WaitForSeconds::await_suspend(std::coroutine_handle<P> h) {
    auto* t = detail::TaskOf(h);
    t->wait = WaitKind::Seconds;
    t->suspendFrame = FrameCountNow();
    t->wakeTime = ScaledTimeNow() + seconds;
}

template <class P>
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<P> h) {
    auto* t = detail::TaskOf(h);
    t->wait = WaitKind::RealSeconds;
    t->suspendFrame = FrameCountNow();
    t->wakeTime = RealTimeNow() + seconds;
}

} // namespace vf
