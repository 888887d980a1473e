#include "engine/ink/ValueOps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ink/NumberFormat.h"
#include "engine/ink/StoryError.h"

namespace engine::ink {
namespace {

int32_t DoubleToInt(double d) {
    if (!(d > -2147483649.0 && d < 2147483648.0))
        return d > 0 ? INT32_MAX : (d < 0 ? INT32_MIN : 0);
    return static_cast<int32_t>(d);
}

[[noreturn]] void BadCast(const Value& v, ValueType to, const StoryContent& content) {
    throw StoryError{"Can't cast " + ValueToString(v, content) + " from " + ValueTypeName(v.type) +
                     " to " + ValueTypeName(to)};
}

}  // namespace

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Bool:
            return "Bool";
        case ValueType::Int:
            return "Int";
        case ValueType::Float:
            return "Float";
        case ValueType::List:
            return "List";
        case ValueType::String:
            return "String";
        case ValueType::DivertTarget:
            return "DivertTarget";
        case ValueType::VariablePointer:
            return "VariablePointer";
        case ValueType::Void:
            return "Void";
        case ValueType::Tag:
            return "Tag";
        case ValueType::Null:
            return "Null";
    }
    return "?";
}

std::string ValueToString(const Value& value, const StoryContent& content) {
    switch (value.type) {
        case ValueType::Int:
            return std::to_string(value.i);
        case ValueType::Float:
            return FormatNumber(value.f);
        case ValueType::Bool:
            return value.i ? "true" : "false";
        case ValueType::String:
        case ValueType::Tag:
            return value.str.Str();
        case ValueType::List: {
            std::string out;
            for (int32_t item : value.List().items) {
                if (!out.empty()) out += ", ";
                out += content.lists.Item(item).name;
            }
            return out;
        }
        case ValueType::DivertTarget:
            return "DivertTargetValue(" + content.divertTargets[static_cast<size_t>(value.i)].path +
                   ")";
        case ValueType::VariablePointer:
            return "VariablePointerValue(" + content.names[static_cast<size_t>(value.i)] + ")";
        case ValueType::Void:
        case ValueType::Null:
            return std::string();
    }
    return std::string();
}

bool IsTruthy(const Value& value, const StoryContent& content) {
    switch (value.type) {
        case ValueType::Bool:
        case ValueType::Int:
            return value.i != 0;
        case ValueType::Float:
            return value.f != 0.0;
        case ValueType::String:
            return !value.str.Str().empty();
        case ValueType::List:
            return !value.List().Empty();
        case ValueType::DivertTarget:
            throw StoryError{"Shouldn't use a divert target (to " +
                             content.divertTargets[static_cast<size_t>(value.i)].path +
                             ") as a conditional value. Did you intend a function call "
                             "'likeThis()' or a read count check 'likeThis'? (no arrows)"};
        case ValueType::VariablePointer:
            throw StoryError{"Shouldn't be checking the truthiness of a variable pointer"};
        default:
            return false;
    }
}

Value CastValue(const Value& value, ValueType to, const StoryContent& content) {
    if (value.type == to) return value;
    switch (value.type) {
        case ValueType::Int:
            if (to == ValueType::Bool) return Value::MakeBool(value.i != 0);
            if (to == ValueType::Float) return Value::MakeFloat(value.i);
            if (to == ValueType::String)
                return Value::MakeString(SharedString(std::to_string(value.i)));
            break;
        case ValueType::Bool:
            if (to == ValueType::Int) return Value::MakeInt(value.i ? 1 : 0);
            if (to == ValueType::Float) return Value::MakeFloat(value.i ? 1.0 : 0.0);
            if (to == ValueType::String)
                return Value::MakeString(SharedString(std::string(value.i ? "true" : "false")));
            break;
        case ValueType::Float:
            if (to == ValueType::Bool) return Value::MakeBool(value.f != 0.0);
            if (to == ValueType::Int) return Value::MakeInt(DoubleToInt(value.f));
            if (to == ValueType::String)
                return Value::MakeString(SharedString(FormatNumber(value.f)));
            break;
        case ValueType::String: {
            const std::string& s = value.str.Str();
            if (to == ValueType::Int) {
                int32_t parsed = 0;
                auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
                if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
                    return Value::MakeInt(parsed);
            } else if (to == ValueType::Float) {
                double parsed = 0;
                auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
                if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
                    return Value::MakeFloat(parsed);
            }
            break;
        }
        case ValueType::List: {
            const int32_t max = ListMaxItem(value.List(), content);
            const int32_t maxValue = max < 0 ? 0 : content.lists.Item(max).value;
            if (to == ValueType::Int) return Value::MakeInt(maxValue);
            if (to == ValueType::Float) return Value::MakeFloat(maxValue);
            if (to == ValueType::String)
                return Value::MakeString(SharedString(ValueToString(value, content)));
            break;
        }
        default:
            break;
    }
    BadCast(value, to, content);
}

std::vector<int32_t> ListOrigins(const InkList& list, const StoryContent& content) {
    if (list.Empty()) return list.emptyOrigins;
    std::vector<int32_t> origins;
    for (int32_t item : list.items) {
        const int32_t origin = content.lists.Item(item).origin;
        if (std::find(origins.begin(), origins.end(), origin) == origins.end())
            origins.push_back(origin);
    }
    return origins;
}

int32_t ListMaxItem(const InkList& list, const StoryContent& content) {
    if (list.Empty()) return -1;
    size_t i = list.items.size() - 1;
    const int32_t maxValue = content.lists.Item(list.items[i]).value;
    while (i > 0 && content.lists.Item(list.items[i - 1]).value == maxValue) --i;
    return list.items[i];
}

int32_t ListMinItem(const InkList& list) { return list.Empty() ? -1 : list.items.front(); }

}  // namespace engine::ink
