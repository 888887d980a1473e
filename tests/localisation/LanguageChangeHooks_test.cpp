#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SubtitleManager.h"
#include "base/GlobalEvent.h"
#include "base/Settings.h"
#include "localisation/Localisation.h"
#include "platform/PlatformManagerBase.h"
#include "support/TestWorld.h"

namespace {

using Language = Localisation::Language;

// Both record what the language change hands them, and when: the order against the two
// language events matters to listeners that read the subtitles or the stored language.
std::vector<std::string>* journal = nullptr;

class RecordingSubtitles : public SubtitleManager {
public:
    void ChangeLanguage(Language language) override {
        journal->push_back("subtitles:" + engine::Enum<Language>::Name(language));
    }
};

class RecordingPlatform : public PlatformManagerBase {
public:
    std::vector<Settings> uploads;
    void UploadCloudSettings(const Settings& settings) override {
        uploads.push_back(settings);
        journal->push_back("upload");
    }
};

class LanguageChangeHooksTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    std::vector<std::string> order;

    void SetUp() override {
        journal = &order;
        world.PutLanguageTable("en", "UI_en", "ID\tEnglish\nMenu_Start\tStart\n");
        world.PutLanguageTable("de", "UI_de",
                               "ID\tGerman\tEnglish\nMenu_Start\tSpiel beginnen\tStart\n");
        GlobalEvent::Change_UpdateLanguage.Subscribe([this] { order.push_back("update"); });
        world.AddLoader();
        engine::GameObject::Create("Localisation")->AddComponent<Localisation>();
    }
    void TearDown() override { journal = nullptr; }

    void ChangeTo(Language language) {
        Localisation::ChangeLanguage(language);
        world.driver.Step(3);
    }
};

TEST_F(LanguageChangeHooksTest, WithoutSubtitlesOrPlatformTheChangeWarnsAndStillCompletes) {
    ChangeTo(Language::German);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Subtitle\tNO INSTANCE!\n"));
    EXPECT_EQ(order, (std::vector<std::string>{"update"}));
    EXPECT_EQ(GameIO::GetString("Option_Language"), "German");
}

TEST_F(LanguageChangeHooksTest, SubtitlesFollowAfterTheEventsAndTheCloudGetsTheStoredLanguage) {
    engine::GameObject::Create("Subtitles")->AddComponent<RecordingSubtitles>();
    auto* platform = engine::GameObject::Create("Platform")->AddComponent<RecordingPlatform>();
    GameIO::SetInt("Option_Subtitles", 1);
    GameIO::SetInt("Volume_SFX_Code", 40);

    ChangeTo(Language::German);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "subtitles:German", "upload"}));
    EXPECT_FALSE(log.Contains("Subtitle\tNO INSTANCE!"));
    ASSERT_EQ(platform->uploads.size(), 1u);
    EXPECT_EQ(platform->uploads[0].language, "German");
    EXPECT_TRUE(platform->uploads[0].Show_Subtitles);
    EXPECT_EQ(platform->uploads[0].Volume_SFX_User, 40);

    ChangeTo(Language::English);
    ASSERT_EQ(platform->uploads.size(), 2u);
    EXPECT_EQ(platform->uploads[1].language, "English");
    EXPECT_EQ(order.back(), "upload");
}

TEST_F(LanguageChangeHooksTest, ADestroyedSubtitleKeeperIsNotCalled) {
    engine::GameObject* subtitles = engine::GameObject::Create("Subtitles");
    subtitles->AddComponent<RecordingSubtitles>();
    engine::DestroyImmediate(subtitles);
    ChangeTo(Language::German);
    EXPECT_EQ(order, (std::vector<std::string>{"update"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Subtitle\tNO INSTANCE!\n"));
}

}  // namespace
