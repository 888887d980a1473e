#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ink/Pointer.h"
#include "engine/ink/Value.h"

namespace engine::ink {

enum class PushPopType : uint8_t { Tunnel, Function };

struct CallFrame {
    Pointer pointer;
    bool inExpressionEvaluation = false;
    PushPopType type = PushPopType::Tunnel;
    int32_t functionStartInOutputStream = 0;
    std::vector<std::pair<int32_t, Value>> temporaries;

    const Value* FindTemporary(int32_t nameId) const;
};

struct FlowThread {
    std::vector<CallFrame> frames;
    int32_t threadIndex = 0;
    Pointer previousPointer;
};

// The threads of the current flow, each with its own stack of tunnel and function frames.
// Context indices for variables are 1-based frame positions in the current thread (0 is
// the global scope), as the compiled format writes them.
class CallStack {
public:
    explicit CallStack(Pointer start = {});

    void Reset(Pointer start);
    FlowThread& CurrentThread() { return threads_.back(); }
    const FlowThread& CurrentThread() const { return threads_.back(); }
    CallFrame& Current() { return threads_.back().frames.back(); }
    const CallFrame& Current() const { return threads_.back().frames.back(); }
    size_t Depth() const { return threads_.back().frames.size(); }
    size_t ThreadCount() const { return threads_.size(); }

    bool CanPop() const { return Depth() > 1; }
    bool CanPop(PushPopType type) const { return CanPop() && Current().type == type; }
    bool CanPopThread() const { return threads_.size() > 1; }

    void Push(PushPopType type, int32_t outputStreamLength);
    void Pop() { threads_.back().frames.pop_back(); }
    void PushThread();
    void PopThread() { threads_.pop_back(); }
    FlowThread ForkThread();
    void SetSingleThread(FlowThread thread);

    int32_t ContextForVariableNamed(int32_t nameId) const;
    const Value* GetTemporary(int32_t nameId, int32_t contextIndex) const;
    // False when the context does not exist or an undeclared temporary is reassigned.
    bool SetTemporary(int32_t nameId, Value value, bool declareNew, int32_t contextIndex,
                      Value* previous);

private:
    std::vector<FlowThread> threads_;
    int32_t threadCounter_ = 0;
};

}  // namespace engine::ink
