#include "engine/ink/NativeFunctions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ink/StoryError.h"
#include "engine/ink/ValueOps.h"

namespace engine::ink {
namespace {

// Strings past this size come from runaway concatenation, not from a story.
constexpr size_t kMaxStringLength = 16u << 20;

int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

[[noreturn]] void Unsupported(NativeOp op, ValueType type) {
    throw StoryError{std::string("Cannot perform operation '") + NativeFunctions::Name(op) +
                     "' on " + ValueTypeName(type)};
}

Value IntOp(NativeOp op, int32_t x, int32_t y) {
    const int64_t a = x, b = y;
    switch (op) {
        case NativeOp::Add:
            return Value::MakeInt(Wrap(a + b));
        case NativeOp::Subtract:
            return Value::MakeInt(Wrap(a - b));
        case NativeOp::Multiply:
            return Value::MakeInt(Wrap(a * b));
        case NativeOp::Divide:
            if (b == 0) throw StoryError{"Division by zero"};
            return Value::MakeInt(Wrap(a / b));
        case NativeOp::Mod:
            if (b == 0) throw StoryError{"Division by zero"};
            return Value::MakeInt(Wrap(a % b));
        case NativeOp::Negate:
            return Value::MakeInt(Wrap(-a));
        case NativeOp::Equal:
            return Value::MakeBool(a == b);
        case NativeOp::Greater:
            return Value::MakeBool(a > b);
        case NativeOp::Less:
            return Value::MakeBool(a < b);
        case NativeOp::GreaterOrEqual:
            return Value::MakeBool(a >= b);
        case NativeOp::LessOrEqual:
            return Value::MakeBool(a <= b);
        case NativeOp::NotEqual:
            return Value::MakeBool(a != b);
        case NativeOp::Not:
            return Value::MakeBool(a == 0);
        case NativeOp::And:
            return Value::MakeBool(a != 0 && b != 0);
        case NativeOp::Or:
            return Value::MakeBool(a != 0 || b != 0);
        case NativeOp::Min:
            return Value::MakeInt(std::min(x, y));
        case NativeOp::Max:
            return Value::MakeInt(std::max(x, y));
        case NativeOp::Pow:
            return Value::MakeFloat(std::pow(static_cast<double>(x), static_cast<double>(y)));
        case NativeOp::Floor:
        case NativeOp::Ceiling:
        case NativeOp::Int:
            return Value::MakeInt(x);
        case NativeOp::Float:
            return Value::MakeFloat(x);
        default:
            Unsupported(op, ValueType::Int);
    }
}

Value FloatOp(NativeOp op, double x, double y) {
    switch (op) {
        case NativeOp::Add:
            return Value::MakeFloat(x + y);
        case NativeOp::Subtract:
            return Value::MakeFloat(x - y);
        case NativeOp::Multiply:
            return Value::MakeFloat(x * y);
        case NativeOp::Divide:
            return Value::MakeFloat(x / y);
        case NativeOp::Mod:
            return Value::MakeFloat(std::fmod(x, y));
        case NativeOp::Negate:
            return Value::MakeFloat(-x);
        case NativeOp::Equal:
            return Value::MakeBool(x == y);
        case NativeOp::Greater:
            return Value::MakeBool(x > y);
        case NativeOp::Less:
            return Value::MakeBool(x < y);
        case NativeOp::GreaterOrEqual:
            return Value::MakeBool(x >= y);
        case NativeOp::LessOrEqual:
            return Value::MakeBool(x <= y);
        case NativeOp::NotEqual:
            return Value::MakeBool(x != y);
        case NativeOp::Not:
            return Value::MakeBool(x == 0.0);
        case NativeOp::And:
            return Value::MakeBool(x != 0.0 && y != 0.0);
        case NativeOp::Or:
            return Value::MakeBool(x != 0.0 || y != 0.0);
        case NativeOp::Min:
            return Value::MakeFloat(std::min(x, y));
        case NativeOp::Max:
            return Value::MakeFloat(std::max(x, y));
        case NativeOp::Pow:
            return Value::MakeFloat(std::pow(x, y));
        case NativeOp::Floor:
            return Value::MakeFloat(std::floor(x));
        case NativeOp::Ceiling:
            return Value::MakeFloat(std::ceil(x));
        case NativeOp::Int: {
            if (!(x > -2147483649.0 && x < 2147483648.0))
                return Value::MakeInt(x > 0 ? INT32_MAX : (x < 0 ? INT32_MIN : 0));
            return Value::MakeInt(static_cast<int32_t>(x));
        }
        case NativeOp::Float:
            return Value::MakeFloat(x);
        default:
            Unsupported(op, ValueType::Float);
    }
}

Value StringOp(NativeOp op, const Value& x, const Value& y) {
    const std::string& a = x.str.Str();
    const std::string& b = y.str.Str();
    switch (op) {
        case NativeOp::Add:
            if (a.size() + b.size() > kMaxStringLength)
                throw StoryError{"String value grew too long"};
            return Value::MakeString(SharedString(a + b));
        case NativeOp::Equal:
            return Value::MakeBool(a == b);
        case NativeOp::NotEqual:
            return Value::MakeBool(a != b);
        case NativeOp::Has:
            return Value::MakeBool(a.find(b) != std::string::npos);
        case NativeOp::Hasnt:
            return Value::MakeBool(a.find(b) == std::string::npos);
        default:
            Unsupported(op, ValueType::String);
    }
}

InkList Union(const InkList& a, const InkList& b, const StoryContent& content) {
    InkList r;
    std::set_union(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(),
                   std::back_inserter(r.items));
    if (r.Empty()) r.emptyOrigins = ListOrigins(a, content);
    return r;
}

InkList Without(const InkList& a, const InkList& b, const StoryContent& content) {
    InkList r;
    std::set_difference(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(),
                        std::back_inserter(r.items));
    if (r.Empty()) r.emptyOrigins = ListOrigins(a, content);
    return r;
}

InkList Intersect(const InkList& a, const InkList& b) {
    InkList r;
    std::set_intersection(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(),
                          std::back_inserter(r.items));
    return r;
}

bool ListContains(const InkList& a, const InkList& b) {
    if (a.Empty() || b.Empty()) return false;
    return std::includes(a.items.begin(), a.items.end(), b.items.begin(), b.items.end());
}

InkList AllOfOrigins(const InkList& list, const StoryContent& content) {
    InkList r;
    for (int32_t origin : ListOrigins(list, content)) {
        const auto& items = content.lists.Origin(origin).items;
        r.items.insert(r.items.end(), items.begin(), items.end());
    }
    std::sort(r.items.begin(), r.items.end());
    r.items.erase(std::unique(r.items.begin(), r.items.end()), r.items.end());
    return r;
}

InkList Single(int32_t item) {
    InkList r;
    if (item >= 0) r.items.push_back(item);
    return r;
}

Value ListOp(NativeOp op, const InkList& a, const InkList* bp, const StoryContent& content) {
    const auto value = [&content](int32_t item) { return content.lists.Item(item).value; };
    if (bp) {
        const InkList& b = *bp;
        switch (op) {
            case NativeOp::Add:
                return Value::MakeList(Union(a, b, content));
            case NativeOp::Subtract:
                return Value::MakeList(Without(a, b, content));
            case NativeOp::Intersect:
                return Value::MakeList(Intersect(a, b));
            case NativeOp::Has:
                return Value::MakeBool(ListContains(a, b));
            case NativeOp::Hasnt:
                return Value::MakeBool(!ListContains(a, b));
            case NativeOp::Equal:
                return Value::MakeBool(a == b);
            case NativeOp::NotEqual:
                return Value::MakeBool(!(a == b));
            case NativeOp::And:
                return Value::MakeBool(!a.Empty() && !b.Empty());
            case NativeOp::Or:
                return Value::MakeBool(!a.Empty() || !b.Empty());
            case NativeOp::Greater:
                if (a.Empty()) return Value::MakeBool(false);
                if (b.Empty()) return Value::MakeBool(true);
                return Value::MakeBool(value(ListMinItem(a)) > value(ListMaxItem(b, content)));
            case NativeOp::Less:
                if (b.Empty()) return Value::MakeBool(false);
                if (a.Empty()) return Value::MakeBool(true);
                return Value::MakeBool(value(ListMaxItem(a, content)) < value(ListMinItem(b)));
            case NativeOp::GreaterOrEqual:
                if (a.Empty()) return Value::MakeBool(false);
                if (b.Empty()) return Value::MakeBool(true);
                return Value::MakeBool(value(ListMinItem(a)) >= value(ListMinItem(b)) &&
                                       value(ListMaxItem(a, content)) >=
                                           value(ListMaxItem(b, content)));
            case NativeOp::LessOrEqual:
                if (b.Empty()) return Value::MakeBool(false);
                if (a.Empty()) return Value::MakeBool(true);
                return Value::MakeBool(value(ListMaxItem(a, content)) <=
                                           value(ListMaxItem(b, content)) &&
                                       value(ListMinItem(a)) <= value(ListMinItem(b)));
            default:
                Unsupported(op, ValueType::List);
        }
    }
    switch (op) {
        case NativeOp::Not:
            return Value::MakeInt(a.Empty() ? 1 : 0);
        case NativeOp::ListMin:
            return Value::MakeList(Single(ListMinItem(a)));
        case NativeOp::ListMax:
            return Value::MakeList(Single(ListMaxItem(a, content)));
        case NativeOp::All:
            return Value::MakeList(AllOfOrigins(a, content));
        case NativeOp::Count:
            return Value::MakeInt(static_cast<int32_t>(a.items.size()));
        case NativeOp::ValueOfList: {
            const int32_t max = ListMaxItem(a, content);
            return Value::MakeInt(max < 0 ? 0 : value(max));
        }
        case NativeOp::Invert: {
            InkList all = AllOfOrigins(a, content);
            InkList r;
            std::set_difference(all.items.begin(), all.items.end(), a.items.begin(), a.items.end(),
                                std::back_inserter(r.items));
            return Value::MakeList(std::move(r));
        }
        default:
            Unsupported(op, ValueType::List);
    }
}

Value ListIncrement(NativeOp op, const InkList& list, int32_t by, const StoryContent& content) {
    InkList r;
    for (int32_t item : list.items) {
        const ListItem& info = content.lists.Item(item);
        const int64_t target =
            op == NativeOp::Add ? int64_t{info.value} + by : int64_t{info.value} - by;
        if (target < INT32_MIN || target > INT32_MAX) continue;
        const int32_t found =
            content.lists.ItemWithValue(info.origin, static_cast<int32_t>(target));
        if (found >= 0) r.items.push_back(found);
    }
    std::sort(r.items.begin(), r.items.end());
    r.items.erase(std::unique(r.items.begin(), r.items.end()), r.items.end());
    return Value::MakeList(std::move(r));
}

Value BinaryListOp(NativeOp op, const Value& a, const Value& b, const StoryContent& content) {
    if ((op == NativeOp::Add || op == NativeOp::Subtract) && a.type == ValueType::List &&
        b.type == ValueType::Int) {
        return ListIncrement(op, a.List(), b.i, content);
    }
    if ((op == NativeOp::And || op == NativeOp::Or) &&
        (a.type != ValueType::List || b.type != ValueType::List)) {
        const bool x = IsTruthy(a, content), y = IsTruthy(b, content);
        return Value::MakeBool(op == NativeOp::And ? (x && y) : (x || y));
    }
    if (a.type == ValueType::List && b.type == ValueType::List)
        return ListOp(op, a.List(), &b.List(), content);
    throw StoryError{std::string("Can not call use '") + NativeFunctions::Name(op) +
                     "' operation on " + ValueTypeName(a.type) + " and " + ValueTypeName(b.type)};
}

}  // namespace

int NativeFunctions::Arity(NativeOp op) {
    switch (op) {
        case NativeOp::Negate:
        case NativeOp::Not:
        case NativeOp::Floor:
        case NativeOp::Ceiling:
        case NativeOp::Int:
        case NativeOp::Float:
        case NativeOp::ListMin:
        case NativeOp::ListMax:
        case NativeOp::All:
        case NativeOp::Count:
        case NativeOp::ValueOfList:
        case NativeOp::Invert:
            return 1;
        default:
            return 2;
    }
}

const char* NativeFunctions::Name(NativeOp op) {
    static const char* const kNames[] = {
        "+",   "-",        "/",        "*",        "%",          "_",          "==",         ">",
        "<",   ">=",       "<=",       "!=",       "!",          "&&",         "||",         "MIN",
        "MAX", "POW",      "FLOOR",    "CEILING",  "INT",        "FLOAT",      "?",          "!?",
        "^",   "LIST_MIN", "LIST_MAX", "LIST_ALL", "LIST_COUNT", "LIST_VALUE", "LIST_INVERT"};
    return kNames[static_cast<size_t>(op)];
}

Value NativeFunctions::Call(NativeOp op, std::span<const Value> args, const StoryContent& content) {
    bool hasList = false;
    ValueType widest = ValueType::Int;
    for (const Value& v : args) {
        if (v.type == ValueType::Void) {
            throw StoryError{
                "Attempting to perform operation on a void value. Did you forget to "
                "'return' a value from a function you called here?"};
        }
        if (v.type == ValueType::Null || v.type == ValueType::Tag) Unsupported(op, v.type);
        if (v.type == ValueType::List) hasList = true;
        if (v.type > widest) widest = v.type;
    }
    if (args.size() == 2 && hasList) return BinaryListOp(op, args[0], args[1], content);
    const Value a = CastValue(args[0], widest, content);
    const Value b = args.size() == 2 ? CastValue(args[1], widest, content) : a;
    switch (widest) {
        case ValueType::Int:
            return IntOp(op, a.i, b.i);
        case ValueType::Float:
            return FloatOp(op, a.f, b.f);
        case ValueType::String:
            return StringOp(op, a, b);
        case ValueType::List:
            return ListOp(op, a.List(), nullptr, content);
        case ValueType::DivertTarget:
            if (op == NativeOp::Equal) return Value::MakeBool(a.i == b.i);
            if (op == NativeOp::NotEqual) return Value::MakeBool(a.i != b.i);
            Unsupported(op, widest);
        default:
            Unsupported(op, widest);
    }
}

}  // namespace engine::ink
