#include "engine/ink/StoryLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace engine::ink {
namespace {

using Json = nlohmann::json;

// Deeper than any compiled story gets; bounds the recursive conversion below.
constexpr int kMaxNesting = 400;

struct LoadError {
    std::string message;
};

struct TokenInfo {
    Op op;
    uint8_t code;
};

const std::unordered_map<std::string_view, TokenInfo>& TokenTable() {
    static const std::unordered_map<std::string_view, TokenInfo> table = [] {
        std::unordered_map<std::string_view, TokenInfo> t;
        auto cmd = [&t](std::string_view name, Command c) {
            t[name] = TokenInfo{Op::Command, static_cast<uint8_t>(c)};
        };
        auto fn = [&t](std::string_view name, NativeOp n) {
            t[name] = TokenInfo{Op::Native, static_cast<uint8_t>(n)};
        };
        cmd("ev", Command::EvalStart);
        cmd("out", Command::EvalOutput);
        cmd("/ev", Command::EvalEnd);
        cmd("du", Command::Duplicate);
        cmd("pop", Command::PopEvaluatedValue);
        cmd("~ret", Command::PopFunction);
        cmd("->->", Command::PopTunnel);
        cmd("str", Command::BeginString);
        cmd("/str", Command::EndString);
        cmd("nop", Command::NoOp);
        cmd("choiceCnt", Command::ChoiceCount);
        cmd("turn", Command::Turns);
        cmd("turns", Command::TurnsSince);
        cmd("readc", Command::ReadCount);
        cmd("rnd", Command::Random);
        cmd("srnd", Command::SeedRandom);
        cmd("visit", Command::VisitIndex);
        cmd("seq", Command::SequenceShuffleIndex);
        cmd("thread", Command::StartThread);
        cmd("done", Command::Done);
        cmd("end", Command::End);
        cmd("listInt", Command::ListFromInt);
        cmd("range", Command::ListRange);
        cmd("lrnd", Command::ListRandom);
        cmd("#", Command::BeginTag);
        cmd("/#", Command::EndTag);
        fn("+", NativeOp::Add);
        fn("-", NativeOp::Subtract);
        fn("/", NativeOp::Divide);
        fn("*", NativeOp::Multiply);
        fn("%", NativeOp::Mod);
        fn("_", NativeOp::Negate);
        fn("==", NativeOp::Equal);
        fn(">", NativeOp::Greater);
        fn("<", NativeOp::Less);
        fn(">=", NativeOp::GreaterOrEqual);
        fn("<=", NativeOp::LessOrEqual);
        fn("!=", NativeOp::NotEqual);
        fn("!", NativeOp::Not);
        fn("&&", NativeOp::And);
        fn("||", NativeOp::Or);
        fn("MIN", NativeOp::Min);
        fn("MAX", NativeOp::Max);
        fn("POW", NativeOp::Pow);
        fn("FLOOR", NativeOp::Floor);
        fn("CEILING", NativeOp::Ceiling);
        fn("INT", NativeOp::Int);
        fn("FLOAT", NativeOp::Float);
        fn("?", NativeOp::Has);
        fn("!?", NativeOp::Hasnt);
        fn("L^", NativeOp::Intersect);
        fn("LIST_MIN", NativeOp::ListMin);
        fn("LIST_MAX", NativeOp::ListMax);
        fn("LIST_ALL", NativeOp::All);
        fn("LIST_COUNT", NativeOp::Count);
        fn("LIST_VALUE", NativeOp::ValueOfList);
        fn("LIST_INVERT", NativeOp::Invert);
        t["<>"] = TokenInfo{Op::Glue, 0};
        return t;
    }();
    return table;
}

// Counts bracket depth outside strings, so a nesting bomb is refused before any recursion.
bool NestingWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

int32_t ToInt32(const Json& j) {
    if (j.is_number_unsigned()) {
        return static_cast<int32_t>(std::min<uint64_t>(j.get<uint64_t>(), INT32_MAX));
    }
    if (j.is_number_integer()) {
        return static_cast<int32_t>(std::clamp<int64_t>(j.get<int64_t>(), INT32_MIN, INT32_MAX));
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!(d > INT32_MIN && d < INT32_MAX)) return 0;
        return static_cast<int32_t>(d);
    }
    throw LoadError{"Expected a number in story content"};
}

