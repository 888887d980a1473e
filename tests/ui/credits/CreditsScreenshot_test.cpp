#include <algorithm>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "ui/CreditsController.h"

namespace {

using Language = Localisation::Language;

class CreditsScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        driver.Step(2);
    }
    void TearDown() override { CreditsController::enteredViaMenue = false; }

    // The picture goes next to the test binary, where a person can look at it after a run.
    void Shoot(const std::string& moment) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("credits_" + moment + "_" + GetParam().name + ".png"));
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(CreditsScreenshotTest, theCreditsAtTheirStartMiddleAndEndFitInEveryLanguage) {
    ASSERT_TRUE(Click(std::string(kMain) + "Buttons/CreditsButton"));
    ASSERT_TRUE(
        Until([] { return engine::SceneManager::GetSceneByName("CreditsScene").IsLoaded(); }));
    auto* credits = driver.FindComponent<CreditsController>("CreditsController");
    ASSERT_NE(credits, nullptr);
    engine::PlayableDirector& timeline = *credits->pd;
    // Held still, so every language is measured at the same place of the roll.
    timeline.Pause();
    for (const auto& [moment, at] :
         {std::pair{"start", 0.2}, std::pair{"middle", 0.5}, std::pair{"end", 0.9}}) {
        timeline.SetTime(timeline.Duration() * at);
        for (Language language : kEveryLanguage) {
            Localisation::ChangeLanguage(language);
            driver.Step(3);
            auto* text = driver.FindComponent<engine::Text>("CreditsSceneCanvas/CreditRoll/Text");
            ASSERT_NE(text, nullptr);
            // The roll grows to the height of its text, so only the width can be outgrown: by a
            // laid-out line that no wrap could shorten, or by a roll wider than the screen.
            auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            const engine::TextInfo& info = text->GetTextInfo();
            ASSERT_GT(info.lineCount, 0);
            float widest = 0;
            for (const engine::LineInfo& line : info.lineInfo)
                widest = std::max(widest, line.width);
            EXPECT_LE(widest, rect->GetRect().width + 1)
                << moment << " in " << engine::Enum<Language>::Name(language);
            auto* roll =
                driver.FindComponent<engine::RectTransform>("CreditsSceneCanvas/CreditRoll");
            ASSERT_NE(roll, nullptr);
            EXPECT_LE(roll->GetRect().width, roll->ParentRect().width)
                << moment << " in " << engine::Enum<Language>::Name(language);
            if (language == Language::English || language == Language::Japanese)
                Shoot(std::string(moment) + "_" + engine::Enum<Language>::Name(language));
        }
    }
    Localisation::ChangeLanguage(Language::English);
    driver.Step(2);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, CreditsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1560, 720, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
