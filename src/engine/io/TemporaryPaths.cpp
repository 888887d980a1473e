#include "engine/io/TemporaryPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace engine {

TemporaryPaths::TemporaryPaths()
    : previousPersistent_(Paths::PersistentOverride()), previousData_(Paths::DataOverride()) {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "game-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        root_ = made;
    } else {
        Log::Error("TemporaryPaths: cannot create a folder in " + base.string());
        root_ = (base / "game-test").string();
    }
    std::filesystem::create_directories(root_ + "/persistent", ec);
    std::filesystem::create_directories(root_ + "/data/StreamingAssets", ec);
    std::filesystem::create_directories(root_ + "/data/Resources", ec);
    Paths::SetOverrides(root_ + "/persistent", root_ + "/data");
    PlayerPrefs::ResetForTests();
    Resources::UnloadUnusedAssets();
}

TemporaryPaths::~TemporaryPaths() {
    Paths::SetOverrides(previousPersistent_, previousData_);
    PlayerPrefs::ResetForTests();
    Resources::UnloadUnusedAssets();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

}  // namespace engine
