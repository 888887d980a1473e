#include "base/BundleSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/AssetBundle.h"

namespace {

std::shared_ptr<BundleSource>& Installed() {
    static std::shared_ptr<BundleSource> source;
    return source;
}

}  // namespace

void BundleSource::Load::Poll() {
    if (IsDone()) return;
    result_ = source_ ? source_->Open(path_) : Result{false, {}, "no bundle source"};
    SetProgress(1.0f);
    Complete();
}

std::shared_ptr<BundleSource> BundleSource::Default() {
    return std::make_shared<PackedBundleSource>();
}

void BundleSource::Install(std::shared_ptr<BundleSource> source) {
    Installed() = std::move(source);
}

std::shared_ptr<BundleSource> BundleSource::Current() {
    if (!Installed()) Installed() = Default();
    return Installed();
}

std::shared_ptr<BundleSource::Load> BundleSource::OpenAsync(const std::string& path) {
    auto load = std::make_shared<Load>(Current(), path);
    engine::AsyncOperation::Track(load);
    return load;
}

BundleSource::Result PackedBundleSource::Open(const std::string& path) {
    Result result;
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
    if (!bundle) {
        result.error = "no readable bundle at " + path;
        return result;
    }
    for (const auto& asset : bundle->LoadAllTextAssets())
        if (asset) result.texts[asset->Name()] = asset->Text();
    bundle->Unload(true);
    result.ok = true;
    return result;
}

BundleSource::Result FolderBundleSource::Open(const std::string& path) {
    namespace fs = std::filesystem;
    Result result;
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        result.error = "no bundle at " + path;
        return result;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        result.texts[entry.path().stem().string()] = text.str();
    }
    result.ok = true;
    return result;
}

BundleSource::Result MemoryBundleSource::Open(const std::string& path) {
    Result result;
    auto it = bundles.find(path);
    if (it == bundles.end()) {
        result.error = "no bundle at " + path;
        return result;
    }
    result.ok = true;
    result.texts = it->second;
    return result;
}
