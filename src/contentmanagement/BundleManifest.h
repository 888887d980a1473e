#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vexa::ContentManagement::AssetBundles {

// What the bundle build writes beside each bundle file (its path + ".manifest"): the assets it
// holds and the bundles it needs loaded first. Keys this record has no field for are skipped.
struct BundleManifest {
    static constexpr const char* kExtension = ".manifest";

    std::uint32_t CRC = 0;
    std::vector<std::string> Assets;
    std::vector<std::string> Guids;
    std::vector<std::string> Dependencies;
    // Where it was read from; not a key of the file.
    std::string ManifestPath;

    template <class V>
    void Fields(V& v) {
        v("CRC", CRC);
        v("Assets", Assets);
        v("Guids", Guids);
        v("Dependencies", Dependencies);
    }

    // The manifest at that path, or nothing with an error line naming the file and the fault.
    static std::optional<BundleManifest> LoadManifest(const std::string& path);
    static std::optional<std::string> ReadManifestContent(const std::string& path);
};

}  // namespace Vexa::ContentManagement::AssetBundles
