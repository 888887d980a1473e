#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "WeekEndFixture.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "support/ChoicesReady.h"
#include "support/DrawnTextSize.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Language = Localisation::Language;

// The smallest text a player should have to read, in screen pixels.
constexpr float kLegible = 16;
constexpr const char* kScene = "HE_ReichstagFire";

// The evening of the Reichstag fire drawn offscreen in every language, at its first choices and
// at its last page with the end button.
class HistoricSceneScreenshotTest : public WeekEndFixture,
                                    public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        WeekEndFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }

    InkController* ReadyRunner() {
        InkController* runner = nullptr;
        const bool ready = driver.RunUntil(
            [&] {
                runner = WeekEndScreensPlayer::Runner(kScene);
                return runner && ChoicesReady(*runner);
            },
            3000);
        return ready ? runner : nullptr;
    }

    // Everything the player reads is legible, fits, is in the language, and stays on the screen.
    void Check(Language language) {
        const std::string name = engine::Enum<Language>::Name(language);
        engine::GameObject* root = driver.Find(kScene);
        ASSERT_NE(root, nullptr);
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>())
            EXPECT_EQ(DrawnTextProblem(*text, kLegible), "") << name;
        for (const std::string& problem : ShownTexts().Problems(*root, language))
            ADD_FAILURE() << name << ": " << problem;
        for (const char* part : {"Heading", "Story/Shade"}) {
            auto* rect =
                driver.FindComponent<engine::RectTransform>(std::string(kScene) + "/" + part);
            ASSERT_NE(rect, nullptr) << part;
            const engine::Rect shown = engine::RectTransformUtility::ScreenRect(*rect, nullptr);
            EXPECT_GE(shown.xMin(), 0.f) << name << " " << part;
            EXPECT_GE(shown.yMin(), 0.f) << name << " " << part;
            EXPECT_LE(shown.xMax(), static_cast<float>(GetParam().width)) << name << " " << part;
            EXPECT_LE(shown.yMax(), static_cast<float>(GetParam().height)) << name << " " << part;
        }
    }

    void Save(const std::string& page, Language language) {
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("historic_" + page + "_" +
                                      engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(HistoricSceneScreenshotTest, theFiresEveningFitsAndReadsInEveryLanguage) {
    StartRun();
    for (Language language : kEveryLanguage) {
        SCOPED_TRACE(engine::Enum<Language>::Name(language));
        ASSERT_TRUE(SwitchLanguage(driver, language));
        run->week = 4;
        run->historicalEventHappening = true;
        run->NewWeekPreparation();
        // The scene of the language before stays until the new one is loaded at the frame's end.
        driver.Step(2);
        ASSERT_TRUE(Reach(kScene));
        InkController* runner = ReadyRunner();
        ASSERT_NE(runner, nullptr);
        ASSERT_EQ(runner->choiceButtons.size(), 2u);
        // A key press shows the keyboard's mark on the first choice.
        driver.PressKey(engine::KeyCode::Tab);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(Check(language));
        Save("choices", language);

        // Warning Emil, the shortest way to the last page.
        runner->choiceButtons[1]->OnSubmit();
        driver.Step();
        runner = ReadyRunner();
        ASSERT_NE(runner, nullptr);
        ASSERT_EQ(runner->choiceButtons.size(), 1u);
        driver.AdvanceSeconds(0.7);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(Check(language));
        Save("end", language);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HistoricSceneScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Laptop"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
