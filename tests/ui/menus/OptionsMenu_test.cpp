#include "MenuFixture.h"
#include "audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "interface/Tooltip.h"
#include "localisation/LegalNotice.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "ui/VOVER_OptionsMenue.h"

namespace {

using Channel = SoundManager::AudioMixerChannel;

class OptionsMenuTest : public MenuFixture {
protected:
    engine::Toggle* ToggleAt(const std::string& name) {
        return driver.FindComponent<engine::Toggle>(kOptions + name);
    }
    engine::Slider* SliderAt(const std::string& name) {
        return driver.FindComponent<engine::Slider>(kOptions + name);
    }
};

TEST_F(OptionsMenuTest, changedOptionsAreStoredAndShownAgainAfterTheGameRestarts) {
    OpenOptions();
    ASSERT_NE(ToggleAt("ShowSubtitles"), nullptr);
    EXPECT_TRUE(ToggleAt("ShowSubtitles")->IsOn()) << "subtitles are on until turned off";
    EXPECT_TRUE(ToggleAt("EnglishVoiceOver")->IsOn());
    EXPECT_FALSE(ToggleAt("EnglishVoiceOver")->Interactable());
    ASSERT_TRUE(Click(std::string(kOptions) + "ShowSubtitles"));
    ASSERT_TRUE(Click(std::string(kOptions) + "GermanVoiceOver"));
    ASSERT_TRUE(Click(std::string(kOptions) + "TutorialsOn"));
    SliderAt("TooltipDelay")->SetValue(2);
    SliderAt("Volume_Music")->SetValue(0.4f);
    EXPECT_EQ(GameIO::GetInt("Option_Subtitles", -1), 0);
    EXPECT_EQ(GameIO::GetString("Option_VO_Language"), "German");
    EXPECT_EQ(GameIO::GetInt("Option_Tutorial", 1), 0);
    EXPECT_FLOAT_EQ(GameIO::GetFloat("Option_TooltipDelay"), 1.0f);
    EXPECT_TRUE(ToggleAt("EnglishVoiceOver")->Interactable());
    EXPECT_FALSE(ToggleAt("GermanVoiceOver")->Interactable());

    ASSERT_TRUE(Click(std::string(kOptions) + "CloseButton"));
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("OptionsMenue").IsValid(); }));
    EXPECT_TRUE(MenuScreenController::instance->optionsButton->Interactable());

    Restart();
    OpenOptions();
    EXPECT_FALSE(ToggleAt("ShowSubtitles")->IsOn());
    EXPECT_TRUE(ToggleAt("GermanVoiceOver")->IsOn());
    EXPECT_FALSE(ToggleAt("EnglishVoiceOver")->IsOn());
    EXPECT_FALSE(ToggleAt("TutorialsOn")->IsOn());
    EXPECT_FLOAT_EQ(SliderAt("TooltipDelay")->Value(), 2);
    EXPECT_NEAR(SliderAt("Volume_Music")->Value(), 0.4f, 0.01f);
    EXPECT_NEAR(SoundManager::GetVolumeUser(Channel::Music), 0.4f, 0.01f);
}

TEST_F(OptionsMenuTest, theVoiceLanguageIsEnglishOrGermanWhateverIsStored) {
    using Language = Localisation::Language;
    const std::pair<const char*, Language> cases[] = {
        {"German", Language::German},  {"English", Language::English},
        {"French", Language::English}, {"Japanese", Language::English},
        {"1", Language::German},       {"2", Language::English},
        {"NONE", Language::English},   {"MaxLengthLanguage", Language::English},
    };
    for (const auto& [stored, expected] : cases) {
        GameIO::SetString("Option_VO_Language", stored);
        EXPECT_EQ(VOVER_OptionsMenue::GetVOLanguage(), expected) << stored;
    }
}

TEST_F(OptionsMenuTest, theVersionLineNamesTheRevisionItWasBuiltFrom) {
    OpenOptions();
    auto* menu = engine::FindObjectOfType<VOVER_OptionsMenue>();
    engine::Text* version = menu ? menu->versionText.Get() : nullptr;
    ASSERT_NE(version, nullptr);
    const std::string shown = version->GetText();
    EXPECT_EQ(shown.rfind(engine::Application::Version() + " (", 0), 0u) << shown;
    EXPECT_EQ(shown.find("(local)"), std::string::npos) << shown;
}

