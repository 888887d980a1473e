#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ink/CallStack.h"
#include "engine/ink/Choice.h"
#include "engine/ink/OutputStream.h"
#include "engine/ink/Pointer.h"
#include "engine/ink/Value.h"

namespace engine::ink {

struct GeneratedChoice {
    Choice choice;
    int32_t targetContainer = -1;
    bool invisibleDefault = false;
    FlowThread thread;
};

// Everything about the running flow that a newline lookahead may have to take back.
struct FlowState {
    CallStack callStack;
    std::vector<Value> evaluationStack;
    OutputStream output;
    std::vector<GeneratedChoice> choices;
    Pointer divertedPointer;
    int32_t currentTurnIndex = -1;
    int32_t storySeed = 0;
    int32_t previousRandom = 0;
    bool didSafeExit = false;
};

// The story's mutable state. Globals and counts are indexed by name and container id; while a
// snapshot is held their old values are journaled rather than copied, so taking a snapshot at
// every line end stays cheap however large the story is.
class StoryState {
public:
    StoryState(size_t nameCount, size_t containerCount);

    FlowState flow;

    const Value* Global(int32_t nameId) const;
    void SetGlobal(int32_t nameId, Value value);
    bool IsDeclared(int32_t nameId) const { return declared_[static_cast<size_t>(nameId)] != 0; }
    void MarkDefaultsDeclared();

    int32_t VisitCount(int32_t container) const { return visits_[static_cast<size_t>(container)]; }
    void IncrementVisitCount(int32_t container);
    // kNeverVisited when the container was never seen; turn indices start at -1.
    static constexpr int32_t kNeverVisited = INT32_MIN;
    int32_t TurnIndex(int32_t container) const { return turns_[static_cast<size_t>(container)]; }
    void RecordTurnIndex(int32_t container);

    bool HasSnapshot() const { return snapshot_ != nullptr; }
    void TakeSnapshot();
    FlowState& Snapshot() { return *snapshot_; }
    void RestoreSnapshot();
    void DiscardSnapshot();

private:
    std::vector<Value> globals_;
    std::vector<uint8_t> declared_;
    std::vector<int32_t> visits_;
    std::vector<int32_t> turns_;
    std::unique_ptr<FlowState> snapshot_;
    std::vector<std::pair<int32_t, Value>> globalUndo_;
    std::vector<std::pair<int32_t, int32_t>> visitUndo_;
    std::vector<std::pair<int32_t, int32_t>> turnUndo_;
};

}  // namespace engine::ink
