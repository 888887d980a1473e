#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "OffscreenScreens.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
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

    // The credits from the main menu, their roll held still in `held`.
    void OpenCreditsHeld() {
        ASSERT_TRUE(Click(std::string(kMain) + "Buttons/CreditsButton"));
        ASSERT_TRUE(
            Until([] { return engine::SceneManager::GetSceneByName("CreditsScene").IsLoaded(); }));
        auto* credits = driver.FindComponent<CreditsController>("CreditsController");
        ASSERT_NE(credits, nullptr);
        held = credits->pd.Get();
        held->Pause();
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    engine::PlayableDirector* held = nullptr;
};

TEST_P(CreditsScreenshotTest, theCreditsAtTheirStartMiddleAndEndFitInEveryLanguage) {
    // Held still, so every language is measured at the same place of the roll.
    OpenCreditsHeld();
    ASSERT_NE(held, nullptr);
    engine::PlayableDirector& timeline = *held;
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

// Regression: the roll ran on until its closing lines had left the screen, and nothing said
// how to leave.
TEST_P(CreditsScreenshotTest, theClosingBlockStaysOnScreenAndTheWayOutIsShown) {
    OpenCreditsHeld();
    ASSERT_NE(held, nullptr);
    engine::PlayableDirector& timeline = *held;
    auto corners = [&](const std::string& path) {
        engine::Vector3 c[4];
        driver.FindComponent<engine::RectTransform>(path)->GetWorldCorners(c);
        return std::array<engine::Vector3, 4>{c[0], c[1], c[2], c[3]};
    };
    for (double at : {0.92, 0.999}) {
        timeline.SetTime(timeline.Duration() * at);
        driver.Step(2);
        const auto screen = corners("CreditsSceneCanvas");
        const auto text = corners("CreditsSceneCanvas/CreditRoll/Text");
        // The last line lies between the screen's lower edge and its middle's upper half.
        EXPECT_GT(text[0].y, screen[0].y) << at;
        EXPECT_LT(text[0].y, screen[1].y) << at;
    }
    Shoot("closing");
    EXPECT_EQ(Label("CreditsSceneCanvas/LeaveButton"),
              Localisation::ui().BaseText(LocalisationUI::Base::Leave) + " · Esc");
    ASSERT_TRUE(Click("CreditsSceneCanvas/LeaveButton"));
    EXPECT_TRUE(OnMainMenu());
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, CreditsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1560, 720, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
