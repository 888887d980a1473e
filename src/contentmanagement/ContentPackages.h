#pragma once

#include <string>
#include <vector>

namespace Vexa::ContentManagement::AssetBundles {

// The content packages this build knows: only the base game, package 0, shipped in the
// streaming assets. Stands in for the platform's package utilities until the loader asks them.
namespace ContentPackages {

constexpr int kBaseGame = 0;

std::vector<int> Installed();
// "BaseGame"; empty for a package this build does not have.
std::string Name(int package);
// The folder its bundles lie in: the streaming assets + "/AssetBundles/" + its name.
std::string DataPath(int package);
// "Assets/Resource": where the package's resources sit inside its resource bundle.
std::string ResourcePath(int package);

}  // namespace ContentPackages

}  // namespace Vexa::ContentManagement::AssetBundles