const std::string& ExpectString(const Json& j, const char* what) {
    if (!j.is_string()) throw LoadError{std::string("Expected a string for ") + what};
    return j.get_ref<const std::string&>();
}

bool IsTrue(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_boolean() && it->get<bool>();
}

class Builder {
public:
    explicit Builder(StoryContent& content) : c_(content) {}

    void LoadLists(const Json& defs) {
        if (!defs.is_object()) throw LoadError{"listDefs is not an object"};
        for (auto& [originName, items] : defs.items()) {
            if (!items.is_object()) throw LoadError{"List definition is not an object"};
            std::vector<std::pair<std::string, int32_t>> entries;
            for (auto& [itemName, value] : items.items()) {
                entries.emplace_back(itemName, ToInt32(value));
            }
            c_.lists.AddOrigin(originName, std::move(entries));
        }
        c_.lists.Finalise();
    }

    int32_t BuildContainer(const Json& array, int32_t parent, int32_t indexInParent,
                           std::string name) {
        const auto id = static_cast<int32_t>(c_.containers.size());
        c_.containers.emplace_back();
        {
            Container& made = c_.containers.back();
            made.parent = parent;
            made.indexInParent = indexInParent;
            made.name = std::move(name);
        }
        const size_t count = array.empty() ? 0 : array.size() - 1;
        std::vector<ObjRef> content;
        content.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            content.push_back(BuildElement(array[i], id, static_cast<int32_t>(i)));
        }
        std::vector<std::pair<std::string, int32_t>> named;
        for (ObjRef ref : content) {
            if (IsContainer(ref)) {
                const Container& child = c_.containers[static_cast<size_t>(ContainerId(ref))];
                if (!child.name.empty()) named.emplace_back(child.name, ContainerId(ref));
            }
        }
        uint8_t flags = 0;
        std::string ownName;
        if (!array.empty() && array.back().is_object()) {
            for (auto& [key, value] : array.back().items()) {
                if (key == "#f") {
                    flags = static_cast<uint8_t>(ToInt32(value));
                } else if (key == "#n") {
                    ownName = ExpectString(value, "a container name");
                } else {
                    if (!value.is_array()) throw LoadError{"Named content '" + key + "' is not a container"};
                    named.emplace_back(key, BuildContainer(value, id, -1, key));
                }
            }
        } else if (!array.empty() && !array.back().is_null()) {
            content.push_back(BuildElement(array.back(), id, static_cast<int32_t>(count)));
        }
        std::sort(named.begin(), named.end());
        Container& made = c_.containers[static_cast<size_t>(id)];
        made.content = std::move(content);
        made.named = std::move(named);
        made.flags = flags;
        if (!ownName.empty()) made.name = std::move(ownName);
        return id;
    }

    void ResolvePending() {
        for (auto& [instrId, path] : pending_) {
            Instruction& in = c_.instructions[static_cast<size_t>(instrId)];
            if (in.op == Op::Divert) {
                const Pointer target = c_.TargetPointer(instrId, path);
                in.a = target.container;
                in.b = target.index;
            } else {
                const auto found = c_.ResolveFrom(instrId, path);
                in.a = (!found.approximate && found.obj != kNoObject && IsContainer(found.obj))
                           ? ContainerId(found.obj)
                           : -1;
            }
        }
        for (auto& target : c_.divertTargets) {
            const Path path = Path::Parse(target.path);
            target.pointer = c_.PointerAtPath(path);
            target.container = c_.ContainerAtPath(path);
        }
        for (size_t i = 0; i < c_.names.size(); ++i) {
            c_.listItemForName[i] = c_.lists.FindItem(c_.names[i]);
        }
    }

