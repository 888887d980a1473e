/*
 * Opens the week's summary in each language of kEveryLanguage at two screen sizes, checks that its
 * texts can be read and that the card lies within the screen, and saves a picture of each. The
 * size is the test parameter and shapes the offscreen platform in SetUp, while the languages
 * change inside one test on the same run. Each round switches the language, sets the week's
 * changes, opens the summary and draws last, when the texts are in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "SummaryFixture.h"
#include "base/GlobalEvent.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "localisation/Localisation.h"
#include "support/DrawnTextSize.h"

namespace {

using Language = Localisation::Language;

// The smallest text a player should have to read, in screen pixels.
constexpr float kLegible = 16;

// The summary on the real content, drawn offscreen in every language.
class WeekEndResultsScreenshotTest : public SummaryFixture,
                                     public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        SummaryFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    // Subscribes before asking for the change, so the event cannot be missed, and unsubscribes
    // before returning because the callback writes to a local. For the language already in use it
    // returns at once, without waiting for an event.
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

}  // namespace

TEST_P(WeekEndResultsScreenshotTest, theSummaryFitsAndReadsInEveryLanguage) {
    DataController& run = StartThirdWeek();
    const ShownTexts shown;
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchTo(language)) << name;
        // Set again in each round, because opening the summary takes the counters back to 0.
        SetWeek(run);
        ASSERT_TRUE(OpenSummary()) << name;
        engine::GameObject* canvas = driver.Find(WeekEndResults::kCanvas);
        ASSERT_NE(canvas, nullptr);
        const std::vector<engine::Text*> texts = canvas->GetComponentsInChildren<engine::Text>();
        ASSERT_GE(texts.size(), 18u) << "title, date, two headings, eleven figures and the button";
        for (engine::Text* text : texts) EXPECT_EQ(DrawnTextProblem(*text, kLegible), "") << name;
        for (const std::string& problem : shown.Problems(*canvas, language))
            ADD_FAILURE() << name << ": " << problem;
        auto* card = driver.FindComponent<engine::RectTransform>(Card());
        ASSERT_NE(card, nullptr);
        // The rectangle is in screen pixels, so it can be held against the width and height of the
        // parameter.
        const engine::Rect onScreen = engine::RectTransformUtility::ScreenRect(*card, nullptr);
        EXPECT_GE(onScreen.xMin(), 0.f) << name;
        EXPECT_GE(onScreen.yMin(), 0.f) << name;
        EXPECT_LE(onScreen.xMax(), static_cast<float>(GetParam().width)) << name;
        EXPECT_LE(onScreen.yMax(), static_cast<float>(GetParam().height)) << name;
        // A key press shows the keyboard's mark on the focused continue button.
        driver.PressKey(engine::KeyCode::Tab);
        driver.Step(2);
        platform->DrawFrame();
        // The name holds language and size, as in weeksummary_German_Desktop.png, so no picture
        // overwrites another.
        EXPECT_TRUE(platform->SavePng("weeksummary_" + name + "_" + GetParam().name + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, WeekEndResultsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });
