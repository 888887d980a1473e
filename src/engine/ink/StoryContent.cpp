#include "engine/ink/StoryContent.h"

#include <algorithm>

namespace engine::ink {

int32_t StoryContent::InternName(std::string_view name) {
    auto [it, added] = nameIds_.try_emplace(std::string(name), static_cast<int32_t>(names.size()));
    if (added) {
        names.emplace_back(name);
        listItemForName.push_back(-1);
    }
    return it->second;
}

int32_t StoryContent::FindName(std::string_view name) const {
    auto it = nameIds_.find(std::string(name));
    return it == nameIds_.end() ? -1 : it->second;
}

int32_t StoryContent::InternDivertTarget(std::string_view path) {
    auto [it, added] =
        divertTargetIds_.try_emplace(std::string(path), static_cast<int32_t>(divertTargets.size()));
    if (added) divertTargets.push_back(DivertTargetInfo{std::string(path), {}, -1});
    return it->second;
}

int32_t StoryContent::AddText(std::string text) {
    texts.push_back(std::move(text));
    return static_cast<int32_t>(texts.size() - 1);
}

ObjRef StoryContent::Resolve(Pointer p) const {
    if (p.IsNull()) return kNoObject;
    const Container& c = containers[static_cast<size_t>(p.container)];
    if (p.index < 0 || c.content.empty()) return ContainerRef(p.container);
    if (static_cast<size_t>(p.index) >= c.content.size()) return kNoObject;
    return c.content[static_cast<size_t>(p.index)];
}

int32_t StoryContent::ParentOf(ObjRef obj) const {
    if (obj == kNoObject) return -1;
    if (IsContainer(obj)) return containers[static_cast<size_t>(ContainerId(obj))].parent;
    return instructions[static_cast<size_t>(obj)].parent;
}

int32_t StoryContent::FindNamed(int32_t container, std::string_view name) const {
    const auto& named = containers[static_cast<size_t>(container)].named;
    auto it =
        std::lower_bound(named.begin(), named.end(), name,
                         [](const auto& entry, std::string_view n) { return entry.first < n; });
    if (it == named.end() || it->first != name) return -1;
    return it->second;
}

StoryContent::Found StoryContent::ContentAtPath(int32_t start, const Path& path, size_t from,
                                                size_t length) const {
    Found found;
    int32_t current = start;
    ObjRef currentObj = ContainerRef(start);
    for (size_t i = from; i < length; ++i) {
        if (current < 0) {
            found.approximate = true;
            break;
        }
        const PathComponent& comp = path.components[i];
        const Container& c = containers[static_cast<size_t>(current)];
        ObjRef next = kNoObject;
        if (comp.IsIndex()) {
            if (static_cast<size_t>(comp.index) < c.content.size()) {
                next = c.content[static_cast<size_t>(comp.index)];
            }
        } else if (comp.IsParent()) {
            if (c.parent >= 0) next = ContainerRef(c.parent);
        } else {
            const int32_t child = FindNamed(current, comp.name);
            if (child >= 0) next = ContainerRef(child);
        }
        if (next == kNoObject) {
            found.approximate = true;
            break;
        }
        if (i + 1 < length && !IsContainer(next)) {
            found.approximate = true;
            break;
        }
        currentObj = next;
        current = IsContainer(next) ? ContainerId(next) : -1;
    }
    found.obj = currentObj;
    return found;
}

StoryContent::Found StoryContent::ResolveFrom(ObjRef holder, const Path& path) const {
    if (!path.relative) return ContentAtPath(root, path, 0, path.components.size());
    if (IsContainer(holder)) {
        return ContentAtPath(ContainerId(holder), path, 0, path.components.size());
    }
    const int32_t parent = ParentOf(holder);
    if (parent < 0 || path.components.empty()) return Found{};
    return ContentAtPath(parent, path, 1, path.components.size());
}

Pointer StoryContent::TargetPointer(ObjRef holder, const Path& path) const {
    if (path.components.empty()) return {};
    const Found found = ResolveFrom(holder, path);
    if (found.approximate || found.obj == kNoObject) return {};
    if (path.components.back().IsIndex()) {
        const int32_t parent = ParentOf(found.obj);
        if (parent < 0) return {};
        return Pointer{parent, path.components.back().index};
    }
    if (!IsContainer(found.obj)) return {};
    return Pointer::StartOf(ContainerId(found.obj));
}

Pointer StoryContent::PointerAtPath(const Path& path) const {
    if (path.components.empty()) return {};
    const size_t n = path.components.size();
    if (path.components.back().IsIndex()) {
        const Found found = ContentAtPath(root, path, 0, n - 1);
        if (found.approximate || !IsContainer(found.obj)) return {};
        return Pointer{ContainerId(found.obj), path.components.back().index};
    }
    const Found found = ContentAtPath(root, path, 0, n);
    if (found.approximate || !IsContainer(found.obj)) return {};
    return Pointer{ContainerId(found.obj), -1};
}

int32_t StoryContent::ContainerAtPath(const Path& path) const {
    const Found found = ContentAtPath(root, path, 0, path.components.size());
    if (found.approximate || found.obj == kNoObject || !IsContainer(found.obj)) return -1;
    return ContainerId(found.obj);
}

const std::string& StoryContent::ContainerPath(int32_t container) const {
    if (pathCache_.size() != containers.size()) {
        pathCache_.assign(containers.size(), std::string());
        hashCache_.assign(containers.size(), -1);
    }
    std::string& cached = pathCache_[static_cast<size_t>(container)];
    if (!cached.empty() || container == root) return cached;
    const Container& c = containers[static_cast<size_t>(container)];
    std::string own = c.name.empty() ? std::to_string(c.indexInParent) : c.name;
    if (c.parent < 0) return cached = own;
    const std::string& parentPath = ContainerPath(c.parent);
    cached = parentPath.empty() ? own : parentPath + "." + own;
    return cached;
}

int32_t StoryContent::ContainerPathHash(int32_t container) const {
    ContainerPath(container);
    int32_t& hash = hashCache_[static_cast<size_t>(container)];
    if (hash < 0) {
        // Sums UTF-16 code units, so shuffles match other runtimes for non-ASCII names too.
        uint32_t sum = 0;
        const std::string& path = pathCache_[static_cast<size_t>(container)];
        for (size_t i = 0; i < path.size();) {
            const auto lead = static_cast<unsigned char>(path[i]);
            const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            uint32_t cp = len == 1   ? lead
                          : len == 2 ? lead & 0x1F
                          : len == 3 ? lead & 0x0F
                                     : lead & 0x07;
            for (size_t k = 1; k < len && i + k < path.size(); ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(path[i + k]) & 0x3F);
            }
            if (cp >= 0x10000) {
                cp -= 0x10000;
                sum += 0xD800 + (cp >> 10) + 0xDC00 + (cp & 0x3FF);
            } else {
                sum += cp;
            }
            i += len;
        }
        hash = static_cast<int32_t>(sum & 0x7fffffff);
    }
    return hash;
}

std::string StoryContent::PointerPath(Pointer p) const {
    if (p.IsNull()) return std::string();
    std::string path = ContainerPath(p.container);
    if (p.index < 0) return path;
    return path.empty() ? std::to_string(p.index) : path + "." + std::to_string(p.index);
}

}  // namespace engine::ink
