#include "engine/core/AsyncOperation.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Tracked() {
    static std::vector<std::shared_ptr<AsyncOperation>> tracked;
    return tracked;
}
}  // namespace

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    completed.Raise(*this);
}

void AsyncOperation::Track(std::shared_ptr<AsyncOperation> operation) {
    if (operation && !operation->IsDone()) Tracked().push_back(std::move(operation));
}

void AsyncOperation::PollTracked() {
    auto& tracked = Tracked();
    if (tracked.empty()) return;
    // Polling may track new operations; those wait for the next frame.
    std::vector<std::shared_ptr<AsyncOperation>> current;
    current.swap(tracked);
    for (auto& op : current) {
        if (!op->IsDone()) op->Poll();
        if (!op->IsDone()) tracked.push_back(op);
    }
}

void AsyncOperation::ClearTracked() { Tracked().clear(); }

bool AsyncOperation::AnyTracked() { return !Tracked().empty(); }

}  // namespace engine
