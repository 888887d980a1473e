/*
 * Draws one event at three screen sizes, in each language of kEveryLanguage, and checks that its
 * texts can be read and its main parts lie within the screen. SetUp makes a platform of the
 * parameter's size; the test then repeats one round per language: switch, set the pending event,
 * reload the scene, wait for the choices, measure, save a picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenScreens.h"
#include "PlayerEventFixture.h"
#include "ShownTexts.h"
#include "base/VOVER_Scene.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "support/DrawnTextSize.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Language = Localisation::Language;

// The smallest text a player should have to read, in screen pixels.
constexpr float kLegible = 16;
constexpr const char* kScene = "PlayerDayToDay_Ch2";

// The new identity's day, drawn offscreen in every language with its choice showing and the
// new name on the papers.
class PlayerEventScreenshotTest : public PlayerEventFixture,
                                  public ::testing::WithParamInterface<ScreenSize> {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, which is why the body uses
    // platform without a check.
    void SetUp() override {
        PlayerEventFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(PlayerEventScreenshotTest, aDayToDayEventFitsAndReadsInEveryLanguage) {
    StartRun(Chapter::Chapter2, 3);
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        SCOPED_TRACE(name);
        ASSERT_TRUE(SwitchLanguage(driver, language));
        // One run serves all the rounds, so this flag and the pending key are set again in each of
        // them.
        run->Player()->jewish = true;
        manager->nextPlayerEvent = PlayerEventController::PlayerEventKey::NEW_IDENTITY;
        // The scene is loaded anew for every language; the last language's view goes first.
        const engine::Ref<engine::GameObject> before(driver.Find(kScene));
        ASSERT_TRUE(VOVER_Scene::Load(kScene));
        // The old and the new view share a name, so Find alone could return the one about to go.
        // The reference turns empty once that view is destroyed; where there was none, it is empty
        // from the start.
        ASSERT_TRUE(driver.RunUntil([&] { return !before && driver.Find(kScene); }, 120));
        // Measured any earlier, the choices' texts could be missing from the checks.
        ASSERT_TRUE(driver.RunUntil(
            [] {
                InkController* runner = WeekEndScreensPlayer::Runner(kScene);
                return runner && ChoicesReady(*runner);
            },
            3000));
        engine::GameObject* canvas = driver.Find(kScene);
        ASSERT_NE(canvas, nullptr);
        // An empty string means the text has no problem. EXPECT, unlike ASSERT, goes on to the
        // next text after a failure.
        for (engine::Text* text : canvas->GetComponentsInChildren<engine::Text>())
            EXPECT_EQ(DrawnTextProblem(*text, kLegible), "") << name;
        for (const std::string& problem : ShownTexts().Problems(*canvas, language))
            ADD_FAILURE() << name << ": " << problem;
        for (const char* part : {"/Heading", "/Story/Shade"}) {
            // The std::string is needed because two char pointers cannot be added.
            auto* rect = driver.FindComponent<engine::RectTransform>(kScene + std::string(part));
            ASSERT_NE(rect, nullptr) << part;
            const engine::Rect shown = engine::RectTransformUtility::ScreenRect(*rect, nullptr);
            EXPECT_GE(shown.xMin(), 0.f) << part;
            EXPECT_GE(shown.yMin(), 0.f) << part;
            EXPECT_LE(shown.xMax(), static_cast<float>(GetParam().width)) << part;
            EXPECT_LE(shown.yMax(), static_cast<float>(GetParam().height)) << part;
        }
        platform->DrawFrame();
        // Language and screen are both in the name, so no round overwrites another's picture.
        EXPECT_TRUE(platform->SavePng("playerevent_" + name + "_" + GetParam().name + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerEventScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Laptop"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
