#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/io/AssetBundle.h"

namespace engine {

class ZipArchive;

// The pending result of AssetBundle::LoadFromFileAsync; await it in a Routine.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    struct Loaded {
        std::unique_ptr<ZipArchive> archive;
        std::string error;
    };

    AssetBundleCreateRequest(std::string path, std::future<Loaded> work);
    ~AssetBundleCreateRequest() override;

    const std::shared_ptr<engine::AssetBundle>& AssetBundle() const { return bundle_; }
    void Poll() override;

private:
    std::string path_;
    std::future<Loaded> work_;
    std::shared_ptr<engine::AssetBundle> bundle_;
};

}  // namespace engine
