#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/TextAsset.h"

namespace engine {

class AssetBundleCreateRequest;
class ZipArchive;

// A zip archive made by the content packer. Its assets are named by file name without folder
// and without ending ("ActionText/ActionText_ch1_en.tsv" is ActionText_ch1_en). A missing or
// damaged bundle is a null result and one error line.
class AssetBundle {
public:
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string bytes);
    // Reads and opens the archive on a worker thread; the request completes on the main thread
    // when the engine polls tracked operations, with AssetBundle() null on failure.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return archive_ != nullptr; }
    // Asset names in archive order.
    std::vector<std::string> GetAllAssetNames() const;

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        static_assert(std::is_same_v<T, TextAsset>, "bundles hold text assets");
        return LoadAllTextAssets();
    }
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        static_assert(std::is_same_v<T, TextAsset>, "bundles hold text assets");
        return LoadTextAsset(assetName);
    }
    std::vector<std::shared_ptr<TextAsset>> LoadAllTextAssets();
    // Null with a warning when the bundle has no such asset.
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view assetName);

    // Closes the archive. With true, the assets it handed out are emptied as well.
    void Unload(bool unloadAllLoadedObjects);

    // The asset name the packer and the loader agree on for a path inside a bundle.
    static std::string AssetNameOf(std::string_view entryPath);

    explicit AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive);

private:
    std::shared_ptr<TextAsset> ReadEntry(size_t index);

    std::string name_;
    std::unique_ptr<ZipArchive> archive_;
    std::vector<std::weak_ptr<TextAsset>> handedOut_;
};

}  // namespace engine
