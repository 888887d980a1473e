#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ink/ListDefinitions.h"
#include "engine/ink/Opcodes.h"
#include "engine/ink/Path.h"
#include "engine/ink/Pointer.h"
#include "engine/ink/Value.h"

namespace engine::ink {

// A reference to one content object: an instruction id (>= 0) or a container (< 0).
using ObjRef = int32_t;
inline constexpr ObjRef kNoObject = INT32_MAX;
inline bool IsContainer(ObjRef r) { return r < 0; }
inline int32_t ContainerId(ObjRef r) { return -r - 1; }
inline ObjRef ContainerRef(int32_t id) { return -id - 1; }

// One leaf of the content tree. Paths are resolved when the story loads; the fields mean:
// PushValue a=constant; Command/Native code; Divert code=kind, a/b=target pointer (or a=name
// id for variable targets, b=argument count for externals), text=target as written;
// ChoicePoint flags=choice flags, a=target container; VariableReference a=name id;
// ReadCount a=container; Assign a=name id, flags=kAssign*; LegacyTag text=tag.
struct Instruction {
    Op op = Op::Command;
    uint8_t code = 0;
    uint8_t flags = 0;
    int32_t a = -1;
    int32_t b = 0;
    int32_t text = -1;
    int32_t parent = -1;
};

struct Container {
    std::vector<ObjRef> content;
    std::vector<std::pair<std::string, int32_t>> named;
    std::string name;
    int32_t parent = -1;
    int32_t indexInParent = -1;
    uint8_t flags = 0;
};

struct DivertTargetInfo {
    std::string path;
    Pointer pointer;
    int32_t container = -1;
};

// The immutable, loaded story: the content tree plus the tables the runtime indexes into.
class StoryContent {
public:
    struct Found {
        ObjRef obj = kNoObject;
        bool approximate = false;
    };

    std::vector<Container> containers;
    std::vector<Instruction> instructions;
    std::vector<Value> constants;
    std::vector<std::string> texts;
    ListDefinitions lists;
    std::vector<std::string> names;
    std::vector<int32_t> listItemForName;
    std::vector<DivertTargetInfo> divertTargets;
    int32_t root = -1;
    int32_t globalDecl = -1;
    int32_t inkVersion = 0;

    int32_t InternName(std::string_view name);
    int32_t FindName(std::string_view name) const;
    int32_t InternDivertTarget(std::string_view path);
    int32_t AddText(std::string text);

    ObjRef Resolve(Pointer p) const;
    int32_t ParentOf(ObjRef obj) const;
    int32_t FindNamed(int32_t container, std::string_view name) const;
    Found ContentAtPath(int32_t start, const Path& path, size_t from, size_t length) const;
    // Relative paths start from the holder's container, as the compiler writes them.
    Found ResolveFrom(ObjRef holder, const Path& path) const;
    // Where a divert to this path lands; null when the path names nothing.
    Pointer TargetPointer(ObjRef holder, const Path& path) const;
    Pointer PointerAtPath(const Path& path) const;
    int32_t ContainerAtPath(const Path& path) const;

    const std::string& ContainerPath(int32_t container) const;
    int32_t ContainerPathHash(int32_t container) const;
    std::string PointerPath(Pointer p) const;

private:
    std::unordered_map<std::string, int32_t> nameIds_;
    std::unordered_map<std::string, int32_t> divertTargetIds_;
    mutable std::vector<std::string> pathCache_;
    mutable std::vector<int32_t> hashCache_;
};

}  // namespace engine::ink
