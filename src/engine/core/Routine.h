#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class Behaviour;
struct CoroutineState;

// What a routine waits for before it resumes. Made by the functions below and awaited with
// co_await inside a Routine.
struct Wait {
    enum class Kind {
        NextFrame,
        Seconds,
        SecondsRealtime,
        EndOfFrame,
        Until,
        While,
        Operation,
        Coroutine
    };
    Wait() = default;
    explicit Wait(Kind k) : kind(k) {}
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::weak_ptr<CoroutineState> coroutine;
};

Wait NextFrame();
// Game time; zero still waits one frame.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait WaitForEndOfFrame();
// Goes on at once when the condition already holds, otherwise checks it once per frame.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

// A handle to a started coroutine: stop it, or await its end from another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<CoroutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return !state_.expired(); }
    const std::weak_ptr<CoroutineState>& State() const { return state_; }

private:
    std::weak_ptr<CoroutineState> state_;
};

// The return type of every coroutine member. It does nothing until started with
// StartCoroutine or awaited by another routine, which runs it as a nested step.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        Wait wait;
        bool await_ready();
        void await_suspend(Handle h);
        void await_resume() {}
    };

    struct NestedAwaiter {
        Handle child;
        ~NestedAwaiter();
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() {}
    };

    struct promise_type {
        CoroutineState* state = nullptr;
        Handle parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        WaitAwaiter await_transform(Coroutine coroutine);
        NestedAwaiter await_transform(Routine&& routine) { return {routine.Release()}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    static Routine Adopt(Handle h) { return Routine(h); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
