#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Every test process keeps the game's persistent folder to itself, under the temporary folder,
// and removes it at its end: a test must never read or write a player's real saves and settings,
// nor see what another test left behind. A test that needs a folder of its own still sets one.
class PrivateDataFolder {
public:
    PrivateDataFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "game-test-XXXXXX");
        if (error || !mkdtemp(pattern.data())) return;
        folder_ = pattern;
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    ~PrivateDataFolder() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

private:
    std::filesystem::path folder_;
};

const PrivateDataFolder privateDataFolder;

}  // namespace
