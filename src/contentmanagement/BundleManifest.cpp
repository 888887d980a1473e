/*
 * Reads a bundle's manifest from disk into a record, giving nothing and an error line when the
 * file is missing or does not parse.
 */
#include "contentmanagement/BundleManifest.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"

namespace Vexa::ContentManagement::AssetBundles {

// An absent file gives nullopt, while an empty one gives an empty string that goes on to the
// parser.
std::optional<std::string> BundleManifest::ReadManifestContent(const std::string& path) {
    if (!engine::Files::Exists(path)) return std::nullopt;
    return engine::Files::ReadText(path);
}

std::optional<BundleManifest> BundleManifest::LoadManifest(const std::string& path) {
    std::optional<std::string> text = ReadManifestContent(path);
    if (!text) {
        engine::Log::Error("AssetBundles\tNo bundle manifest at " + path);
        return std::nullopt;
    }
    BundleManifest manifest;
    if (engine::IoResult read = engine::Yaml::ReadIgnoringUnknownKeys(*text, manifest); !read) {
        engine::Log::Error("AssetBundles\tThe bundle manifest " + path +
                           " does not read: " + read.error);
        return std::nullopt;
    }
    // Set by hand, since Fields does not visit it.
    manifest.ManifestPath = path;
    return manifest;
}

}  // namespace Vexa::ContentManagement::AssetBundles
