#include "engine/ink/CallStack.h"

namespace engine::ink {

const Value* CallFrame::FindTemporary(int32_t nameId) const {
    for (const auto& [id, value] : temporaries) {
        if (id == nameId) return &value;
    }
    return nullptr;
}

CallStack::CallStack(Pointer start) { Reset(start); }

void CallStack::Reset(Pointer start) {
    threads_.clear();
    FlowThread thread;
    CallFrame frame;
    frame.pointer = start;
    thread.frames.push_back(std::move(frame));
    threads_.push_back(std::move(thread));
    threadCounter_ = 0;
}

void CallStack::Push(PushPopType type, int32_t outputStreamLength) {
    CallFrame frame;
    frame.pointer = Current().pointer;
    frame.type = type;
    frame.functionStartInOutputStream = outputStreamLength;
    threads_.back().frames.push_back(std::move(frame));
}

void CallStack::PushThread() {
    FlowThread copy = threads_.back();
    copy.threadIndex = ++threadCounter_;
    threads_.push_back(std::move(copy));
}

FlowThread CallStack::ForkThread() {
    FlowThread copy = threads_.back();
    copy.threadIndex = ++threadCounter_;
    return copy;
}

void CallStack::SetSingleThread(FlowThread thread) {
    threads_.clear();
    threads_.push_back(std::move(thread));
}

int32_t CallStack::ContextForVariableNamed(int32_t nameId) const {
    if (Current().FindTemporary(nameId)) return static_cast<int32_t>(Depth());
    return 0;
}

const Value* CallStack::GetTemporary(int32_t nameId, int32_t contextIndex) const {
    const auto& frames = threads_.back().frames;
    if (contextIndex == -1) contextIndex = static_cast<int32_t>(frames.size());
    if (contextIndex < 1 || static_cast<size_t>(contextIndex) > frames.size()) return nullptr;
    return frames[static_cast<size_t>(contextIndex - 1)].FindTemporary(nameId);
}

bool CallStack::SetTemporary(int32_t nameId, Value value, bool declareNew, int32_t contextIndex,
                             Value* previous) {
    auto& frames = threads_.back().frames;
    if (contextIndex == -1) contextIndex = static_cast<int32_t>(frames.size());
    if (contextIndex < 1 || static_cast<size_t>(contextIndex) > frames.size()) return false;
    auto& temps = frames[static_cast<size_t>(contextIndex - 1)].temporaries;
    for (auto& [id, existing] : temps) {
        if (id == nameId) {
            if (previous) *previous = std::move(existing);
            existing = std::move(value);
            return true;
        }
    }
    if (!declareNew) return false;
    temps.emplace_back(nameId, std::move(value));
    return true;
}

}  // namespace engine::ink
