#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/ResourceType.h"

namespace engine {

// Assets installed under Paths::ResourcesPath(), found by a path relative to it without the
// file ending ("Stories/en/intro"), as the game names them. Loaded once and cached; a missing
// asset gives null and one warning.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const std::type_index type(typeid(T));
        if (auto cached = FindCached(type, path)) return std::static_pointer_cast<T>(cached);
        auto file = FindFile(path, ResourceType<T>::Extensions());
        if (file.empty()) {
            LogNotFound(path);
            return nullptr;
        }
        auto bytes = ReadFile(file);
        if (!bytes) return nullptr;
        std::shared_ptr<T> asset = ResourceType<T>::Create(AssetName(file), std::move(*bytes));
        if (asset) Store(type, path, asset);
        return asset;
    }

    // Whether Load would find the asset, without the warning a miss gives: for callers that try
    // an optional variant before the asset they need.
    template <class T>
    static bool Exists(std::string_view path) {
        return FindCached(std::type_index(typeid(T)), path) ||
               !FindFile(path, ResourceType<T>::Extensions()).empty();
    }

    // Every asset of the type in the folder and its subfolders, sorted by asset name.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& path : ListAssets(folder, ResourceType<T>::Extensions()))
            if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
        return out;
    }

    // Drops the cache; assets already handed out stay valid.
    static void UnloadUnusedAssets();

private:
    static std::shared_ptr<void> FindCached(std::type_index type, std::string_view path);
    static void Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    static std::string FindFile(std::string_view path,
                                std::span<const std::string_view> extensions);
    // Relative paths without ending, sorted by asset name.
    static std::vector<std::string> ListAssets(std::string_view folder,
                                               std::span<const std::string_view> extensions);
    static std::unique_ptr<std::string> ReadFile(const std::string& file);
    static std::string AssetName(const std::string& file);
    static void LogNotFound(std::string_view path);
};

}  // namespace engine
