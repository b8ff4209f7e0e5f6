#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RunningRoutine;

// Something a routine can wait for; make one with the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, FixedStep };

    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Suspend(*waiter.promise().running, waiter);
    }
    void await_resume() const {}

private:
    void Suspend(RunningRoutine& running, std::coroutine_handle<> waiter) const;
};

// A timed sequence that reads top to bottom. Give it to Component::StartCoroutine, or `co_await` it from another
// routine to run it to its end. Take parameters by value, and never make a capturing lambda a routine: references
// and captures are gone by the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    // An empty routine ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

    bool await_ready() const { return !frame; }
    Frame await_suspend(Frame caller) const {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Refers to a started routine without keeping it going.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

// These three resume after a later frame's update, never in the frame in which the wait began.
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
// After this frame's late update; from an end-of-frame routine, after the next frame's.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
// After the contact notices of the next physics step.
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

// Tests now, then once a frame. GCC 12 destroys the captures of a lambda inside a `co_await` expression twice, so
// capture only `this`, references and numbers.
Routine Until(std::function<bool()> condition);

}  // namespace Engine
