#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds a bundle archive from named texts: the content packer uses it on folders, tests on
// string literals. Entry paths keep their folders; the loader derives the asset names.
class BundleWriter {
public:
    void Add(std::string entryPath, std::string bytes);
    // Adds every regular file below the folder (hidden ones skipped), by relative path.
    bool AddFolder(const std::string& folder);
    // Null with an error line when two entries would share an asset name.
    std::optional<std::string> Finish() const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine
