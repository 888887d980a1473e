#pragma once

#include <string>
#include <vector>

namespace Vexa::ContentManagement::AssetBundles {

// The content packages as the platform's package utilities report them: the base game,
// package 0, and whatever else the build lists and finds installed, shipped or fetched.
namespace ContentPackages {

constexpr int kBaseGame = 0;

// The build's full package list, in its order, without those not installed.
std::vector<int> Installed();
// Every package the build lists, installed or not.
std::vector<int> Listed();
bool IsInstalled(int package);
// "BaseGame" for the base game; empty for a package this build does not have.
std::string Name(int package);
// The folder its bundles lie in (the base game's: the streaming assets + "/AssetBundles/" +
// its name); empty when the package is neither shipped nor fetched.
std::string DataPath(int package);
// Where the package's resources sit inside its resource bundle ("Assets/Resource").
std::string ResourcePath(int package);

}  // namespace ContentPackages

}  // namespace Vexa::ContentManagement::AssetBundles
