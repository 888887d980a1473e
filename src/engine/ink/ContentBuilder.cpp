#include "engine/ink/ContentBuilder.h"

#include <algorithm>
#include <climits>

#include "engine/ink/StoryLoader.h"
#include "engine/ink/TokenTable.h"

namespace engine::ink {
namespace {

// Deeper than any compiled story gets; bounds memory and the recursion of path building.
constexpr size_t kMaxNesting = 400;

int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

bool ContentBuilder::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
}

bool ContentBuilder::parse_error(std::size_t, const std::string&,
                                 const nlohmann::detail::exception& ex) {
    return Fail(std::string("Malformed story JSON: ") + ex.what());
}

bool ContentBuilder::binary(binary_t&) { return Fail("Unexpected binary value in story JSON"); }

int32_t ContentBuilder::NewContainer(int32_t parent, int32_t indexInParent, std::string name) {
    const auto id = static_cast<int32_t>(c_.containers.size());
    Container made;
    made.parent = parent;
    made.indexInParent = indexInParent;
    made.name = std::move(name);
    c_.containers.push_back(std::move(made));
    return id;
}

bool ContentBuilder::AddElement(Frame& container, ObjRef ref) {
    if (container.closed) return Fail("Content after the end of a container");
    container.content.push_back(ref);
    container.lastAppended = true;
    return true;
}

bool ContentBuilder::AddFromString(Frame& container, std::string& s) {
    const int32_t parent = container.container;
    if (!s.empty() && s[0] == '^') {
        s.erase(0, 1);
        return AddElement(
            container, factory_.AddConstant(Value::MakeString(SharedString(std::move(s))), parent));
    }
    if (s == "\n") {
        if (newline_.IsNull()) newline_ = SharedString(std::string("\n"));
        return AddElement(container, factory_.AddConstant(Value::MakeString(newline_), parent));
    }
    if (s == "void") return AddElement(container, factory_.AddConstant(Value::MakeVoid(), parent));
    TokenInfo token;
    if (!LookUpToken(s, token)) return Fail("Unknown token '" + s + "' in story content");
    Instruction in;
    in.op = token.op;
    in.code = token.code;
    return AddElement(container, factory_.AddInstruction(in, parent));
}

ContentBuilder::Frame& ContentBuilder::PushFrame(Kind kind) {
    if (frames_.size() == depth_) frames_.emplace_back();
    Frame& f = frames_[depth_++];
    f.kind = kind;
    f.container = -1;
    f.lastAppended = f.closed = f.terminator = f.hasList = false;
    f.flags = 0;
    f.skipDepth = 0;
    f.key.clear();
    f.ownName.clear();
    f.content.clear();
    f.named.clear();
    f.fields.clear();
    f.origins.clear();
    f.listItems.clear();
    f.items.clear();
    return f;
}

bool ContentBuilder::OnScalar(JsonScalar value) {
    if (depth_ == 0) return Fail("Story JSON is not an object");
    Frame& f = Top();
    switch (f.kind) {
        case Kind::Container: {
            if (std::holds_alternative<std::monostate>(value)) {
                f.closed = true;
                f.lastAppended = false;
                return true;
            }
            if (auto* s = std::get_if<std::string>(&value)) return AddFromString(f, *s);
            if (auto* b = std::get_if<bool>(&value))
                return AddElement(f, factory_.AddConstant(Value::MakeBool(*b), f.container));
            if (auto* i = std::get_if<int64_t>(&value)) {
                return AddElement(
                    f, factory_.AddConstant(Value::MakeInt(ClampToInt32(*i)), f.container));
            }
            return AddElement(
                f, factory_.AddConstant(Value::MakeFloat(std::get<double>(value)), f.container));
        }
        case Kind::Object:
            f.fields.emplace_back(f.key, std::move(value));
            return true;
        case Kind::Top:
            if (f.key == "inkVersion") {
                const auto* i = std::get_if<int64_t>(&value);
                if (!i)
                    return Fail(
                        "ink version number not found. Are you sure it's a valid .ink.json file?");
                sawVersion_ = true;
                if (*i < kOldestInkVersion || *i > kCurrentInkVersion) {
                    return Fail("Unsupported ink version " + std::to_string(*i) +
                                " (this runtime reads versions " +
                                std::to_string(kOldestInkVersion) + " to " +
                                std::to_string(kCurrentInkVersion) + ")");
                }
                c_.inkVersion = static_cast<int32_t>(*i);
            }
            return true;
        case Kind::ListOrigin: {
            const auto* i = std::get_if<int64_t>(&value);
            if (!i) return Fail("List item values must be integers");
            f.items.emplace_back(f.key, ClampToInt32(*i));
            return true;
        }
        case Kind::Origins:
            if (auto* s = std::get_if<std::string>(&value)) f.origins.push_back(std::move(*s));
            return true;
        case Kind::ListItems:
        case Kind::Skip:
            return true;
        case Kind::ListDefs:
            return Fail("List definition is not an object");
    }
    return true;
}

bool ContentBuilder::null() { return OnScalar(std::monostate{}); }
bool ContentBuilder::boolean(bool value) { return OnScalar(value); }
bool ContentBuilder::number_integer(number_integer_t value) {
    return OnScalar(static_cast<int64_t>(value));
}
bool ContentBuilder::number_unsigned(number_unsigned_t value) {
    return OnScalar(static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX)));
}
bool ContentBuilder::number_float(number_float_t value, const string_t&) {
    return OnScalar(static_cast<double>(value));
}
bool ContentBuilder::string(string_t& value) { return OnScalar(std::move(value)); }

