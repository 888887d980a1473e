#include "engine/ink/StoryState.h"

namespace engine::ink {

StoryState::StoryState(size_t nameCount, size_t containerCount)
    : globals_(nameCount),
      declared_(nameCount, 0),
      visits_(containerCount, 0),
      turns_(containerCount, kNeverVisited) {}

const Value* StoryState::Global(int32_t nameId) const {
    const Value& v = globals_[static_cast<size_t>(nameId)];
    return v.IsNull() ? nullptr : &v;
}

void StoryState::SetGlobal(int32_t nameId, Value value) {
    Value& slot = globals_[static_cast<size_t>(nameId)];
    if (snapshot_) globalUndo_.emplace_back(nameId, slot);
    slot = std::move(value);
}

void StoryState::MarkDefaultsDeclared() {
    for (size_t i = 0; i < globals_.size(); ++i) {
        if (!globals_[i].IsNull()) declared_[i] = 1;
    }
}

void StoryState::IncrementVisitCount(int32_t container) {
    int32_t& slot = visits_[static_cast<size_t>(container)];
    if (snapshot_) visitUndo_.emplace_back(container, slot);
    ++slot;
}

void StoryState::RecordTurnIndex(int32_t container) {
    int32_t& slot = turns_[static_cast<size_t>(container)];
    if (snapshot_) turnUndo_.emplace_back(container, slot);
    slot = flow.currentTurnIndex;
}

void StoryState::TakeSnapshot() {
    snapshot_ = std::make_unique<FlowState>(flow);
    globalUndo_.clear();
    visitUndo_.clear();
    turnUndo_.clear();
}

void StoryState::RestoreSnapshot() {
    if (!snapshot_) return;
    for (auto it = globalUndo_.rbegin(); it != globalUndo_.rend(); ++it) {
        globals_[static_cast<size_t>(it->first)] = std::move(it->second);
    }
    for (auto it = visitUndo_.rbegin(); it != visitUndo_.rend(); ++it)
        visits_[static_cast<size_t>(it->first)] = it->second;
    for (auto it = turnUndo_.rbegin(); it != turnUndo_.rend(); ++it)
        turns_[static_cast<size_t>(it->first)] = it->second;
    flow = std::move(*snapshot_);
    DiscardSnapshot();
}

void StoryState::DiscardSnapshot() {
    snapshot_.reset();
    globalUndo_.clear();
    visitUndo_.clear();
    turnUndo_.clear();
}

}  // namespace engine::ink
