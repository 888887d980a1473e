#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "narrative/LocalisedScript.h"
#include "narrative/MemberEventStory.h"
#include "narrative/NarrativeVariables.h"
#include "support/ChoicesReady.h"
#include "ui/MissionCard.h"
#include "ui/NarrativeView.h"

namespace {

using Language = Localisation::Language;

class NarrativeScreenshotTest : public MenuFixture,
                                public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        driver.Step(2);
        // A narrative scene replaces the menu; here it is only put aside.
        if (engine::GameObject* menu = driver.Find("MenuScreenCanvas")) menu->SetActive(false);
    }

    // The first member event of chapter 1, read up to its choices, or to its end button.
    InkController* Play(const std::string& name, bool toTheEnd) {
        InkController* runner = NarrativeView::Build(nullptr, name);
        runner->storyTemplateName = std::string(NarrativeView::kMemberEventTemplate);
        runner->PrepareInk();
        const std::string script = "MemberEvents/ch1_collect_donations";
        auto story = std::shared_ptr<engine::ink::Story>(LocalisedScript::BuildStory(
            script, engine::Resources::Load<engine::TextAsset>(script),
            Localisation::Abbreviation(Localisation::CurrentLanguage())));
        NarrativeVariables::SetString(*story, "memberOnes_sur_name", "Grete");
        NarrativeVariables::SetString(*story, "memberOnes_full_name", "Grete Voss");
        NarrativeVariables::SetString(*story, "memberOnes_gender", "female");
        NarrativeVariables::SetString(*story, "date", "2 March 1933");
        runner->story = story;
        runner->StartStory();
        WaitForButtons(*runner);
        if (toTheEnd) {
            runner->choiceButtons[1]->OnSubmit();
            EXPECT_EQ(runner->choiceButtons.size(), 1u) << engine::Time::time();
            WaitForButtons(*runner);
        }
        driver.AdvanceSeconds(0.7);
        return runner;
    }

    void WaitForButtons(InkController& runner) {
        ASSERT_TRUE(driver.RunUntil([&] { return ChoicesReady(runner); }, 4000));
    }

    void Shoot(const std::string& screen) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("narrative_" + screen + "_" + GetParam().name + ".png"));
    }

    // Every text of the view must find room in its box, and stay inside the screen sideways.
    void ExpectTextsFit(engine::GameObject& root, Language language) {
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
            auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || text->GetText().empty()) continue;
            const engine::Rect box = rect->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << text->gameObject().Name() << " in " << engine::Enum<Language>::Name(language);
            EXPECT_GT(box.width, 0) << text->gameObject().Name();
        }
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(NarrativeScreenshotTest, theMemberEventViewAndTheUnlockCardInEveryLanguage) {
    Play("NarrativeChoices", false);
    Shoot("choices");
    ExpectTextsFit(*driver.Find("NarrativeChoices"), Language::English);
    engine::Destroy(driver.Find("NarrativeChoices"));
    driver.Step();

    for (Language language : kEveryLanguage) {
        Localisation::ChangeLanguage(language);
        driver.Step(2);
        const std::string name = "NarrativeEnd" + engine::Enum<Language>::Name(language);
        InkController* runner = Play(name, true);
        engine::GameObject* root = driver.Find(name);
        ASSERT_NE(root, nullptr);
        MissionCard* card = MissionCard::Build(*root);
        driver.Step();
        card->Initialise(keys::ActionKey::CONVINCE_FRIENDS);
        card->Show();
        driver.AdvanceSeconds(0.4);
        EXPECT_TRUE(card->Visible()) << engine::Enum<Language>::Name(language);
        // The card shows the action's own texts, not the bracketed stand-ins for missing ones.
        for (engine::Text* field : {card->missionName.Get(), card->missionDescription.Get()}) {
            ASSERT_NE(field, nullptr);
            EXPECT_FALSE(field->GetText().empty()) << engine::Enum<Language>::Name(language);
            EXPECT_EQ(field->GetText().find('('), std::string::npos)
                << field->GetText() << " in " << engine::Enum<Language>::Name(language);
        }
        EXPECT_NE(runner->choiceButtons[0]->gameObject().Name(), "Choice[(Base_EndOfScene)]");
        Shoot("end_" + engine::Enum<Language>::Name(language));
        ExpectTextsFit(*root, language);
        engine::Destroy(root);
        driver.Step();
    }
    Localisation::ChangeLanguage(Language::English);
}

INSTANTIATE_TEST_SUITE_P(Screens, NarrativeScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "desktop"},
                                           ScreenSize{720, 1280, "phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
