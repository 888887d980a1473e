#include "engine/ink/ControlCommands.h"

#include <climits>
#include <numeric>

#include "engine/ink/Prng.h"
#include "engine/ink/StoryError.h"
#include "engine/ink/StoryRunner.h"
#include "engine/ink/ValueOps.h"

namespace engine::ink {
namespace {

// A sequence longer than this is not written by hand; refusing it bounds the shuffle's work.
constexpr int32_t kMaxSequenceElements = 4096;

int32_t ExpectInt(const Value& v, const char* message) {
    if (v.type != ValueType::Int) throw StoryError{message};
    return v.i;
}

}  // namespace

void ControlCommands::Execute(StoryRunner& r, Command command) {
    auto& flow = r.state_.flow;
    switch (command) {
        case Command::EvalStart:
            if (r.InExpression()) throw StoryError{"Already in expression evaluation?"};
            r.SetInExpression(true);
            break;
        case Command::EvalEnd:
            if (!r.InExpression()) throw StoryError{"Not in expression evaluation mode"};
            r.SetInExpression(false);
            break;
        case Command::EvalOutput:
            if (!flow.evaluationStack.empty()) {
                Value v = r.PopEval();
                if (v.type == ValueType::String) {
                    r.PushToOutput(v);
                } else if (v.type != ValueType::Void) {
                    r.PushToOutput(Value::MakeString(SharedString(ValueToString(v, r.content_))));
                }
            }
            break;
        case Command::NoOp:
        case Command::StartThread:
            break;
        case Command::Duplicate:
            if (flow.evaluationStack.empty())
                throw StoryError{"Tried to duplicate an empty evaluation stack"};
            r.PushEval(Value(flow.evaluationStack.back()));
            break;
        case Command::PopEvaluatedValue:
            r.PopEval();
            break;
        case Command::PopFunction:
        case Command::PopTunnel:
            PopFrame(r, command);
            break;
        case Command::BeginString:
            if (!r.InExpression())
                throw StoryError{"Expected to be in an expression when evaluating a string"};
            flow.output.PushMarker(OutputKind::BeginString);
            r.SetInExpression(false);
            break;
        case Command::EndString: {
            std::vector<SharedString> tags;
            std::string text = flow.output.ExtractStringEvaluation(tags);
            for (auto& tag : tags) flow.output.PushTag(std::move(tag));
            r.SetInExpression(true);
            r.PushEval(Value::MakeString(SharedString(std::move(text))));
            break;
        }
        case Command::BeginTag:
            flow.output.PushMarker(OutputKind::BeginTag);
            break;
        case Command::EndTag:
            if (flow.output.InStringEvaluation()) {
                bool unexpected = false;
                std::string tag = flow.output.ExtractTag(unexpected);
                if (unexpected)
                    throw StoryError{"Unexpected ControlCommand while extracting tag from choice"};
                r.PushEval(Value::MakeTag(SharedString(std::move(tag))));
            } else {
                flow.output.PushMarker(OutputKind::EndTag);
            }
            break;
        case Command::ChoiceCount:
            r.PushEval(Value::MakeInt(static_cast<int32_t>(flow.choices.size())));
            break;
        case Command::Turns:
            r.PushEval(Value::MakeInt(flow.currentTurnIndex + 1));
            break;
        case Command::TurnsSince:
        case Command::ReadCount:
            CountLookup(r, command);
            break;
        case Command::Random:
            Random(r);
            break;
        case Command::SeedRandom: {
            const int32_t seed = ExpectInt(r.PopEval(), "Invalid value passed to SEED_RANDOM");
            flow.storySeed = seed;
            flow.previousRandom = 0;
            r.PushEval(Value::MakeVoid());
            break;
        }
        case Command::VisitIndex:
            r.PushEval(Value::MakeInt(r.VisitCountFor(r.CurrentPointer().container) - 1));
            break;
        case Command::SequenceShuffleIndex:
            r.PushEval(Value::MakeInt(NextSequenceShuffleIndex(r)));
            break;
        case Command::Done:
            if (flow.callStack.CanPopThread()) {
                flow.callStack.PopThread();
            } else {
                flow.didSafeExit = true;
                r.SetCurrentPointer(Pointer{});
            }
            break;
        case Command::End:
            r.ForceEnd();
            break;
        case Command::ListFromInt:
            ListFromInt(r);
            break;
        case Command::ListRange:
            ListRange(r);
            break;
        case Command::ListRandom:
            ListRandom(r);
            break;
    }
}

void ControlCommands::PopFrame(StoryRunner& r, Command command) {
    auto& flow = r.state_.flow;
    const PushPopType popType =
        command == Command::PopFunction ? PushPopType::Function : PushPopType::Tunnel;
    Value overrideTarget;
    if (popType == PushPopType::Tunnel) {
        Value popped = r.PopEval();
        if (popped.type == ValueType::DivertTarget) {
            overrideTarget = std::move(popped);
        } else if (popped.type != ValueType::Void) {
            throw StoryError{"Expected void if ->-> doesn't override target"};
        }
    }
    auto& cs = flow.callStack;
    if (cs.Current().type != popType || !cs.CanPop()) {
        const auto name = [](PushPopType t) {
            return t == PushPopType::Function ? "function return statement (~ return)"
                                              : "tunnel onwards statement (->->)";
        };
        const std::string expected =
            cs.CanPop() ? name(cs.Current().type) : "end of flow (-> END or choice)";
        throw StoryError{std::string("Found ") + name(popType) + ", when expected " + expected};
    }
    r.PopCallstack();
    if (!overrideTarget.IsNull()) {
        const DivertTargetInfo& info =
            r.content_.divertTargets[static_cast<size_t>(overrideTarget.i)];
        if (info.pointer.IsNull()) throw StoryError{"Divert target not found: " + info.path};
        flow.divertedPointer = info.pointer;
    }
}

void ControlCommands::CountLookup(StoryRunner& r, Command command) {
    const Value target = r.PopEval();
    if (target.type != ValueType::DivertTarget) {
        std::string extra;
        if (target.type == ValueType::Int) {
            extra =
                ". Did you accidentally pass a read count ('knot_name') instead of a target ('-> "
                "knot_name')?";
        }
        throw StoryError{
            "TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but "
            "saw " +
            ValueToString(target, r.content_) + extra};
    }
    const DivertTargetInfo& info = r.content_.divertTargets[static_cast<size_t>(target.i)];
    const bool turns = command == Command::TurnsSince;
    int32_t count = turns ? -1 : 0;
    if (info.container >= 0) {
        count = turns ? r.TurnsSinceFor(info.container) : r.VisitCountFor(info.container);
    } else {
        r.Warn(std::string("Failed to find container for ") +
               (turns ? "TURNS_SINCE" : "READ_COUNT") + " lookup at " + info.path);
    }
    r.PushEval(Value::MakeInt(count));
}

void ControlCommands::Random(StoryRunner& r) {
    auto& flow = r.state_.flow;
    const int32_t maxValue =
        ExpectInt(r.PopEval(), "Invalid value for maximum parameter of RANDOM(min, max)");
    const int32_t minValue =
        ExpectInt(r.PopEval(), "Invalid value for minimum parameter of RANDOM(min, max)");
    const int64_t range = int64_t{maxValue} - minValue + 1;
    if (range <= 0) {
        throw StoryError{"RANDOM was called with minimum as " + std::to_string(minValue) +
                         " and maximum as " + std::to_string(maxValue) +
                         ". The maximum must be larger"};
    }
    Prng random(int64_t{flow.storySeed} + flow.previousRandom);
    const int32_t next = random.Next();
    r.PushEval(Value::MakeInt(static_cast<int32_t>(next % range + minValue)));
    flow.previousRandom = next;
}

void ControlCommands::ListFromInt(StoryRunner& r) {
    const Value intValue = r.PopEval();
    const Value listName = r.PopEval();
    if (intValue.type != ValueType::Int) {
        throw StoryError{"Passed non-integer when creating a list element from a numerical value."};
    }
    const auto& lists = r.content_.lists;
    const int32_t origin = lists.FindOrigin(listName.str.Str());
    if (origin < 0) throw StoryError{"Failed to find LIST called " + listName.str.Str()};
    InkList list;
    const int32_t item = lists.ItemWithValue(origin, intValue.i);
    if (item >= 0) list.items.push_back(item);
    r.PushEval(Value::MakeList(std::move(list)));
}

void ControlCommands::ListRange(StoryRunner& r) {
    const Value maxBound = r.PopEval();
    const Value minBound = r.PopEval();
    const Value target = r.PopEval();
    if (target.type != ValueType::List)
        throw StoryError{"Expected list, minimum and maximum for LIST_RANGE"};
    const auto& content = r.content_;
    const auto bound = [&content](const Value& v, bool isMin, int32_t fallback) {
        if (v.type == ValueType::Int) return v.i;
        if (v.type == ValueType::List && !v.List().Empty()) {
            return content.lists
                .Item(isMin ? ListMinItem(v.List()) : ListMaxItem(v.List(), content))
                .value;
        }
        return fallback;
    };
    const int32_t minValue = bound(minBound, true, 0);
    const int32_t maxValue = bound(maxBound, false, INT32_MAX);
    InkList result;
    if (!target.List().Empty()) {
        for (int32_t item : target.List().items) {
            const int32_t value = content.lists.Item(item).value;
            if (value >= minValue && value <= maxValue) result.items.push_back(item);
        }
        if (result.Empty()) result.emptyOrigins = ListOrigins(target.List(), content);
    }
    r.PushEval(Value::MakeList(std::move(result)));
}

void ControlCommands::ListRandom(StoryRunner& r) {
    auto& flow = r.state_.flow;
    const Value listValue = r.PopEval();
    if (listValue.type != ValueType::List) throw StoryError{"Expected list for LIST_RANDOM"};
    const InkList& list = listValue.List();
    InkList result;
    if (!list.Empty()) {
        Prng random(int64_t{flow.storySeed} + flow.previousRandom);
        const int32_t next = random.Next();
        result.items.push_back(list.items[static_cast<size_t>(next) % list.items.size()]);
        flow.previousRandom = next;
    }
    r.PushEval(Value::MakeList(std::move(result)));
}

int32_t ControlCommands::NextSequenceShuffleIndex(StoryRunner& r) {
    auto& flow = r.state_.flow;
    const int32_t numElements =
        ExpectInt(r.PopEval(), "Expected the number of elements in a sequence");
    const int32_t container = r.CurrentPointer().container;
    const int32_t seqCount = ExpectInt(r.PopEval(), "Expected a sequence count");
    if (numElements <= 0 || numElements > kMaxSequenceElements || seqCount < 0) {
        throw StoryError{"Invalid sequence for a shuffle"};
    }
    const int32_t loopIndex = seqCount / numElements;
    const int32_t iterationIndex = seqCount % numElements;
    const int64_t seed =
        int64_t{r.content_.ContainerPathHash(container)} + loopIndex + flow.storySeed;
    Prng random(seed);
    std::vector<int32_t> unpicked(static_cast<size_t>(numElements));
    std::iota(unpicked.begin(), unpicked.end(), 0);
    for (int32_t i = 0; i <= iterationIndex; ++i) {
        const size_t chosen = static_cast<size_t>(random.Next()) % unpicked.size();
        const int32_t chosenIndex = unpicked[chosen];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(chosen));
        if (i == iterationIndex) return chosenIndex;
    }
    return 0;
}

}  // namespace engine::ink