bool ContentBuilder::key(string_t& value) {
    Frame& f = Top();
    if (f.kind == Kind::ListItems) {
        frames_[depth_ - 2].listItems.push_back(value);
        return true;
    }
    f.key.assign(value);
    return true;
}

bool ContentBuilder::start_object(std::size_t) {
    if (depth_ >= kMaxNesting) return Fail("Story JSON is nested too deeply");
    if (depth_ == 0) {
        PushFrame(Kind::Top);
        return true;
    }
    Frame& f = Top();
    Kind kind = Kind::Skip;
    int32_t container = -1;
    switch (f.kind) {
        case Kind::Container:
            if (f.closed) return Fail("Content after the end of a container");
            kind = Kind::Object;
            container = f.container;
            break;
        case Kind::Object:
            if (f.key != "list")
                return Fail("Unexpected object inside '" + f.key + "' in story content");
            kind = Kind::ListItems;
            f.hasList = true;
            break;
        case Kind::Top:
            if (f.key == "listDefs") {
                kind = Kind::ListDefs;
                sawLists_ = true;
            }
            break;
        case Kind::ListDefs: {
            std::string name = f.key;
            PushFrame(Kind::ListOrigin).ownName = std::move(name);
            return true;
        }
        case Kind::Skip:
            ++f.skipDepth;
            return true;
        default:
            return Fail("Unexpected object in story JSON");
    }
    PushFrame(kind).container = container;
    return true;
}

bool ContentBuilder::end_object() {
    Frame& done = Top();
    if (done.kind == Kind::Skip && done.skipDepth > 0) {
        --done.skipDepth;
        return true;
    }
    --depth_;
    switch (done.kind) {
        case Kind::Object:
            return FinishObject(done);
        case Kind::ListOrigin:
            c_.lists.AddOrigin(std::move(done.ownName), std::move(done.items));
            return true;
        case Kind::ListDefs:
            c_.lists.Finalise();
            return true;
        default:
            return true;
    }
}

bool ContentBuilder::start_array(std::size_t) {
    if (depth_ == 0) return Fail("Story JSON is not an object");
    if (depth_ >= kMaxNesting) return Fail("Story JSON is nested too deeply");
    Frame& f = Top();
    int32_t container = -1;
    switch (f.kind) {
        case Kind::Container:
            if (f.closed) return Fail("Content after the end of a container");
            container =
                NewContainer(f.container, static_cast<int32_t>(f.content.size()), std::string());
            break;
        case Kind::Object:
            if (f.key == "origins") {
                PushFrame(Kind::Origins);
                return true;
            }
            f.terminator = true;
            container = NewContainer(f.container, -1, f.key);
            break;
        case Kind::Top:
            if (f.key != "root") {
                PushFrame(Kind::Skip);
                return true;
            }
            if (c_.root >= 0) return Fail("Story JSON has two roots");
            container = NewContainer(-1, -1, std::string());
            c_.root = container;
            break;
        case Kind::Skip:
            ++f.skipDepth;
            return true;
        default:
            return Fail("Unexpected array in story JSON");
    }
    PushFrame(Kind::Container).container = container;
    return true;
}

