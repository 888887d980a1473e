#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutines.h"
#include "engine/core/Log.h"

namespace engine {

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }

Wait WaitForSeconds(float seconds) {
    Wait w(Wait::Kind::Seconds);
    w.seconds = seconds;
    return w;
}

Wait WaitForSecondsRealtime(float seconds) {
    Wait w(Wait::Kind::SecondsRealtime);
    w.seconds = seconds;
    return w;
}

Wait WaitForEndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

Wait WaitUntil(std::function<bool()> condition) {
    Wait w(Wait::Kind::Until);
    w.predicate = std::move(condition);
    return w;
}

Wait WaitWhile(std::function<bool()> condition) {
    Wait w(Wait::Kind::While);
    w.predicate = std::move(condition);
    return w;
}

bool Coroutine::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    CoroutineState* state = p.state;
    if (p.parent && state && !state->stopped) {
        state->top = p.parent;
        return p.parent;
    }
    if (state) state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Coroutine failed: " + what);
    if (state) state->stopped = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(
    std::shared_ptr<AsyncOperation> operation) {
    Wait w(Wait::Kind::Operation);
    w.operation = std::move(operation);
    return {std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Coroutine coroutine) {
    Wait w(Wait::Kind::Coroutine);
    w.coroutine = coroutine.State();
    return {std::move(w)};
}

bool Routine::WaitAwaiter::await_ready() {
    switch (wait.kind) {
        case Wait::Kind::Until:
            return !wait.predicate || wait.predicate();
        case Wait::Kind::While:
            return !wait.predicate || !wait.predicate();
        case Wait::Kind::Operation:
            return !wait.operation || wait.operation->IsDone();
        case Wait::Kind::Coroutine: {
            auto s = wait.coroutine.lock();
            return !s || s->done || s->stopped;
        }
        default:
            return false;
    }
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
    CoroutineState* state = h.promise().state;
    if (!state) return;
    state->top = h;
    state->wait = std::move(wait);
    CoroutineScheduler::Suspended(*state);
}

Routine::NestedAwaiter::~NestedAwaiter() {
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    promise_type& cp = child.promise();
    cp.state = parent.promise().state;
    cp.parent = parent;
    if (cp.state) cp.state->top = child;
    return child;
}

}  // namespace engine
