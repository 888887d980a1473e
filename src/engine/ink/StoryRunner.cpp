#include "engine/ink/StoryRunner.h"

#include <algorithm>

#include "engine/ink/ControlCommands.h"
#include "engine/ink/NativeFunctions.h"
#include "engine/ink/StoryError.h"
#include "engine/ink/ValueOps.h"

namespace engine::ink {
namespace {

// Bounds that only a damaged or hostile file reaches; each stops the story with an error.
constexpr size_t kMaxCallDepth = 4000;
constexpr size_t kMaxThreads = 256;
constexpr size_t kMaxEvaluationStack = 100000;
constexpr size_t kMaxChoices = 2000;
constexpr size_t kMaxOutputItems = 10000;

enum class OutputChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

OutputChange CompareAfterNewline(const std::string& prevText, const std::string& currText,
                                 size_t prevTagCount, size_t currTagCount) {
    const bool newlineStillExists = currText.size() >= prevText.size() && !prevText.empty() &&
                                    currText[prevText.size() - 1] == '\n';
    if (prevTagCount == currTagCount && prevText.size() == currText.size() && newlineStillExists) {
        return OutputChange::NoChange;
    }
    if (!newlineStillExists) return OutputChange::NewlineRemoved;
    if (currTagCount > prevTagCount) return OutputChange::ExtendedBeyondNewline;
    for (size_t i = prevText.size(); i < currText.size(); ++i) {
        if (currText[i] != ' ' && currText[i] != '\t') return OutputChange::ExtendedBeyondNewline;
    }
    return OutputChange::NoChange;
}

std::string TrimInline(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

}  // namespace

StoryRunner::StoryRunner(StoryContent content)
    : content_(std::move(content)),
      state_(content_.names.size(), content_.containers.size()),
      variables_(content_, state_) {
    state_.flow.callStack.Reset(Pointer::StartOf(std::max(content_.root, 0)));
    if (content_.root < 0) state_.flow.callStack.Reset(Pointer{});
    variables_.onGlobalChanged = [this](int32_t nameId) { bindings_.GlobalChanged(*this, nameId); };
}

bool StoryRunner::CanContinue() const { return !hasError_ && !CurrentPointer().IsNull(); }

void StoryRunner::RaiseError(const std::string& message) {
    hasError_ = true;
    if (onError) onError(message);
}

void StoryRunner::Warn(const std::string& message) {
    if (onWarning) onWarning(message);
}

void StoryRunner::PushEval(Value v) {
    auto& stack = state_.flow.evaluationStack;
    if (stack.size() >= kMaxEvaluationStack) throw StoryError{"Evaluation stack overflow"};
    stack.push_back(std::move(v));
}

Value StoryRunner::PopEval() {
    auto& stack = state_.flow.evaluationStack;
    if (stack.empty()) throw StoryError{"Tried to pop from an empty evaluation stack"};
    Value v = std::move(stack.back());
    stack.pop_back();
    return v;
}

void StoryRunner::RunGlobalDeclarations() {
    if (content_.globalDecl >= 0) {
        const Pointer original = CurrentPointer();
        ChoosePointer(Pointer::StartOf(content_.globalDecl), false);
        ContinueOne();
        SetCurrentPointer(original);
    }
    state_.MarkDefaultsDeclared();
}

void StoryRunner::ContinueOne() {
    auto& flow = state_.flow;
    flow.didSafeExit = false;
    flow.output.Clear();
    visibleChoicesDirty_ = true;
    bindings_.BeginBatch();
    uint64_t stepsLeft = stepLimit_;
    try {
        bindings_.Validate(*this);
        bool endsInNewline = false;
        do {
            endsInNewline = ContinueSingleStep();
            ++stepsTaken_;
            if (endsInNewline) break;
            if (--stepsLeft == 0)
                throw StoryError{"The story ran too long without producing a line"};
        } while (CanContinue());
        if (endsInNewline || !CanContinue()) {
            if (state_.HasSnapshot()) state_.RestoreSnapshot();
            if (!CanContinue() && !hasError_) {
                auto& cs = state_.flow.callStack;
                if (cs.CanPopThread()) {
                    throw StoryError{
                        "Thread available to pop, threads should always be flat by the end of "
                        "evaluation?"};
                }
                if (state_.flow.choices.empty() && !state_.flow.didSafeExit) {
                    if (cs.CanPop(PushPopType::Tunnel)) {
                        throw StoryError{
                            "unexpectedly reached end of content. Do you need a '->->' to return "
                            "from a tunnel?"};
                    }
                    if (cs.CanPop(PushPopType::Function)) {
                        throw StoryError{
                            "unexpectedly reached end of content. Do you need a '~ return'?"};
                    }
                    if (!cs.CanPop())
                        throw StoryError{
                            "ran out of content. Do you need a '-> DONE' or '-> END'?"};
                    throw StoryError{"unexpectedly reached end of content for unknown reason."};
                }
            }
            state_.flow.didSafeExit = false;
            sawLookaheadUnsafeFunction_ = false;
        }
    } catch (const StoryError& e) {
        const std::string where = content_.PointerPath(CurrentPointer());
        if (state_.HasSnapshot()) state_.RestoreSnapshot();
        RaiseError(where.empty() ? e.message : "(" + where + "): " + e.message);
    }
    bindings_.EndBatch(*this);
}

void StoryRunner::StopIfRunaway(uint64_t steps, size_t textBytes) {
    std::string what;
    if (steps > maxStepsToChoice_) {
        what = "took more than " + std::to_string(maxStepsToChoice_) + " steps";
    } else if (textBytes > maxTextToChoice_) {
        what = "wrote more than " + std::to_string(maxTextToChoice_) + " bytes of text";
    } else {
        return;
    }
    const std::string where = content_.PointerPath(CurrentPointer());
    const std::string message =
        "The story " + what + " without reaching a choice or an end; it seems to loop for ever";
    RaiseError(where.empty() ? message : "(" + where + "): " + message);
}

bool StoryRunner::ContinueSingleStep() {
    Step();
    if (!CanContinue()) TryFollowDefaultInvisibleChoice();
    auto& output = state_.flow.output;
    if (!output.InStringEvaluation()) {
        if (state_.HasSnapshot()) {
            FlowState& snap = state_.Snapshot();
            const OutputChange change = CompareAfterNewline(
                snap.output.Text(), output.Text(), snap.output.TagCount(), output.TagCount());
            if (change == OutputChange::ExtendedBeyondNewline || sawLookaheadUnsafeFunction_) {
                state_.RestoreSnapshot();
                return true;
            }
            if (change == OutputChange::NewlineRemoved) state_.DiscardSnapshot();
        }
        if (state_.flow.output.EndsInNewline()) {
            if (CanContinue()) {
                if (!state_.HasSnapshot()) state_.TakeSnapshot();
            } else {
                state_.DiscardSnapshot();
            }
        }
    }
    return false;
}

void StoryRunner::Step() {
    Pointer pointer = CurrentPointer();
    if (pointer.IsNull()) return;
    ObjRef obj = content_.Resolve(pointer);
    while (obj != kNoObject && IsContainer(obj)) {
        const int32_t id = ContainerId(obj);
        VisitContainer(id, true);
        if (content_.containers[static_cast<size_t>(id)].content.empty()) break;
        pointer = Pointer::StartOf(id);
        obj = content_.Resolve(pointer);
    }
    SetCurrentPointer(pointer);
    if (obj == kNoObject) {
        NextContent();
        return;
    }
    const bool isLogicOrFlowControl = PerformLogicAndFlowControl(obj);
    if (CurrentPointer().IsNull()) return;
    bool startsThread = false;
    if (!IsContainer(obj)) {
        const Instruction& in = content_.instructions[static_cast<size_t>(obj)];
        if (in.op == Op::ChoicePoint) {
            ProcessChoice(in);
        } else if (!isLogicOrFlowControl) {
            if (in.op == Op::PushValue) {
                Value v = content_.constants[static_cast<size_t>(in.a)];
                if (v.type == ValueType::VariablePointer && v.context == -1) {
                    v.context = state_.flow.callStack.ContextForVariableNamed(v.i);
                }
                if (InExpression()) {
                    PushEval(std::move(v));
                } else {
                    PushToOutput(v);
                }
            } else if (in.op == Op::Glue) {
                state_.flow.output.PushGlue();
            } else if (in.op == Op::LegacyTag) {
                SharedString tag(Text(in.text));
                if (InExpression()) {
                    PushEval(Value::MakeTag(std::move(tag)));
                } else {
                    state_.flow.output.PushTag(std::move(tag));
                }
            }
        }
        startsThread =
            in.op == Op::Command && static_cast<Command>(in.code) == Command::StartThread;
    }
    NextContent();
    if (startsThread) {
        if (state_.flow.callStack.ThreadCount() >= kMaxThreads)
            throw StoryError{"Too many threads"};
        state_.flow.callStack.PushThread();
    }
}

void StoryRunner::PushToOutput(const Value& v) {
    auto& output = state_.flow.output;
    if (output.Size() >= kMaxOutputItems) throw StoryError{"Too much output in one line"};
    if (v.type == ValueType::String) output.PushText(v.str, state_.flow.callStack);
}

void StoryRunner::NextContent() {
    auto& flow = state_.flow;
    while (true) {
        flow.callStack.CurrentThread().previousPointer = CurrentPointer();
        if (!flow.divertedPointer.IsNull()) {
            SetCurrentPointer(flow.divertedPointer);
            flow.divertedPointer = Pointer{};
            VisitChangedContainersDueToDivert();
            if (!CurrentPointer().IsNull()) return;
        }
        if (IncrementContentPointer()) return;
        bool didPop = false;
        if (flow.callStack.CanPop(PushPopType::Function)) {
            PopCallstack();
            if (InExpression()) PushEval(Value::MakeVoid());
            didPop = true;
        } else if (flow.callStack.CanPopThread()) {
            flow.callStack.PopThread();
            didPop = true;
        }
        if (!didPop || CurrentPointer().IsNull()) return;
    }
}

bool StoryRunner::IncrementContentPointer() {
    Pointer p = CurrentPointer();
    ++p.index;
    bool success = true;
    while (static_cast<size_t>(p.index) >=
           content_.containers[static_cast<size_t>(p.container)].content.size()) {
        success = false;
        const Container& c = content_.containers[static_cast<size_t>(p.container)];
        if (c.parent < 0 || c.indexInParent < 0) break;
        p = Pointer{c.parent, c.indexInParent + 1};
        success = true;
    }
    SetCurrentPointer(success ? p : Pointer{});
    return success;
}

void StoryRunner::VisitContainer(int32_t container, bool atStart) {
    const uint8_t flags = content_.containers[static_cast<size_t>(container)].flags;
    if (!(flags & kCountStartOnly) || atStart) {
        if (flags & kCountVisits) state_.IncrementVisitCount(container);
        if (flags & kCountTurns) state_.RecordTurnIndex(container);
    }
}

void StoryRunner::VisitChangedContainersDueToDivert() {
    const Pointer previous = state_.flow.callStack.CurrentThread().previousPointer;
    const Pointer current = CurrentPointer();
    if (current.IsNull() || current.index == -1) return;
    prevContainers_.clear();
    if (!previous.IsNull()) {
        const ObjRef prevObj = content_.Resolve(previous);
        int32_t ancestor = (prevObj != kNoObject && IsContainer(prevObj)) ? ContainerId(prevObj)
                                                                          : previous.container;
        while (ancestor >= 0) {
            prevContainers_.push_back(ancestor);
            ancestor = content_.containers[static_cast<size_t>(ancestor)].parent;
        }
    }
    ObjRef child = content_.Resolve(current);
    if (child == kNoObject) return;
    int32_t ancestor = content_.ParentOf(child);
    bool allChildrenEnteredAtStart = true;
    while (ancestor >= 0) {
        const Container& c = content_.containers[static_cast<size_t>(ancestor)];
        const bool seen = std::find(prevContainers_.begin(), prevContainers_.end(), ancestor) !=
                          prevContainers_.end();
        if (seen && !(c.flags & kCountStartOnly)) break;
        const bool enteringAtStart =
            !c.content.empty() && c.content[0] == child && allChildrenEnteredAtStart;
        if (!enteringAtStart) allChildrenEnteredAtStart = false;
        VisitContainer(ancestor, enteringAtStart);
        child = ContainerRef(ancestor);
        ancestor = c.parent;
    }
}

bool StoryRunner::PerformLogicAndFlowControl(ObjRef obj) {
    if (IsContainer(obj)) return false;
    const Instruction& in = content_.instructions[static_cast<size_t>(obj)];
    switch (in.op) {
        case Op::Divert:
            return PerformDivert(in);
        case Op::Command:
            ControlCommands::Execute(*this, static_cast<Command>(in.code));
            return true;
        case Op::Assign: {
            Value v = PopEval();
            variables_.Assign(in.a, (in.flags & kAssignGlobal) != 0,
                              (in.flags & kAssignReassign) != 0, std::move(v));
            return true;
        }
        case Op::VariableReference: {
            Value v = variables_.Get(in.a);
            if (v.IsNull()) {
                Warn("Variable not found: '" + content_.names[static_cast<size_t>(in.a)] +
                     "'. Using default value of 0 (false). This can happen with temporary "
                     "variables if the "
                     "declaration hasn't yet been hit. Globals are always given a default value on "
                     "load if a "
                     "value doesn't exist in the save state.");
                v = Value::MakeInt(0);
            }
            PushEval(std::move(v));
            return true;
        }
        case Op::ReadCount: {
            if (in.a < 0) throw StoryError{"Read count target not found: " + Text(in.text)};
            PushEval(Value::MakeInt(VisitCountFor(in.a)));
            return true;
        }
        case Op::Native: {
            const auto op = static_cast<NativeOp>(in.code);
            const auto arity = static_cast<size_t>(NativeFunctions::Arity(op));
            auto& stack = state_.flow.evaluationStack;
            if (stack.size() < arity)
                throw StoryError{"Tried to pop from an empty evaluation stack"};
            Value result = NativeFunctions::Call(
                op, std::span<const Value>(stack.data() + stack.size() - arity, arity), content_);
            stack.resize(stack.size() - arity);
            PushEval(std::move(result));
            return true;
        }
        default:
            return false;
    }
}

bool StoryRunner::PerformDivert(const Instruction& in) {
    auto& flow = state_.flow;
    if (in.flags & kDivertConditional) {
        if (!IsTruthy(PopEval(), content_)) return true;
    }
    const auto kind = static_cast<DivertKind>(in.code);
    if (kind == DivertKind::External) {
        bindings_.CallExternal(*this, in);
        return true;
    }
    if (in.flags & kDivertVariableTarget) {
        const std::string& name = content_.names[static_cast<size_t>(in.a)];
        const Value target = variables_.Get(in.a);
        if (target.IsNull()) {
            throw StoryError{
                "Tried to divert using a target from a variable that could not be found (" + name +
                ")"};
        }
        if (target.type != ValueType::DivertTarget) {
            std::string message =
                "Tried to divert to a target from a variable, but the variable (" + name +
                ") didn't contain a divert target, it ";
            if (target.type == ValueType::Int && target.i == 0) {
                message += "was empty/null (the value 0).";
            } else {
                message += "contained '" + ValueToString(target, content_) + "'.";
            }
            throw StoryError{message};
        }
        const DivertTargetInfo& info = content_.divertTargets[static_cast<size_t>(target.i)];
        if (info.pointer.IsNull()) throw StoryError{"Divert target not found: " + info.path};
        flow.divertedPointer = info.pointer;
    } else {
        if (in.a < 0) throw StoryError{"Divert target not found: " + Text(in.text)};
        flow.divertedPointer = Pointer{in.a, in.b};
    }
    if (kind == DivertKind::Function || kind == DivertKind::Tunnel) {
        PushFrame(kind == DivertKind::Function ? PushPopType::Function : PushPopType::Tunnel);
    }
    return true;
}

void StoryRunner::PushFrame(PushPopType type) {
    auto& flow = state_.flow;
    if (flow.callStack.Depth() >= kMaxCallDepth) throw StoryError{"Call stack too deep"};
    flow.callStack.Push(type, static_cast<int32_t>(flow.output.Size()));
}

void StoryRunner::ProcessChoice(const Instruction& in) {
    bool show = true;
    if (in.flags & kChoiceHasCondition) {
        if (!IsTruthy(PopEval(), content_)) show = false;
    }
    std::vector<std::string> tags;
    std::string startText, choiceOnlyText;
    if (in.flags & kChoiceHasChoiceOnlyContent) choiceOnlyText = PopChoiceStringAndTags(tags);
    if (in.flags & kChoiceHasStartContent) startText = PopChoiceStringAndTags(tags);
    if (in.a < 0) throw StoryError{"Choice target not found: " + Text(in.text)};
    if ((in.flags & kChoiceOnceOnly) && VisitCountFor(in.a) > 0) show = false;
    if (!show) return;
    auto& flow = state_.flow;
    if (flow.choices.size() >= kMaxChoices) throw StoryError{"Too many choices"};
    GeneratedChoice g;
    g.targetContainer = in.a;
    g.invisibleDefault = (in.flags & kChoiceInvisibleDefault) != 0;
    g.thread = flow.callStack.ForkThread();
    g.choice.tags = std::move(tags);
    g.choice.text = TrimInline(startText + choiceOnlyText);
    flow.choices.push_back(std::move(g));
}

std::string StoryRunner::PopChoiceStringAndTags(std::vector<std::string>& tags) {
    const Value text = PopEval();
    if (text.type != ValueType::String)
        throw StoryError{"Expected choice text on the evaluation stack"};
    auto& stack = state_.flow.evaluationStack;
    while (!stack.empty() && stack.back().type == ValueType::Tag) {
        tags.insert(tags.begin(), stack.back().str.Str());
        stack.pop_back();
    }
    return text.str.Str();
}

bool StoryRunner::TryFollowDefaultInvisibleChoice() {
    auto& choices = state_.flow.choices;
    const GeneratedChoice* fallback = nullptr;
    for (const auto& g : choices) {
        if (!g.invisibleDefault) return false;
        if (!fallback) fallback = &g;
    }
    if (!fallback) return false;
    FlowThread thread = fallback->thread;
    const int32_t target = fallback->targetContainer;
    state_.flow.callStack.SetSingleThread(std::move(thread));
    ChoosePointer(Pointer::StartOf(target), false);
    return true;
}

void StoryRunner::ChoosePointer(Pointer p, bool incrementTurnIndex) {
    state_.flow.choices.clear();
    visibleChoicesDirty_ = true;
    if (!p.IsNull() && p.index == -1) p.index = 0;
    SetCurrentPointer(p);
    if (incrementTurnIndex) ++state_.flow.currentTurnIndex;
    VisitChangedContainersDueToDivert();
}

void StoryRunner::ChooseChoice(size_t visibleIndex) {
    size_t seen = 0;
    for (auto& g : state_.flow.choices) {
        if (g.invisibleDefault) continue;
        if (seen++ != visibleIndex) continue;
        FlowThread thread = std::move(g.thread);
        const int32_t target = g.targetContainer;
        state_.flow.callStack.SetSingleThread(std::move(thread));
        ChoosePointer(Pointer::StartOf(target), true);
        return;
    }
    throw StoryError{"Choice out of range"};
}

void StoryRunner::ResetCallstack() { ForceEnd(); }

void StoryRunner::ChoosePathString(std::string_view path) {
    const Pointer p = content_.PointerAtPath(Path::Parse(path));
    if (p.IsNull()) throw StoryError{"Failed to find content at path '" + std::string(path) + "'"};
    ForceEnd();
    ChoosePointer(p, true);
}

void StoryRunner::ForceEnd() {
    auto& flow = state_.flow;
    flow.callStack.Reset(Pointer::StartOf(content_.root));
    flow.choices.clear();
    visibleChoicesDirty_ = true;
    SetCurrentPointer(Pointer{});
    flow.callStack.CurrentThread().previousPointer = Pointer{};
    flow.didSafeExit = true;
}

void StoryRunner::PopCallstack() {
    auto& flow = state_.flow;
    const CallFrame& frame = flow.callStack.Current();
    if (frame.type == PushPopType::Function)
        flow.output.TrimWhitespaceFromFunctionEnd(frame.functionStartInOutputStream);
    flow.callStack.Pop();
}

int32_t StoryRunner::VisitCountFor(int32_t container) {
    const Container& c = content_.containers[static_cast<size_t>(container)];
    if (!(c.flags & kCountVisits)) {
        throw StoryError{"Read count for target (" + content_.ContainerPath(container) +
                         ") unknown."};
    }
    return state_.VisitCount(container);
}

int32_t StoryRunner::TurnsSinceFor(int32_t container) {
    const Container& c = content_.containers[static_cast<size_t>(container)];
    if (!(c.flags & kCountTurns)) {
        throw StoryError{"TURNS_SINCE() for target (" + content_.ContainerPath(container) +
                         ") unknown."};
    }
    const int32_t index = state_.TurnIndex(container);
    return index == StoryState::kNeverVisited ? -1 : state_.flow.currentTurnIndex - index;
}

std::vector<Choice>& StoryRunner::VisibleChoices() {
    if (visibleChoicesDirty_) {
        visibleChoices_.clear();
        for (const auto& g : state_.flow.choices) {
            if (g.invisibleDefault) continue;
            Choice c = g.choice;
            c.index = static_cast<int>(visibleChoices_.size());
            visibleChoices_.push_back(std::move(c));
        }
        visibleChoicesDirty_ = false;
    }
    return visibleChoices_;
}

}  // namespace engine::ink
