#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

}  // namespace

void SortingLayer::Define(const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (!Exists(n)) Names().push_back(n);
}

int SortingLayer::ValueOf(std::string_view name) {
    auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    if (Warned().emplace(name).second)
        Log::Warning("SortingLayer: unknown layer " + std::string(name) +
                     ", drawing it as Default");
    return ValueOf("Default");
}

bool SortingLayer::Exists(std::string_view name) {
    auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayer::Layers() { return Names(); }

void SortingLayer::Reset() {
    Names() = {"Default"};
    Warned().clear();
}

}  // namespace engine