private:
    ObjRef AddInstruction(Instruction in, int32_t parent) {
        in.parent = parent;
        c_.instructions.push_back(in);
        return static_cast<ObjRef>(c_.instructions.size() - 1);
    }

    ObjRef AddConstant(Value v, int32_t parent) {
        c_.constants.push_back(std::move(v));
        Instruction in;
        in.op = Op::PushValue;
        in.a = static_cast<int32_t>(c_.constants.size() - 1);
        return AddInstruction(in, parent);
    }

    ObjRef BuildElement(const Json& j, int32_t parent, int32_t index) {
        switch (j.type()) {
            case Json::value_t::array:
                return ContainerRef(BuildContainer(j, parent, index, std::string()));
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
                return AddConstant(Value::MakeInt(ToInt32(j)), parent);
            case Json::value_t::number_float:
                return AddConstant(Value::MakeFloat(j.get<double>()), parent);
            case Json::value_t::boolean:
                return AddConstant(Value::MakeBool(j.get<bool>()), parent);
            case Json::value_t::string:
                return BuildFromString(j.get_ref<const std::string&>(), parent);
            case Json::value_t::object:
                return BuildFromObject(j, parent);
            default:
                throw LoadError{"Unexpected value in story content"};
        }
    }

    ObjRef BuildFromString(const std::string& s, int32_t parent) {
        if (!s.empty() && s[0] == '^') return AddConstant(Value::MakeString(SharedString(std::string_view(s).substr(1))), parent);
        if (s == "\n") return AddConstant(Value::MakeString(Newline()), parent);
        if (s == "void") return AddConstant(Value::MakeVoid(), parent);
        const auto& table = TokenTable();
        auto it = table.find(s);
        if (it == table.end()) throw LoadError{"Unknown token '" + s + "' in story content"};
        Instruction in;
        in.op = it->second.op;
        in.code = it->second.code;
        return AddInstruction(in, parent);
    }

    ObjRef BuildFromObject(const Json& obj, int32_t parent) {
        if (auto it = obj.find("^->"); it != obj.end()) {
            const int32_t target = c_.InternDivertTarget(ExpectString(*it, "a divert target"));
            return AddConstant(Value::MakeDivertTarget(target), parent);
        }
        if (auto it = obj.find("^var"); it != obj.end()) {
            const int32_t nameId = c_.InternName(ExpectString(*it, "a variable pointer"));
            int32_t ci = -1;
            if (auto ciIt = obj.find("ci"); ciIt != obj.end()) ci = ToInt32(*ciIt);
            return AddConstant(Value::MakeVariablePointer(nameId, ci), parent);
        }
        static constexpr std::pair<const char*, DivertKind> kDiverts[] = {
            {"->", DivertKind::Goto},
            {"f()", DivertKind::Function},
            {"->t->", DivertKind::Tunnel},
            {"x()", DivertKind::External},
        };
        for (const auto& [key, kind] : kDiverts) {
            auto it = obj.find(key);
            if (it == obj.end()) continue;
            const std::string& target = ExpectString(*it, "a divert");
            Instruction in;
            in.op = Op::Divert;
            in.code = static_cast<uint8_t>(kind);
            in.text = c_.AddText(target);
            if (IsTrue(obj, "c")) in.flags |= kDivertConditional;
            const bool variable = IsTrue(obj, "var");
            if (kind == DivertKind::External) {
                auto args = obj.find("exArgs");
                in.b = args == obj.end() ? 0 : std::max(0, ToInt32(*args));
                return AddInstruction(in, parent);
            }
            if (variable) {
                in.flags |= kDivertVariableTarget;
                in.a = c_.InternName(target);
                return AddInstruction(in, parent);
            }
            const ObjRef ref = AddInstruction(in, parent);
            pending_.emplace_back(ref, Path::Parse(target));
            return ref;
        }
        if (auto it = obj.find("*"); it != obj.end()) {
            Instruction in;
            in.op = Op::ChoicePoint;
            in.text = c_.AddText(ExpectString(*it, "a choice target"));
            if (auto flg = obj.find("flg"); flg != obj.end()) in.flags = static_cast<uint8_t>(ToInt32(*flg));
            const ObjRef ref = AddInstruction(in, parent);
            pending_.emplace_back(ref, Path::Parse(c_.texts[static_cast<size_t>(in.text)]));
            return ref;
        }
        if (auto it = obj.find("VAR?"); it != obj.end()) {
            Instruction in;
            in.op = Op::VariableReference;
            in.a = c_.InternName(ExpectString(*it, "a variable name"));
            return AddInstruction(in, parent);
        }
        if (auto it = obj.find("CNT?"); it != obj.end()) {
            Instruction in;
            in.op = Op::ReadCount;
            in.text = c_.AddText(ExpectString(*it, "a read count path"));
            const ObjRef ref = AddInstruction(in, parent);
            pending_.emplace_back(ref, Path::Parse(c_.texts[static_cast<size_t>(in.text)]));
            return ref;
        }
        for (const char* key : {"VAR=", "temp="}) {
            auto it = obj.find(key);
            if (it == obj.end()) continue;
            Instruction in;
            in.op = Op::Assign;
            in.a = c_.InternName(ExpectString(*it, "a variable name"));
            if (key[0] == 'V') in.flags |= kAssignGlobal;
            if (IsTrue(obj, "re")) in.flags |= kAssignReassign;
            return AddInstruction(in, parent);
        }
        if (auto it = obj.find("#"); it != obj.end()) {
            Instruction in;
            in.op = Op::LegacyTag;
            in.text = c_.AddText(ExpectString(*it, "a tag"));
            return AddInstruction(in, parent);
        }
        if (auto it = obj.find("list"); it != obj.end()) return AddConstant(BuildList(obj, *it), parent);
        throw LoadError{"Unknown object in story content: " + obj.dump().substr(0, 80)};
    }

    Value BuildList(const Json& obj, const Json& items) {
        if (!items.is_object()) throw LoadError{"List value is not an object"};
        InkList list;
        for (auto& [fullName, value] : items.items()) {
            const int32_t item = c_.lists.FindItem(fullName);
            if (item < 0) throw LoadError{"List value names an unknown item '" + fullName + "'"};
            list.items.push_back(item);
        }
        std::sort(list.items.begin(), list.items.end());
        list.items.erase(std::unique(list.items.begin(), list.items.end()), list.items.end());
        if (auto origins = obj.find("origins"); origins != obj.end() && origins->is_array()) {
            for (const auto& o : *origins) {
                const int32_t origin = c_.lists.FindOrigin(ExpectString(o, "a list origin"));
                if (origin >= 0) list.emptyOrigins.push_back(origin);
            }
        }
        return Value::MakeList(std::move(list));
    }

    const SharedString& Newline() {
        if (newline_.IsNull()) newline_ = SharedString(std::string("\n"));
        return newline_;
    }

    StoryContent& c_;
    std::vector<std::pair<ObjRef, Path>> pending_;
    SharedString newline_;
};

}  // namespace

