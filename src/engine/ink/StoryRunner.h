#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ink/Bindings.h"
#include "engine/ink/StoryContent.h"
#include "engine/ink/StoryState.h"
#include "engine/ink/VariableScope.h"
#include "engine/ink/VariableValue.h"

namespace engine::ink {

// The interpreter behind Story: owns the loaded content and the state, steps through content,
// evaluates, generates choices and produces lines. Runtime failures surface as StoryError
// inside and are caught at each public entry of Story.
class StoryRunner {
public:
    explicit StoryRunner(StoryContent content);

    const StoryContent& Content() const { return content_; }
    StoryState& State() { return state_; }
    VariableScope& Variables() { return variables_; }

    bool CanContinue() const;
    void ContinueOne();
    void ChooseChoice(size_t visibleIndex);
    void ChoosePathString(std::string_view path);
    void RunGlobalDeclarations();
    void ResetCallstack();

    Bindings& GameBindings() { return bindings_; }
    void SetStepLimit(uint64_t steps) { stepLimit_ = steps; }
    void SetContinueMaximallyLimits(uint64_t steps, size_t textBytes) {
        maxStepsToChoice_ = steps;
        maxTextToChoice_ = textBytes;
    }
    // Every step taken since the story was loaded.
    uint64_t StepsTaken() const { return stepsTaken_; }
    // A story that diverts back to a line it already printed never reaches a choice or an end,
    // however short each line is; this stops a ContinueMaximally that has gone past its bounds.
    void StopIfRunaway(uint64_t steps, size_t textBytes);

    // Leaves the story unable to continue; the public layer logs and records the message.
    std::function<void(const std::string&)> onError;
    std::function<void(const std::string&)> onWarning;

    std::vector<Choice>& VisibleChoices();
    bool HasError() const { return hasError_; }
    void RaiseError(const std::string& message);

private:
    friend class ControlCommands;
    friend class Bindings;

    bool ContinueSingleStep();
    void Step();
    void NextContent();
    bool IncrementContentPointer();
    void VisitContainer(int32_t container, bool atStart);
    void VisitChangedContainersDueToDivert();
    bool PerformLogicAndFlowControl(ObjRef obj);
    bool PerformDivert(const Instruction& in);
    void ProcessChoice(const Instruction& in);
    std::string PopChoiceStringAndTags(std::vector<std::string>& tags);
    bool TryFollowDefaultInvisibleChoice();
    void ChoosePointer(Pointer p, bool incrementTurnIndex);
    void PopCallstack();
    void ForceEnd();
    void PushToOutput(const Value& v);

    Pointer CurrentPointer() const { return state_.flow.callStack.Current().pointer; }
    void SetCurrentPointer(Pointer p) { state_.flow.callStack.Current().pointer = p; }
    bool InExpression() const { return state_.flow.callStack.Current().inExpressionEvaluation; }
    void SetInExpression(bool v) { state_.flow.callStack.Current().inExpressionEvaluation = v; }
    void PushFrame(PushPopType type);
    void PushEval(Value v);
    Value PopEval();
    int32_t VisitCountFor(int32_t container);
    int32_t TurnsSinceFor(int32_t container);
    const std::string& Text(int32_t index) const {
        return content_.texts[static_cast<size_t>(index)];
    }
    void Warn(const std::string& message);

    StoryContent content_;
    StoryState state_;
    VariableScope variables_;
    Bindings bindings_;
    std::vector<Choice> visibleChoices_;
    std::vector<int32_t> prevContainers_;
    uint64_t stepLimit_ = 20'000'000;
    uint64_t maxStepsToChoice_ = 50'000'000;
    size_t maxTextToChoice_ = 4u << 20;
    uint64_t stepsTaken_ = 0;
    bool visibleChoicesDirty_ = true;
    bool sawLookaheadUnsafeFunction_ = false;
    bool hasError_ = false;
};

}  // namespace engine::ink
