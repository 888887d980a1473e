#include "engine/io/Resources.h"

#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>>
        cache;
    return cache;
}

std::string_view Trimmed(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

bool HasExtension(std::string_view path, std::span<const std::string_view> extensions) {
    for (auto ext : extensions)
        if (path.ends_with(ext)) return true;
    return false;
}
}  // namespace

std::shared_ptr<void> Resources::FindCached(std::type_index type, std::string_view path) {
    auto& cache = Cache();
    auto it = cache.find(std::pair(type, std::string(Trimmed(path))));
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    Cache()[std::pair(type, std::string(Trimmed(path)))] = std::move(asset);
}

std::string Resources::FindFile(std::string_view path,
                                std::span<const std::string_view> extensions) {
    const std::string base = Paths::ResourcesPath() + "/" + std::string(Trimmed(path));
    if (HasExtension(base, extensions) && Files::Exists(base)) return base;
    for (auto ext : extensions) {
        std::string candidate = base + std::string(ext);
        if (Files::Exists(candidate)) return candidate;
    }
    return {};
}

std::vector<std::string> Resources::ListAssets(std::string_view folder,
                                               std::span<const std::string_view> extensions) {
    const std::string root = Paths::ResourcesPath();
    const std::string start = root + "/" + std::string(Trimmed(folder));
    std::vector<std::pair<std::string, std::string>> found;  // asset name, relative path
    for (const auto& file : Files::ListFiles(start, {}, true)) {
        if (!HasExtension(file, extensions)) continue;
        fs::path relative = fs::path(file).lexically_relative(root);
        std::string withoutEnding = (relative.parent_path() / relative.stem()).string();
        found.emplace_back(relative.stem().string(), std::move(withoutEnding));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    out.reserve(found.size());
    for (auto& [name, path] : found) out.push_back(std::move(path));
    return out;
}

std::unique_ptr<std::string> Resources::ReadFile(const std::string& file) {
    auto text = Files::ReadText(file);
    if (!text) return nullptr;
    return std::make_unique<std::string>(std::move(*text));
}

std::string Resources::AssetName(const std::string& file) { return fs::path(file).stem().string(); }

void Resources::LogNotFound(std::string_view path) {
    Log::Warning("Resources: nothing found at \"" + std::string(path) + "\"");
}

void Resources::UnloadUnusedAssets() { Cache().clear(); }

}  // namespace engine