std::string StoryLoader::Load(std::string_view json, StoryContent& content) {
    if (!NestingWithinLimit(json)) return "Story JSON is nested too deeply";
    try {
        const Json doc = Json::parse(json.begin(), json.end());
        if (!doc.is_object()) return "Story JSON is not an object";
        auto version = doc.find("inkVersion");
        if (version == doc.end() || !version->is_number_integer()) {
            return "ink version number not found. Are you sure it's a valid .ink.json file?";
        }
        const auto v = version->get<int64_t>();
        if (v != kSupportedInkVersion) {
            return "Unsupported ink version " + std::to_string(v) + " (this runtime reads version " +
                   std::to_string(kSupportedInkVersion) + ")";
        }
        auto root = doc.find("root");
        if (root == doc.end() || !root->is_array()) {
            return "Root node for ink not found. Are you sure it's a valid .ink.json file?";
        }
        Builder builder(content);
        if (auto lists = doc.find("listDefs"); lists != doc.end()) {
            builder.LoadLists(*lists);
        } else {
            content.lists.Finalise();
        }
        content.root = builder.BuildContainer(*root, -1, -1, std::string());
        content.globalDecl = content.FindNamed(content.root, "global decl");
        builder.ResolvePending();
    } catch (const LoadError& e) {
        return e.message;
    } catch (const nlohmann::json::exception& e) {
        return std::string("Malformed story JSON: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("Could not load story: ") + e.what();
    }
    return std::string();
}

}  // namespace engine::ink
