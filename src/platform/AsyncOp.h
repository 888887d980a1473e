#pragma once

#include <memory>
#include <utility>

#include "engine/core/Routine.h"

namespace Vexa {

// An operation that is itself a routine: it moves on only while a caller's routine awaits it
// (co_await op.Run()) or a behaviour runs it (StartCoroutine(op.Run())), and sets its result
// before it says it is done. The handle may be read after its routine was handed on.
template <class T>
class AsyncOp {
public:
    struct State {
        T Result{};
        bool IsDone = false;
    };

    AsyncOp(engine::Routine inner, std::shared_ptr<State> state)
        : inner_(std::move(inner)), state_(std::move(state)) {}

    // An operation that has its answer already and has nothing to run.
    static AsyncOp Finished(T result) {
        auto state = std::make_shared<State>();
        state->Result = std::move(result);
        state->IsDone = true;
        return AsyncOp(engine::Routine(), std::move(state));
    }

    // The inner routine, handed on once; a second call gives an empty one, which ends at once.
    engine::Routine Run() { return std::move(inner_); }

    bool IsDone() const { return state_->IsDone; }
    const T& Result() const { return state_->Result; }

private:
    engine::Routine inner_;
    std::shared_ptr<State> state_;
};

}  // namespace Vexa
