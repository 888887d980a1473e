#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How Resources finds and builds an asset type: the file endings it may have and a factory from
// the file's bytes. By default the type itself says so with
//   static std::span<const std::string_view> ResourceExtensions();   // e.g. ".svg"
//   static std::shared_ptr<T> FromMemory(std::string name, std::string bytes);
// A module whose asset type cannot carry these specialises ResourceType<T> instead.
template <class T>
struct ResourceType {
    static std::span<const std::string_view> Extensions() { return T::ResourceExtensions(); }
    static std::shared_ptr<T> Create(std::string name, std::string bytes) {
        return T::FromMemory(std::move(name), std::move(bytes));
    }
};

}  // namespace engine
