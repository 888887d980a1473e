#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/FileSizeLimit.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"

namespace {
namespace fs = std::filesystem;
using engine::Files;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    std::string In(const std::string& name) const { return paths.Root() + "/" + name; }
    engine::TemporaryPaths paths;
};

using engine::FileSizeLimit;

TEST_F(FilesTest, TextRoundTripsWithoutByteOrderMarkAndSkipsOneOnInput) {
    const std::string path = In("deep/folder/a.txt");
    ASSERT_TRUE(Files::WriteText(path, "Grüße\n"));
    auto bytes = Files::ReadBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "Grüße\n");
    ASSERT_TRUE(Files::WriteText(path, "\xEF\xBB\xBFhello"));
    EXPECT_EQ(Files::ReadText(path), "hello");
    ASSERT_TRUE(Files::AppendText(path, " world"));
    EXPECT_EQ(Files::ReadText(path), "hello world");
    EXPECT_FALSE(Files::ReadText(In("missing.txt")));
}

TEST_F(FilesTest, FoldersListBySuffixFlatAndRecursive) {
    Files::WriteText(In("saves/b.yaml"), "");
    Files::WriteText(In("saves/a.yaml"), "");
    Files::WriteText(In("saves/notes.txt"), "");
    Files::WriteText(In("saves/Slot_1/c.yaml"), "");
    EXPECT_TRUE(Files::DirectoryExists(In("saves/Slot_1")));
    EXPECT_FALSE(Files::DirectoryExists(In("saves/a.yaml")));
    EXPECT_EQ(Files::ListFiles(In("saves"), ".yaml"),
              (std::vector<std::string>{In("saves/a.yaml"), In("saves/b.yaml")}));
    EXPECT_EQ(Files::ListFiles(In("saves"), ".yaml", true).size(), 3u);
    EXPECT_EQ(Files::ListFiles(In("saves")).size(), 3u);
    EXPECT_TRUE(Files::ListFiles(In("nowhere")).empty());
    EXPECT_TRUE(Files::Delete(In("saves/a.yaml")));
    EXPECT_TRUE(Files::Delete(In("saves/a.yaml"))) << "already gone counts";
    EXPECT_FALSE(Files::Exists(In("saves/a.yaml")));
    EXPECT_TRUE(Files::CreateDirectory(In("x/y/z")));
}

TEST_F(FilesTest, LastWriteTimeFollowsWrites) {
    const std::string path = In("t.txt");
    EXPECT_FALSE(Files::LastWriteTime(path));
    auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
    Files::WriteText(path, "x");
    auto written = Files::LastWriteTime(path);
    ASSERT_TRUE(written);
    EXPECT_GT(*written, before);
    EXPECT_LT(*written, std::chrono::system_clock::now() + std::chrono::seconds(2));
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileWhole) {
    const std::string path = In("SaveGames/autosave.yaml");
    ASSERT_TRUE(Files::WriteAtomic(path, "first"));
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    EXPECT_EQ(Files::ReadText(path), "second");
    EXPECT_EQ(Files::ListFiles(In("SaveGames")).size(), 1u) << "no temporary file left behind";
}

TEST_F(FilesTest, AtomicWriteThatFailsMidwayLeavesTheOldFileIntact) {
    const std::string path = In("save.yaml");
    ASSERT_TRUE(Files::WriteAtomic(path, "old content"));
    engine::LogCapture log;
    engine::IoResult result;
    {
        FileSizeLimit limit(4096);
        result = Files::WriteAtomic(path, std::string(64 * 1024, 'n'));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("save.yaml"), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.yaml"));
    EXPECT_EQ(Files::ReadText(path), "old content");
    EXPECT_EQ(Files::ListFiles(paths.Root()).size(), 1u) << "the partial temporary file is removed";
}

TEST_F(FilesTest, AtomicWriteOntoAFolderFailsAndCleansUp) {
    ASSERT_TRUE(Files::CreateDirectory(In("taken/inside")));
    auto result = Files::WriteAtomic(In("taken"), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Files::DirectoryExists(In("taken/inside")));
    EXPECT_TRUE(Files::ListFiles(paths.Root(), {}, false).empty());
}

TEST(Paths, EnvironmentAndTemporaryFoldersDecideWhereFilesGo) {
    setenv("GAME_PERSISTENT_DATA_PATH", "/somewhere/persist/", 1);
    setenv("GAME_DATA_PATH", "/somewhere/data", 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/somewhere/persist");
    EXPECT_EQ(engine::Paths::StreamingAssetsPath(), "/somewhere/data/StreamingAssets");
    EXPECT_EQ(engine::Paths::ResourcesPath(), "/somewhere/data/Resources");
    unsetenv("GAME_PERSISTENT_DATA_PATH");
    unsetenv("GAME_DATA_PATH");
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/xdg/resistance");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/home/player/.local/share/resistance");
    std::string root;
    {
        engine::TemporaryPaths temp;
        root = temp.Root();
        EXPECT_EQ(engine::Paths::PersistentDataPath(), root + "/persistent");
        EXPECT_TRUE(Files::DirectoryExists(engine::Paths::StreamingAssetsPath()));
        engine::TemporaryPaths inner;
        EXPECT_NE(inner.Root(), root);
    }
    EXPECT_FALSE(Files::DirectoryExists(root));
    EXPECT_EQ(engine::Paths::PersistentDataPath(), "/home/player/.local/share/resistance");
}

}  // namespace