bool ContentBuilder::end_array() {
    Frame& done = Top();
    if (done.kind == Kind::Skip && done.skipDepth > 0) {
        --done.skipDepth;
        return true;
    }
    --depth_;
    if (done.kind == Kind::Origins) {
        Top().origins = std::move(done.origins);
        return true;
    }
    if (done.kind != Kind::Container) return true;
    if (!FinishContainer(done)) return false;
    if (depth_ == 0) return true;
    Frame& parent = Top();
    if (parent.kind == Kind::Container) return AddElement(parent, ContainerRef(done.container));
    if (parent.kind == Kind::Object) {
        parent.named.emplace_back(c_.containers[static_cast<size_t>(done.container)].name,
                                  done.container);
    }
    return true;
}

// The last element of a container array is its terminator (null or a dictionary of named
// content); anything else in that place is not content.
bool ContentBuilder::FinishContainer(Frame& frame) {
    if (frame.lastAppended) frame.content.pop_back();
    std::vector<std::pair<std::string, int32_t>> named = std::move(frame.named);
    for (ObjRef ref : frame.content) {
        if (!IsContainer(ref)) continue;
        const Container& child = c_.containers[static_cast<size_t>(ContainerId(ref))];
        if (!child.name.empty()) named.emplace_back(child.name, ContainerId(ref));
    }
    std::sort(named.begin(), named.end());
    Container& made = c_.containers[static_cast<size_t>(frame.container)];
    made.content = std::move(frame.content);
    made.named = std::move(named);
    made.flags = frame.flags;
    if (!frame.ownName.empty()) made.name = std::move(frame.ownName);
    return true;
}

bool ContentBuilder::FinishObject(Frame& object) {
    Frame& container = Top();
    bool isTerminator = object.terminator;
    for (const auto& [k, v] : object.fields) {
        if (k == "#f" || k == "#n") isTerminator = true;
    }
    if (!isTerminator) {
        std::string error;
        const ObjRef ref =
            factory_.FromObject(object.fields, object.hasList, std::move(object.listItems),
                                std::move(object.origins), object.container, error);
        if (ref == kNoObject) return Fail(error);
        return AddElement(container, ref);
    }
    for (auto& [k, v] : object.fields) {
        if (k == "#f") {
            const auto* i = std::get_if<int64_t>(&v);
            if (!i) return Fail("Container flags must be an integer");
            container.flags = static_cast<uint8_t>(*i);
        } else if (k == "#n") {
            auto* s = std::get_if<std::string>(&v);
            if (!s) return Fail("Container name must be a string");
            container.ownName = std::move(*s);
        } else {
            return Fail("Named content '" + k + "' is not a container");
        }
    }
    for (auto& entry : object.named) container.named.push_back(std::move(entry));
    container.closed = true;
    container.lastAppended = false;
    return true;
}

std::string ContentBuilder::Finish() {
    if (!sawVersion_)
        return "ink version number not found. Are you sure it's a valid .ink.json file?";
    if (c_.root < 0)
        return "Root node for ink not found. Are you sure it's a valid .ink.json file?";
    if (!sawLists_) c_.lists.Finalise();
    for (auto& pending : factory_.pendingLists) {
        InkList list;
        for (const std::string& name : pending.items) {
            const int32_t item = c_.lists.FindItem(name);
            if (item < 0) return "List value names an unknown item '" + name + "'";
            list.items.push_back(item);
        }
        std::sort(list.items.begin(), list.items.end());
        list.items.erase(std::unique(list.items.begin(), list.items.end()), list.items.end());
        for (const std::string& name : pending.origins) {
            const int32_t origin = c_.lists.FindOrigin(name);
            if (origin >= 0) list.emptyOrigins.push_back(origin);
        }
        c_.constants[static_cast<size_t>(pending.constant)] = Value::MakeList(std::move(list));
    }
    for (auto& [instrId, path] : factory_.pendingPaths) {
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
    for (size_t i = 0; i < c_.names.size(); ++i)
        c_.listItemForName[i] = c_.lists.FindItem(c_.names[i]);
    c_.globalDecl = c_.FindNamed(c_.root, "global decl");
    return std::string();
}

}  // namespace engine::ink
