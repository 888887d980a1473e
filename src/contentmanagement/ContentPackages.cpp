#include "contentmanagement/ContentPackages.h"

#include "engine/io/Paths.h"

namespace Vexa::ContentManagement::AssetBundles::ContentPackages {

std::vector<int> Installed() { return {kBaseGame}; }

std::string Name(int package) { return package == kBaseGame ? "BaseGame" : std::string(); }

std::string DataPath(int package) {
    const std::string name = Name(package);
    if (name.empty()) return {};
    return engine::Paths::StreamingAssetsPath() + "/AssetBundles/" + name;
}

std::string ResourcePath(int package) {
    return package == kBaseGame ? "Assets/Resource" : std::string();
}

}  // namespace Vexa::ContentManagement::AssetBundles::ContentPackages
