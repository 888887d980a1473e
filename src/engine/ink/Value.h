#pragma once

#include <cstdint>
#include <memory>

#include "engine/ink/InkList.h"
#include "engine/ink/SharedString.h"

namespace engine::ink {

// The order of the first six matters: mixed operands are coerced to the greatest of them.
enum class ValueType : int8_t {
    Bool = -1,
    Int = 0,
    Float = 1,
    List = 2,
    String = 3,
    DivertTarget = 4,
    VariablePointer = 5,
    Void = 6,
    Tag = 7,
    Null = 8,
};

// One runtime value as it sits on the evaluation stack or in a variable. Divert targets and
// variable pointers carry ids into the story's tables (target id, variable name id).
struct Value {
    ValueType type = ValueType::Null;
    int32_t i = 0;
    int32_t context = -1;
    double f = 0.0;
    SharedString str;
    std::shared_ptr<const InkList> list;

    static Value MakeInt(int32_t v) {
        Value r;
        r.type = ValueType::Int;
        r.i = v;
        return r;
    }
    static Value MakeBool(bool v) {
        Value r;
        r.type = ValueType::Bool;
        r.i = v ? 1 : 0;
        return r;
    }
    static Value MakeFloat(double v) {
        Value r;
        r.type = ValueType::Float;
        r.f = v;
        return r;
    }
    static Value MakeString(SharedString s) {
        Value r;
        r.type = ValueType::String;
        r.str = std::move(s);
        return r;
    }
    static Value MakeTag(SharedString s) {
        Value r;
        r.type = ValueType::Tag;
        r.str = std::move(s);
        return r;
    }
    static Value MakeList(InkList l) {
        Value r;
        r.type = ValueType::List;
        r.list = std::make_shared<const InkList>(std::move(l));
        return r;
    }
    static Value MakeDivertTarget(int32_t targetId) {
        Value r;
        r.type = ValueType::DivertTarget;
        r.i = targetId;
        return r;
    }
    static Value MakeVariablePointer(int32_t nameId, int32_t contextIndex) {
        Value r;
        r.type = ValueType::VariablePointer;
        r.i = nameId;
        r.context = contextIndex;
        return r;
    }
    static Value MakeVoid() {
        Value r;
        r.type = ValueType::Void;
        return r;
    }

    bool IsNull() const { return type == ValueType::Null; }
    const InkList& List() const { return *list; }
};

}  // namespace engine::ink
