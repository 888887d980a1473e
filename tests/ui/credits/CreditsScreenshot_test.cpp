#include <memory>
#include <string>

#include "MenuFixture.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "ui/CreditsController.h"

namespace {

struct Size {
    int width, height;
    const char* name;
};

using Language = Localisation::Language;

class CreditsScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        engine::sdl::WindowOptions options;
        options.offscreen = true;
        options.software = true;
        options.width = GetParam().width;
        options.height = GetParam().height;
        platform = engine::sdl::SdlPlatform::Create(options);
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
        for (Language language :
             {Language::English, Language::German, Language::French, Language::Spanish,
              Language::Russian, Language::Japanese, Language::SimplifiedChinese}) {
            Localisation::ChangeLanguage(language);
            driver.Step(3);
            auto* text = driver.FindComponent<engine::Text>("CreditsSceneCanvas/CreditRoll/Text");
            ASSERT_NE(text, nullptr);
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << moment << " in " << engine::Enum<Language>::Name(language);
            if (language == Language::English || language == Language::Japanese)
                Shoot(std::string(moment) + "_" + engine::Enum<Language>::Name(language));
        }
    }
    Localisation::ChangeLanguage(Language::English);
    driver.Step(2);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, CreditsScreenshotTest,
                         ::testing::Values(Size{1920, 1080, "Desktop"}, Size{1560, 720, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
