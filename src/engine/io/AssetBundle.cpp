#include "engine/io/AssetBundle.h"

#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/AssetBundleCreateRequest.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"

namespace engine {
namespace {
std::string BundleName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::optional<std::string> ReadFileQuietly(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    auto bytes = Files::ReadText(path);
    if (!bytes) error = "cannot read the file";
    return bytes;
}
}  // namespace

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive)
    : name_(std::move(name)), archive_(std::move(archive)) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string error;
    auto bytes = ReadFileQuietly(path, error);
    std::unique_ptr<ZipArchive> archive =
        bytes ? ZipArchive::Open(std::move(*bytes), error) : nullptr;
    if (!archive) {
        Log::Error("AssetBundle: cannot load " + path + ": " + error);
        return nullptr;
    }
    return std::make_shared<AssetBundle>(BundleName(path), std::move(archive));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string bytes) {
    std::string error;
    auto archive = ZipArchive::Open(std::move(bytes), error);
    if (!archive) {
        Log::Error("AssetBundle: cannot load " + name + ": " + error);
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::move(name), std::move(archive));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto work = std::async(std::launch::async, [path] {
        AssetBundleCreateRequest::Loaded loaded;
        auto bytes = ReadFileQuietly(path, loaded.error);
        if (bytes) loaded.archive = ZipArchive::Open(std::move(*bytes), loaded.error);
        return loaded;
    });
    auto request = std::make_shared<AssetBundleCreateRequest>(path, std::move(work));
    AsyncOperation::Track(request);
    return request;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!archive_) return names;
    names.reserve(archive_->EntryCount());
    for (size_t i = 0; i < archive_->EntryCount(); ++i)
        names.push_back(AssetNameOf(archive_->EntryName(i)));
    return names;
}

std::shared_ptr<TextAsset> AssetBundle::ReadEntry(size_t index) {
    std::string error;
    auto bytes = archive_->ReadEntry(index, error);
    if (!bytes) {
        Log::Error("AssetBundle " + name_ + ": cannot read " + archive_->EntryName(index) + ": " +
                   error);
        return nullptr;
    }
    auto asset =
        std::make_shared<TextAsset>(AssetNameOf(archive_->EntryName(index)), std::move(*bytes));
    handedOut_.push_back(asset);
    return asset;
}

std::vector<std::shared_ptr<TextAsset>> AssetBundle::LoadAllTextAssets() {
    std::vector<std::shared_ptr<TextAsset>> assets;
    if (!archive_) {
        Log::Error("AssetBundle " + name_ + ": already unloaded");
        return assets;
    }
    assets.reserve(archive_->EntryCount());
    for (size_t i = 0; i < archive_->EntryCount(); ++i)
        if (auto asset = ReadEntry(i)) assets.push_back(std::move(asset));
    return assets;
}

std::shared_ptr<TextAsset> AssetBundle::LoadTextAsset(std::string_view assetName) {
    if (!archive_) {
        Log::Error("AssetBundle " + name_ + ": already unloaded");
        return nullptr;
    }
    for (size_t i = 0; i < archive_->EntryCount(); ++i)
        if (AssetNameOf(archive_->EntryName(i)) == assetName) return ReadEntry(i);
    Log::Warning("AssetBundle " + name_ + ": no asset named " + std::string(assetName));
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    archive_.reset();
    if (unloadAllLoadedObjects)
        for (auto& weak : handedOut_)
            if (auto asset = weak.lock()) asset->Release();
    handedOut_.clear();
}

std::string AssetBundle::AssetNameOf(std::string_view entryPath) {
    if (auto slash = entryPath.find_last_of('/'); slash != std::string_view::npos)
        entryPath.remove_prefix(slash + 1);
    if (auto dot = entryPath.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        entryPath = entryPath.substr(0, dot);
    return std::string(entryPath);
}

}  // namespace engine
