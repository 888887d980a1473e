#include "engine/io/AssetBundleCreateRequest.h"

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/ZipArchive.h"

namespace engine {

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string path, std::future<Loaded> work)
    : path_(std::move(path)), work_(std::move(work)) {}

AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

void AssetBundleCreateRequest::Poll() {
    if (IsDone() || !work_.valid()) return;
    if (work_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Loaded loaded = work_.get();
    if (loaded.archive)
        bundle_ = std::make_shared<engine::AssetBundle>(
            std::filesystem::path(path_).filename().string(), std::move(loaded.archive));
    else
        Log::Error("AssetBundle: cannot load " + path_ + ": " + loaded.error);
    Complete();
}

}  // namespace engine
