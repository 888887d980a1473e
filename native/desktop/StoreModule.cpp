/*
 * Tells the game whether a downloadable package is installed and where its data lies. Both
 * exported functions read the package's manifest afresh through ReadPackage, on the caller's
 * thread, and keep nothing between calls. ReadPackage has three outcomes: no value for a manifest
 * that is damaged or refused, a default Package for one that is not installed, and a filled one
 * otherwise.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "Internal.h"

namespace vexa_desktop {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kUnknown = -1;
constexpr int32_t kNotInstalled = 0;
constexpr int32_t kDownloading = 1;
constexpr int32_t kInstalled = 2;

struct Package {
    int32_t state = kNotInstalled;
    std::string dataPath;
};

// A package is a folder of the "DLC" folder beside the data folder, named by its content id,
// with a manifest of key=value lines: id (its own name), state (installed or downloading) and
// optionally data, the folder of its data relative to the package.
std::optional<Package> ReadPackage(const std::string& contentId) {
    const std::string data = DataFolder();
    // The id becomes a folder name, so one that could step out of the "DLC" folder counts as not
    // installed, without a report.
    if (data.empty() || contentId.empty() || contentId == "." || contentId == ".." ||
        contentId.find('/') != std::string::npos)
        return Package{};
    // For a data folder "/opt/game/Data" and the id "a" this is "/opt/game/DLC/a".
    const fs::path folder = fs::path(data).parent_path() / "DLC" / contentId;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return Package{};
    const fs::path manifest = folder / "package.manifest";
    std::string text;
    if (!ReadWhole(manifest.string(), text)) {
        Report("The package " + contentId + " has no manifest (" + manifest.string() +
               "); it counts as not installed.");
        return Package{};
    }
    std::map<std::string, std::string> fields;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        // A line without "=", an unknown key and a repeated key all count as damage. Only the
        // first "=" separates, so "data=x=y" gives the value "x=y".
        if (equals == std::string::npos || (key != "id" && key != "state" && key != "data") ||
            fields.count(key)) {
            Report("The manifest " + manifest.string() + " is damaged at line " +
                   std::to_string(number) + "; the package's state is unknown.");
            return std::nullopt;
        }
        fields[key] = line.substr(equals + 1);
    }
    // A missing id reads as an empty string here, which cannot equal contentId, as that was
    // checked not to be empty. A missing state likewise ends in the unknown-state branch.
    if (fields["id"] != contentId) {
        Report("The manifest " + manifest.string() + " names the package \"" + fields["id"] +
               "\" instead of \"" + contentId + "\"; the package's state is unknown.");
        return std::nullopt;
    }
    Package package;
    const std::string& state = fields["state"];
    if (state == "installed") {
        package.state = kInstalled;
    } else if (state == "downloading") {
        package.state = kDownloading;
    } else {
        Report("The manifest " + manifest.string() + " gives the unknown state \"" + state +
               "\"; the package's state is unknown.");
        return std::nullopt;
    }
    // A manifest may only point inside its own package: a path that leaves it could make the
    // game read any folder on the machine.
    const fs::path relative = fields.count("data") ? fs::path(fields["data"]) : fs::path(".");
    const fs::path root = fs::weakly_canonical(folder, error);
    const fs::path target = fs::weakly_canonical(folder / relative, error);
    // Compares whole path components: "/g/DLC/ab" starts with the text "/g/DLC/a" but is not
    // inside it. The target is inside only if every component of root was matched, that is, if
    // rootEnd reached the end.
    const auto [rootEnd, targetAt] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    // An absolute path would replace the package folder when joined to it, so it is refused even
    // where it points inside.
    if (relative.is_absolute() || error || rootEnd != root.end()) {
        Report("The manifest " + manifest.string() + " points its data outside the package (\"" +
               relative.string() + "\"); refused.");
        return std::nullopt;
    }
    package.dataPath = target.string();
    return package;
}

}  // namespace
}  // namespace vexa_desktop

using namespace vexa_desktop;

extern "C" int32_t StoreManager_getDlcInstallState(const char* contentId) {
    const std::optional<Package> package = ReadPackage(contentId ? contentId : "");
    return package ? package->state : kUnknown;
}

extern "C" char* StoreManager_getDlcDataPath(const char* contentId) {
    const std::optional<Package> package = ReadPackage(contentId ? contentId : "");
    // A downloading package has a path too, but it is withheld until the state is installed.
    if (!package || package->state != kInstalled) return nullptr;
    return CopyOut(package->dataPath);
}
