#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "audio/SubtitleControlBehaviour.h"
#include "audio/SubtitleManager.h"
#include "audio/VO_LanguageSettings.h"
#include "base/GameIO.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

using Language = keys::Language;
using VO = SubtitleControlBehaviour::PlayedVOLanguage;

namespace {

constexpr const char* kEnglishTable =
    "ID\tEnglish\tGerman\n"
    "1\tThe city was quiet.\tDie Stadt war still.\n"
    "5\tFirst five.\tErste Fünf.\n"
    "5\tSecond five.\tZweite Fünf.\n"
    "x\tNot a line.\tKeine Zeile.\n";
constexpr const char* kFrenchTable =
    "ID\tEnglish\tFrench\n"
    "1\tThe city was quiet.\tLa ville était calme.\n";
// A table that lacks its own language's column.
constexpr const char* kRussianTable =
    "ID\tEnglish\n"
    "1\tThe city was quiet.\n";

class SubtitlesTest : public ::testing::Test {
protected:
    SubtitlesTest() {
        engine::Application::SetSystemLanguageOverride(engine::SystemLanguage::English);
    }
    ~SubtitlesTest() override {
        engine::Application::SetSystemLanguageOverride(engine::SystemLanguage::Unknown);
    }

    SubtitleManager& Manager() {
        engine::GameObject* object = engine::GameObject::Create("SubtitleManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<SubtitleManager>();
        manager->SubtitleFallbackEN = kEnglishTable;
        manager->SubtitleFallbackFR = kFrenchTable;
        manager->SubtitleFallbackRU = kRussianTable;
        manager->defaultLatinFont = engine::FontRegistry::ForLanguageCode("en");
        manager->specialFonts = {{Language::Japanese, engine::FontRegistry::ForLanguageCode("ja")}};
        object->SetActive(true);
        world.driver.Step();
        return *manager;
    }
    // A text field on a subtitle track, and the background band when asked for.
    engine::Text& Field(bool withPanel = true) {
        if (withPanel) engine::GameObject::Create("Panel")->AddComponent<engine::Image>();
        engine::GameObject* object = engine::GameObject::Create("Subtitle");
        object->AddComponent<engine::Text>()->SetText("before");
        object->AddComponent<SubtitleControlBehaviour>();
        return *object->GetComponent<engine::Text>();
    }
    void Show(engine::Text& field, int id, const std::string& mark) {
        engine::SubtitleClip clip;
        clip.duration = 1;
        clip.subtitleId = id;
        clip.voiceOverLanguage = mark;
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->subtitleTracks.push_back({"Subtitles", {clip}});
        if (director) director->Stop();
        director = engine::Ref<engine::PlayableDirector>(
            engine::GameObject::Create("Director")->AddComponent<engine::PlayableDirector>());
        director->SetPlayableAsset(timeline);
        director->SetGenericBinding("Subtitles", &field.gameObject());
        director->Play();
        world.driver.Step(2);
    }
    engine::Image* Panel() {
        engine::GameObject* panel = engine::GameObject::Find("Panel");
        return panel ? panel->GetComponent<engine::Image>() : nullptr;
    }

    TestWorld world;
    engine::Ref<engine::PlayableDirector> director;
};

struct ChoiceCase {
    const char* name;
    std::optional<std::string> storedVoice;
    std::optional<std::string> storedText;
    engine::SystemLanguage device;
    VO expected;
    std::string storedAfter;
};

}  // namespace

TEST_F(SubtitlesTest, theVoiceOverFollowsTheStoredChoiceThenTheTextLanguageThenTheDevice) {
    const ChoiceCase cases[] = {
        {"text French", std::nullopt, "French", engine::SystemLanguage::German, VO::English,
         "English"},
        {"text German", std::nullopt, "German", engine::SystemLanguage::English, VO::German,
         "German"},
        {"device German", std::nullopt, std::nullopt, engine::SystemLanguage::German, VO::German,
         "German"},
        {"device French", std::nullopt, std::nullopt, engine::SystemLanguage::French, VO::English,
         "English"},
        {"stored lower case", "german", "German", engine::SystemLanguage::German, VO::English,
         "german"},
        {"stored German", "German", "French", engine::SystemLanguage::English, VO::German,
         "German"},
    };
    for (const ChoiceCase& c : cases) {
        GameIO::DeleteAll();
        if (c.storedVoice) GameIO::SetString("Option_VO_Language", *c.storedVoice);
        if (c.storedText) GameIO::SetString("Option_Language", *c.storedText);
        engine::Application::SetSystemLanguageOverride(c.device);
        EXPECT_EQ(VO_LanguageSettings::ChooseLanguage(), c.expected) << c.name;
        EXPECT_EQ(GameIO::GetString("Option_VO_Language"), c.storedAfter) << c.name;
    }
}

TEST_F(SubtitlesTest, theVoicedSceneTellsTheSubtitlesWhichRecordingPlays) {
    auto& manager = Manager();
    GameIO::SetString("Option_VO_Language", "English");
    engine::GameObject::Create("Voice")->AddComponent<VO_LanguageSettings>();
    world.driver.Step();
    EXPECT_EQ(manager.PlayerVoLanguage, VO::English);
}

TEST_F(SubtitlesTest, theFirstLineOfANumberWinsAndUnreadableNumbersAreSkipped) {
    auto& manager = Manager();
    EXPECT_EQ(manager.subtitleTexts.size(), 2u);
    EXPECT_EQ(manager.GetSubtitle(5), "First five.");
    EXPECT_EQ(manager.GetSubtitle(7), "") << "a number the table lacks shows nothing";
}

// Regression: a table without its language's column showed empty lines.
TEST_F(SubtitlesTest, aTableWithoutItsLanguagesColumnShowsEnglishWithAWarning) {
    auto& manager = Manager();
    engine::LogCapture log;
    manager.ChangeLanguage(Language::Russian);
    EXPECT_EQ(manager.GetSubtitle(1), "The city was quiet.");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no column of that name"));
    manager.ChangeLanguage(Language::French);
    EXPECT_EQ(manager.GetSubtitle(1), "La ville était calme.");
}

TEST_F(SubtitlesTest, aClipOfTheRecordingThatPlaysStaysHidden) {
    auto& manager = Manager();
    manager.PlayerVoLanguage = VO::German;
    engine::Text& field = Field();
    Show(field, 1, "German");
    EXPECT_EQ(field.GetText(), "before");
    Show(field, 1, "English");
    EXPECT_EQ(field.GetText(), "The city was quiet.");
    EXPECT_TRUE(Panel()->Enabled());
    Show(field, 0, "English");
    EXPECT_EQ(field.GetText(), "") << "line 0 clears the text";
    EXPECT_FALSE(Panel()->Enabled());
}

TEST_F(SubtitlesTest, subtitlesOffShowNothingAndHideTheBand) {
    GameIO::SetInt("Option_Subtitles", 0);
    auto& manager = Manager();
    EXPECT_FALSE(manager.ShowSubtitles);
    engine::Text& field = Field();
    Show(field, 1, "English");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(Panel()->Enabled());
}

TEST_F(SubtitlesTest, subtitlesAreOnWhenNothingIsStored) { EXPECT_TRUE(Manager().ShowSubtitles); }

// Regression: a scene without the "Panel" band could not show its lines.
TEST_F(SubtitlesTest, aSceneWithoutTheBandStillShowsItsLines) {
    auto& manager = Manager();
    manager.PlayerVoLanguage = VO::German;
    engine::Text& field = Field(false);
    Show(field, 1, "English");
    EXPECT_EQ(field.GetText(), "The city was quiet.");
}

TEST_F(SubtitlesTest, theFontFollowsTheTextLanguage) {
    auto& manager = Manager();
    manager.ChangeLanguage(Language::Japanese);
    EXPECT_EQ(manager.currentFont, manager.specialFonts[0].font);
    manager.ChangeLanguage(Language::Spanish);
    EXPECT_EQ(manager.currentFont, manager.defaultLatinFont);
}
