/*
 * Answers questions about content packages by passing them to DLCUtil, and turns its missing
 * values into empty strings, so callers test for empty instead of unwrapping an optional.
 */
#include "contentmanagement/ContentPackages.h"

#include "platform/DLCUtil.h"

namespace Vexa::ContentManagement::AssetBundles::ContentPackages {

using Type = DLCUtil::DLCInstallationType;

std::vector<int> Listed() { return DLCUtil::DLCs(true); }

bool IsInstalled(int package) { return DLCUtil::IsDLCInstalled(package, Type::ANY); }

// Filters Listed, so the result keeps its order and is empty when nothing is installed.
std::vector<int> Installed() {
    std::vector<int> installed;
    for (int package : Listed())
        if (IsInstalled(package)) installed.push_back(package);
    return installed;
}

std::string Name(int package) { return DLCUtil::DLCName(package).value_or(std::string()); }

std::string DataPath(int package) {
    return DLCUtil::DLCStreamingAssetsPath(package, Type::ANY).value_or(std::string());
}

std::string ResourcePath(int package) {
    return DLCUtil::DLCResourcePath(package).value_or(std::string());
}

}  // namespace Vexa::ContentManagement::AssetBundles::ContentPackages