TEST_F(OptionsMenuTest, aToggleClickedTwiceStoresWhatItShows) {
    OpenOptions();
    for (bool expected : {false, true, false}) {
        ASSERT_TRUE(Click(std::string(kOptions) + "ShowSubtitles"));
        EXPECT_EQ(ToggleAt("ShowSubtitles")->IsOn(), expected);
        EXPECT_EQ(GameIO::GetInt("Option_Subtitles") != 0, expected);
    }
}

TEST_F(OptionsMenuTest, tooltipDelayMapsBetweenSliderAndSeconds) {
    OpenOptions();
    VOVER_OptionsMenue& menu = *VOVER_OptionsMenue::internalInstance.Get();
    const std::pair<float, float> toSeconds[] = {{0, 0}, {1, 0.5f}, {2, 1}, {3, 2}};
    for (auto [slider, seconds] : toSeconds) {
        menu.SetTooltipDelay(slider);
        EXPECT_FLOAT_EQ(Tooltip::delayToShow, seconds) << slider;
    }
    const std::pair<float, float> toSlider[] = {{1.0f, 2}, {0.5f, 1}, {0.3f, 1}, {0.2f, 0}};
    for (auto [seconds, slider] : toSlider) {
        Tooltip::delayToShow = seconds;
        EXPECT_FLOAT_EQ(menu.TooltipDelayToSlider(), slider) << seconds;
    }
    // The delay is one value for the whole program, so the next test starts from the default.
    Tooltip::delayToShow = 0.5f;
}

TEST_F(OptionsMenuTest, theLanguageArrowChangesEveryTextOfTheOptionsAndTheMainMenu) {
    OpenOptions();
    std::vector<std::pair<engine::Text*, std::string>> before;
    for (const char* root : {"OptionsMenueCanvas", "MenuScreenCanvas/Buttons"})
        for (engine::Text* text : driver.Find(root)->GetComponentsInChildren<engine::Text>(true))
            if (!text->GetText().empty() && text->GetText().find('%') == std::string::npos &&
                text->gameObject().Parent()->Name() != "Version" &&
                text->gameObject().Parent()->Name() != "ResolutionButton" &&
                text->gameObject().Parent()->Name().rfind("LanguageLeft", 0) != 0 &&
                text->gameObject().Parent()->Name().rfind("LanguageRight", 0) != 0)
                before.emplace_back(text, text->GetText());
    ASSERT_GT(before.size(), 15u);
    // Some words are the same in English and German; in Japanese none is.
    using Language = Localisation::Language;
    for (Language next : {Language::German, Language::French, Language::Spanish,
                          Language::SimplifiedChinese, Language::Russian, Language::Japanese}) {
        ASSERT_TRUE(Click(std::string(kOptions) + "LanguageRow/LanguageRightButton"));
        EXPECT_EQ(Localisation::CurrentLanguage(), next);
        driver.AdvanceSeconds(0.3);
    }
    driver.Step(2);
    EXPECT_EQ(GameIO::GetString("Option_Language"), "Japanese");
    for (auto& [text, old] : before)
        EXPECT_NE(text->GetText(), old) << text->gameObject().Parent()->Name();
}

