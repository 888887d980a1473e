#include "engine/ink/InstructionFactory.h"

#include <algorithm>
#include <climits>

namespace engine::ink {
namespace {

JsonScalar* Find(JsonFields& fields, std::string_view key) {
    for (auto& [k, v] : fields) {
        if (k == key) return &v;
    }
    return nullptr;
}

bool IsTrue(JsonFields& fields, std::string_view key) {
    const JsonScalar* v = Find(fields, key);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

int32_t IntOr(JsonFields& fields, std::string_view key, int32_t fallback) {
    const JsonScalar* v = Find(fields, key);
    if (!v || !std::holds_alternative<int64_t>(*v)) return fallback;
    return static_cast<int32_t>(std::clamp<int64_t>(std::get<int64_t>(*v), INT32_MIN, INT32_MAX));
}

}  // namespace

ObjRef InstructionFactory::AddInstruction(Instruction in, int32_t parent) {
    in.parent = parent;
    c_.instructions.push_back(in);
    return static_cast<ObjRef>(c_.instructions.size() - 1);
}

ObjRef InstructionFactory::AddConstant(Value v, int32_t parent) {
    c_.constants.push_back(std::move(v));
    Instruction in;
    in.op = Op::PushValue;
    in.a = static_cast<int32_t>(c_.constants.size() - 1);
    return AddInstruction(in, parent);
}

ObjRef InstructionFactory::FromObject(JsonFields& fields, bool hasList,
                                      std::vector<std::string> listItems,
                                      std::vector<std::string> listOrigins, int32_t parent,
                                      std::string& error) {
    if (hasList) {
        const ObjRef ref = AddConstant(Value::MakeList(InkList{}), parent);
        pendingLists.push_back(PendingList{c_.instructions[static_cast<size_t>(ref)].a,
                                           std::move(listItems), std::move(listOrigins)});
        return ref;
    }
    static constexpr std::string_view kPrimaryKeys[] = {
        "^->", "^var", "->", "f()", "->t->", "x()", "*", "VAR?", "CNT?", "VAR=", "temp=", "#"};
    const auto isPrimary = [](std::string_view k) {
        return std::find(std::begin(kPrimaryKeys), std::end(kPrimaryKeys), k) !=
               std::end(kPrimaryKeys);
    };
    // The compiler writes the identifying key first; other writers may not.
    JsonFields::value_type* primary = nullptr;
    if (!fields.empty() && isPrimary(fields.front().first)) {
        primary = &fields.front();
    } else {
        for (std::string_view k : kPrimaryKeys) {
            for (auto& field : fields) {
                if (field.first == k) primary = &field;
            }
            if (primary) break;
        }
    }
    std::string* text = primary ? std::get_if<std::string>(&primary->second) : nullptr;
    if (!text) {
        error = "Unknown object in story content" +
                (fields.empty() ? std::string() : ": '" + fields.front().first + "'");
        return kNoObject;
    }
    const std::string& key = primary->first;
    if (key == "^->")
        return AddConstant(Value::MakeDivertTarget(c_.InternDivertTarget(*text)), parent);
    if (key == "^var") {
        const int32_t nameId = c_.InternName(*text);
        return AddConstant(Value::MakeVariablePointer(nameId, IntOr(fields, "ci", -1)), parent);
    }
    const bool isDivert = key == "->" || key == "f()" || key == "->t->" || key == "x()";
    if (isDivert) {
        const DivertKind kind = key == "->"      ? DivertKind::Goto
                                : key == "f()"   ? DivertKind::Function
                                : key == "->t->" ? DivertKind::Tunnel
                                                 : DivertKind::External;
        Instruction in;
        in.op = Op::Divert;
        in.code = static_cast<uint8_t>(kind);
        if (IsTrue(fields, "c")) in.flags |= kDivertConditional;
        if (kind == DivertKind::External) {
            in.b = std::max(0, IntOr(fields, "exArgs", 0));
            in.text = c_.AddText(std::move(*text));
            return AddInstruction(in, parent);
        }
        if (IsTrue(fields, "var")) {
            in.flags |= kDivertVariableTarget;
            in.a = c_.InternName(*text);
            in.text = c_.AddText(std::move(*text));
            return AddInstruction(in, parent);
        }
        in.text = c_.AddText(*text);
        const ObjRef ref = AddInstruction(in, parent);
        pendingPaths.emplace_back(ref, Path::Parse(*text));
        return ref;
    }
    if (key == "*") {
        Instruction in;
        in.op = Op::ChoicePoint;
        in.flags = static_cast<uint8_t>(IntOr(fields, "flg", 0));
        in.text = c_.AddText(*text);
        const ObjRef ref = AddInstruction(in, parent);
        pendingPaths.emplace_back(ref, Path::Parse(*text));
        return ref;
    }
    if (key == "VAR?") {
        Instruction in;
        in.op = Op::VariableReference;
        in.a = c_.InternName(*text);
        return AddInstruction(in, parent);
    }
    if (key == "CNT?") {
        Instruction in;
        in.op = Op::ReadCount;
        in.text = c_.AddText(*text);
        const ObjRef ref = AddInstruction(in, parent);
        pendingPaths.emplace_back(ref, Path::Parse(*text));
        return ref;
    }
    if (key == "VAR=" || key == "temp=") {
        Instruction in;
        in.op = Op::Assign;
        in.a = c_.InternName(*text);
        if (key[0] == 'V') in.flags |= kAssignGlobal;
        if (IsTrue(fields, "re")) in.flags |= kAssignReassign;
        return AddInstruction(in, parent);
    }
    if (key == "#") {
        Instruction in;
        in.op = Op::LegacyTag;
        in.text = c_.AddText(std::move(*text));
        return AddInstruction(in, parent);
    }
    error = "Unknown object in story content: '" + key + "'";
    return kNoObject;
}

}  // namespace engine::ink
