#include "engine/ink/Bindings.h"

#include <algorithm>

#include "engine/ink/StoryError.h"
#include "engine/ink/StoryRunner.h"
#include "engine/ink/ValueOps.h"

namespace engine::ink {

void Bindings::Bind(std::string name, ExternalFunction fn, bool lookaheadSafe) {
    externals_[std::move(name)] = External{std::move(fn), lookaheadSafe};
    validated_ = false;
}

void Bindings::Observe(int32_t nameId, VariableObserver observer) {
    observers_[nameId].push_back(std::move(observer));
}

void Bindings::Validate(StoryRunner& runner) {
    if (validated_) return;
    validated_ = true;
    const StoryContent& content = runner.content_;
    for (const Instruction& in : content.instructions) {
        if (in.op != Op::Divert || static_cast<DivertKind>(in.code) != DivertKind::External)
            continue;
        const std::string& name = content.texts[static_cast<size_t>(in.text)];
        if (externals_.count(name)) continue;
        if (!allowFallbacks_) {
            throw StoryError{"Missing function binding for external '" + name +
                             "' (ink fallbacks disabled)"};
        }
        if (content.FindNamed(content.root, name) < 0) {
            throw StoryError{"Missing function binding for external '" + name +
                             "' and no ink fallback function found"};
        }
    }
}

void Bindings::CallExternal(StoryRunner& runner, const Instruction& in) {
    const std::string& name = runner.content_.texts[static_cast<size_t>(in.text)];
    auto it = externals_.find(name);
    auto& flow = runner.state_.flow;
    if (it != externals_.end() && !it->second.lookaheadSafe && runner.state_.HasSnapshot()) {
        runner.sawLookaheadUnsafeFunction_ = true;
        return;
    }
    if (it == externals_.end()) {
        const int32_t fallback =
            allowFallbacks_ ? runner.content_.FindNamed(runner.content_.root, name) : -1;
        if (fallback < 0) {
            throw StoryError{"Trying to call EXTERNAL function '" + name +
                             "' which has not been bound" +
                             (allowFallbacks_ ? ", and fallback ink function could not be found."
                                              : " (and ink fallbacks disabled).")};
        }
        runner.PushFrame(PushPopType::Function);
        flow.divertedPointer = Pointer::StartOf(fallback);
        return;
    }
    const auto count = static_cast<size_t>(in.b);
    if (flow.evaluationStack.size() < count)
        throw StoryError{"Tried to pop from an empty evaluation stack"};
    std::vector<VariableValue> args;
    args.reserve(count);
    for (size_t i = flow.evaluationStack.size() - count; i < flow.evaluationStack.size(); ++i) {
        args.push_back(ToGame(flow.evaluationStack[i], runner.content_));
    }
    flow.evaluationStack.resize(flow.evaluationStack.size() - count);
    std::optional<VariableValue> result;
    try {
        result = it->second.fn(args);
    } catch (...) {
        throw StoryError{"External function '" + name + "' failed"};
    }
    runner.PushEval(result ? FromGame(*result) : Value::MakeVoid());
}

void Bindings::GlobalChanged(StoryRunner& runner, int32_t nameId) {
    if (!observers_.count(nameId)) return;
    if (batching_) {
        if (std::find(changed_.begin(), changed_.end(), nameId) == changed_.end())
            changed_.push_back(nameId);
        return;
    }
    Notify(runner, nameId);
}

void Bindings::EndBatch(StoryRunner& runner) {
    batching_ = false;
    std::vector<int32_t> changed;
    changed.swap(changed_);
    for (int32_t nameId : changed) Notify(runner, nameId);
}

void Bindings::Notify(StoryRunner& runner, int32_t nameId) {
    const Value* value = runner.state_.Global(nameId);
    if (!value) return;
    const VariableValue v = ToGame(*value, runner.content_);
    const std::string& name = runner.content_.names[static_cast<size_t>(nameId)];
    auto it = observers_.find(nameId);
    if (it == observers_.end()) return;
    const auto observers = it->second;
    for (const auto& observer : observers) observer(name, v);
}

VariableValue Bindings::ToGame(const Value& value, const StoryContent& content) {
    switch (value.type) {
        case ValueType::Int:
            return value.i;
        case ValueType::Float:
            return static_cast<float>(value.f);
        case ValueType::Bool:
            return value.i != 0;
        case ValueType::DivertTarget:
            return content.divertTargets[static_cast<size_t>(value.i)].path;
        default:
            return ValueToString(value, content);
    }
}

Value Bindings::FromGame(const VariableValue& value) {
    if (const int* i = std::get_if<int>(&value)) return Value::MakeInt(*i);
    if (const float* f = std::get_if<float>(&value)) return Value::MakeFloat(*f);
    if (const bool* b = std::get_if<bool>(&value)) return Value::MakeBool(*b);
    return Value::MakeString(SharedString(std::get<std::string>(value)));
}

}  // namespace engine::ink