TEST_F(OptionsMenuTest, theLegalButtonShowsTheNoticeAndTheBackKeyClosesThePanelBeforeTheMenu) {
    OpenOptions();
    VOVER_OptionsMenue& menu = *VOVER_OptionsMenue::internalInstance.Get();
    EXPECT_EQ(Label(std::string(kOptions) + "LegalButton"),
              VexaLocalisation::TextOf(LocalisationVexa::T_Legal_Notice));
    EXPECT_EQ(Label(std::string(kOptions) + "LegalButton"), "Legal notice");
    ASSERT_TRUE(Click(std::string(kOptions) + "LegalButton"));
    EXPECT_TRUE(menu.legalPanel->ActiveSelf());
    EXPECT_FALSE(menu.optionsPanel->ActiveSelf());
    const std::string legal = "OptionsMenueCanvas/OptionsMenue/LegalPanel/";
    EXPECT_EQ(Label(legal + "Title"), "Legal notice");
    EXPECT_EQ(Label(legal + "Body"), LegalNotice::Text(Localisation::Language::English));
    EXPECT_NE(Label(legal + "Body").find("Studio Kellerfenster"), std::string::npos);

    driver.PressKey(engine::KeyCode::Escape);
    driver.Step(3);
    EXPECT_TRUE(VOVER_OptionsMenue::IsActive);
    EXPECT_FALSE(menu.legalPanel->ActiveSelf());
    EXPECT_TRUE(menu.optionsPanel->ActiveSelf());
    driver.PressKey(engine::KeyCode::Escape);
    driver.Step(3);
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("OptionsMenue").IsValid(); }));
}

TEST_F(OptionsMenuTest, theLegalPanelFollowsTheLanguage) {
    OpenOptions();
    ASSERT_TRUE(Click(std::string(kOptions) + "LegalButton"));
    const std::string legal = "OptionsMenueCanvas/OptionsMenue/LegalPanel/";
    const std::string englishBody = Label(legal + "Body");
    Localisation::ChangeLanguage(Localisation::Language::German);
    driver.Step(3);
    EXPECT_EQ(Label(legal + "Title"), "Rechtliche Hinweise");
    EXPECT_EQ(Label(legal + "Body"), LegalNotice::Text(Localisation::Language::German));
    EXPECT_NE(Label(legal + "Body"), englishBody);
    EXPECT_EQ(Label(legal + "BackButton"), Localisation::ui().BaseText(LocalisationUI::Base::Back));
}

TEST_F(OptionsMenuTest, thePrivacyButtonOpensTheShippedPolicyAndLeavesTheMenuAsItWas) {
    OpenOptions();
    engine::headless::HeadlessPlatform& platform = driver.Platform();
    EXPECT_EQ(Label(std::string(kOptions) + "PrivacyButton"), "Privacy policy");
    ASSERT_TRUE(Click(std::string(kOptions) + "PrivacyButton"));
    const std::string page = engine::Paths::StreamingAssetsPath() + "/Legal/privacy.html";
    ASSERT_EQ(platform.OpenedUrls().size(), 1u);
    EXPECT_TRUE(platform.OpenedUrls()[0].starts_with("file://"));
    EXPECT_TRUE(platform.OpenedUrls()[0].ends_with("/StreamingAssets/Legal/privacy.html"))
        << platform.OpenedUrls()[0];
    EXPECT_TRUE(engine::Files::Exists(page)) << page;
    EXPECT_TRUE(VOVER_OptionsMenue::IsActive);
    EXPECT_TRUE(VOVER_OptionsMenue::internalInstance->optionsPanel->ActiveSelf());
}

TEST_F(OptionsMenuTest, theLegalPanelOpensTheShippedNoticeAsAPage) {
    OpenOptions();
    ASSERT_TRUE(Click(std::string(kOptions) + "LegalButton"));
    const std::string legal = "OptionsMenueCanvas/OptionsMenue/LegalPanel/";
    EXPECT_EQ(Label(legal + "LegalPageButton"),
              VexaLocalisation::TextOf(LocalisationVexa::T_Legal_Notice));
    EXPECT_EQ(Label(legal + "Body").find("@"), std::string::npos) << "no placeholder address";
    ASSERT_TRUE(Click(legal + "LegalPageButton"));
    const std::vector<std::string>& opened = driver.Platform().OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].ends_with("/StreamingAssets/Legal/legal-notice.html")) << opened[0];
    EXPECT_TRUE(
        engine::Files::Exists(engine::Paths::StreamingAssetsPath() + "/Legal/legal-notice.html"));
    EXPECT_TRUE(VOVER_OptionsMenue::internalInstance->legalPanel->ActiveSelf())
        << "the panel stays open";
}

}  // namespace
