#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/BundleSource.h"
#include "engine/io/Paths.h"

// The game's real bundles: the packed ones of the build when they are there, otherwise the
// content folders they are packed from, under the same bundle paths.
class ContentSource : public BundleSource {
public:
    static std::string SourceDir() {
        const char* dir = std::getenv("GAME_SOURCE_DIR");
        return dir ? dir : ".";
    }
    static bool Packed() {
        return std::filesystem::exists(engine::Paths::StreamingAssetsPath() + "/ab_datatables");
    }
    static bool Available() {
        return Packed() || std::filesystem::exists(SourceDir() + "/content/datatables");
    }

    Result Open(const std::string& path) override {
        if (Packed()) return packed_.Open(path);
        std::string streaming = engine::Paths::StreamingAssetsPath() + "/";
        std::string relative = path.rfind(streaming, 0) == 0 ? path.substr(streaming.size()) : path;
        std::string folder;
        if (relative == "ab_datatables")
            folder = SourceDir() + "/content/datatables";
        else if (relative.rfind("localisation/localisation_", 0) == 0)
            folder = SourceDir() + "/content/localisation/" +
                     relative.substr(std::string("localisation/localisation_").size());
        return folders_.Open(folder);
    }

private:
    PackedBundleSource packed_;
    FolderBundleSource folders_;
};
