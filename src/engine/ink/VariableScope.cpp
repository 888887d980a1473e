#include "engine/ink/VariableScope.h"

#include "engine/ink/StoryError.h"
#include "engine/ink/ValueOps.h"

namespace engine::ink {
namespace {

// Pointer chains longer than this can only come from a damaged file.
constexpr int kMaxPointerHops = 64;

}  // namespace

Value VariableScope::GetRaw(int32_t nameId, int32_t contextIndex) const {
    if (contextIndex == 0 || contextIndex == -1) {
        if (const Value* g = state_.Global(nameId)) return *g;
        const int32_t item = content_.listItemForName[static_cast<size_t>(nameId)];
        if (item >= 0) {
            InkList single;
            single.items.push_back(item);
            return Value::MakeList(std::move(single));
        }
    }
    if (const Value* t = state_.flow.callStack.GetTemporary(nameId, contextIndex)) return *t;
    return Value();
}

Value VariableScope::Get(int32_t nameId, int32_t contextIndex) const {
    Value v = GetRaw(nameId, contextIndex);
    for (int hops = 0; v.type == ValueType::VariablePointer; ++hops) {
        if (hops == kMaxPointerHops) throw StoryError{"Variable pointers form a loop"};
        v = GetRaw(v.i, v.context);
    }
    return v;
}

bool VariableScope::GlobalExists(int32_t nameId) const {
    return state_.Global(nameId) != nullptr || state_.IsDeclared(nameId);
}

Value VariableScope::ResolvePointer(const Value& pointer) const {
    int32_t context = pointer.context;
    if (context == -1) {
        context = GlobalExists(pointer.i) ? 0 : static_cast<int32_t>(state_.flow.callStack.Depth());
    }
    Value target = GetRaw(pointer.i, context);
    if (target.type == ValueType::VariablePointer) return target;
    return Value::MakeVariablePointer(pointer.i, context);
}

Value VariableScope::RetainListOrigins(const Value* old, Value value) const {
    if (old && old->type == ValueType::List && value.type == ValueType::List &&
        value.List().Empty()) {
        InkList copy = value.List();
        copy.emptyOrigins = ListOrigins(old->List(), content_);
        return Value::MakeList(std::move(copy));
    }
    return value;
}

void VariableScope::Assign(int32_t nameId, bool global, bool reassign, Value value) {
    int32_t contextIndex = -1;
    bool setGlobal = reassign ? GlobalExists(nameId) : global;
    if (!reassign) {
        if (value.type == ValueType::VariablePointer) {
            value = ResolvePointer(value);
            // A divert enters a knot in the caller's frame, so a ref parameter named like the
            // caller's temporary it was given is that temporary already: declaring it again
            // would leave the variable pointing at itself.
            auto& callStack = state_.flow.callStack;
            const auto frame = static_cast<int32_t>(callStack.Depth());
            if (!global && value.i == nameId && value.context == frame &&
                callStack.GetTemporary(nameId, frame)) {
                return;
            }
        }
    } else {
        for (int hops = 0;; ++hops) {
            if (hops == kMaxPointerHops) throw StoryError{"Variable pointers form a loop"};
            const Value existing = GetRaw(nameId, contextIndex);
            if (existing.type != ValueType::VariablePointer) break;
            nameId = existing.i;
            contextIndex = existing.context;
            setGlobal = contextIndex == 0;
        }
    }
    if (setGlobal) {
        SetGlobal(nameId, std::move(value));
        return;
    }
    auto& callStack = state_.flow.callStack;
    value = RetainListOrigins(callStack.GetTemporary(nameId, contextIndex), std::move(value));
    if (!callStack.SetTemporary(nameId, std::move(value), !reassign, contextIndex, nullptr)) {
        throw StoryError{"Could not find temporary variable to set: " +
                         content_.names[static_cast<size_t>(nameId)]};
    }
}

void VariableScope::SetGlobal(int32_t nameId, Value value) {
    state_.SetGlobal(nameId, RetainListOrigins(state_.Global(nameId), std::move(value)));
    if (onGlobalChanged) onGlobalChanged(nameId);
}

}  // namespace engine::ink
