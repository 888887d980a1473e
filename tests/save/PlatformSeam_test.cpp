#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SaveFixture.h"
#include "engine/io/Files.h"
#include "platform/PlatformManagerBase.h"

namespace {

// A platform manager that writes down every cloud hook the save code calls.
class RecordingSeam : public PlatformManagerBase {
public:
    std::vector<std::string> calls;
    std::string uploaded;

    void InitCloudSave() override { calls.push_back("InitCloudSave"); }
    void UploadCloudSave(std::string_view fileName,
                         const std::vector<unsigned char>& data) override {
        calls.push_back("UploadCloudSave " + std::string(fileName));
        uploaded.assign(data.begin(), data.end());
    }
    void DeleteCloudSave(std::string_view fileName) override {
        calls.push_back("DeleteCloudSave " + std::string(fileName));
    }
};

TEST(PlatformSeam, theSaveCodeCallsTheCloudHooksWhereItStartsWritesDeletesAndFailsToRead) {
    SaveFixture game;
    if (PlatformManagerBase* platform = PlatformManagerBase::Instance.Get())
        engine::DestroyImmediate(&platform->gameObject());
    auto* seam = engine::GameObject::Create("Seam")->AddComponent<RecordingSeam>();
    // A save writer that starts with this platform manager there.
    engine::DestroyImmediate(&game.serialiser->gameObject());
    game.serialiser =
        engine::GameObject::Create("SaveGameSerialiser")->AddComponent<SaveGameSerialiser>();
    game.driver.Step();
    EXPECT_EQ(seam->calls, std::vector<std::string>{"InitCloudSave"});

    seam->calls.clear();
    game.Run("Gruppe A", GameSystemData::GameMode::History, 2);
    ASSERT_TRUE(game.serialiser->Save(SaveGame::SavePoint::AfterWeekOpeningEvents));
    // The save goes to the cloud once its file is on the disk.
    EXPECT_TRUE(seam->calls.empty());
    ASSERT_TRUE(game.serialiser->WaitForPendingWrites());
    const std::string saved = game.controller->LastSaveGame();
    EXPECT_EQ(seam->calls, std::vector<std::string>{"UploadCloudSave " + saved});
    const std::optional<std::string> onDisk = engine::Files::ReadText(game.Folder() + saved);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(seam->uploaded, *onDisk);

    seam->calls.clear();
    SaveGameSerialiser::DeleteSave(saved);
    EXPECT_EQ(seam->calls, std::vector<std::string>{"DeleteCloudSave " + saved});

    seam->calls.clear();
    const std::string broken = "autosave_19330206_2512171830.yaml";
    ASSERT_TRUE(engine::Files::WriteText(game.Folder() + broken, "week: [unclosed\n"));
    EXPECT_FALSE(SaveGameSerialiser::PreLoad(broken));
    EXPECT_EQ(seam->calls, std::vector<std::string>{"DeleteCloudSave " + broken});
}

}  // namespace
