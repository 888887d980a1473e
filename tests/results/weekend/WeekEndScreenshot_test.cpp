#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "WeekEndFixture.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "support/DrawnTextSize.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Language = Localisation::Language;
using Status = MemberData::Status;

// The smallest text a player should have to read, in screen pixels.
constexpr float kLegible = 16;

// The three screens of the week's end drawn offscreen in every language: the police's visit
// with an arrest, a search and a lost action; the low-morale warning; the custody's first page.
class WeekEndScreenshotTest : public WeekEndFixture,
                              public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        WeekEndFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
    }
    void ResetGroup() {
        for (const auto& member : run->allMemberData) {
            member->status = Status::active;
            member->individualHeat = 0;
            member->SetHowLongMemberIsArrested(0);
        }
        run->playerArrested = false;
        run->gameSystemData.morale = 60;
        run->groupHeat = 0;
        run->week = 2;
    }
    // Everything the player reads on the screen is legible, fits and is in the language.
    void Check(const std::string& root, const std::string& card, Language language) {
        const std::string name = engine::Enum<Language>::Name(language);
        engine::GameObject* canvas = driver.Find(root);
        ASSERT_NE(canvas, nullptr) << root;
        for (engine::Text* text : canvas->GetComponentsInChildren<engine::Text>())
            EXPECT_EQ(DrawnTextProblem(*text, kLegible), "") << name;
        for (const std::string& problem : ShownTexts().Problems(*canvas, language))
            ADD_FAILURE() << name << ": " << problem;
        auto* rect = driver.FindComponent<engine::RectTransform>(card);
        ASSERT_NE(rect, nullptr) << card;
        const engine::Rect shown = engine::RectTransformUtility::ScreenRect(*rect, nullptr);
        EXPECT_GE(shown.xMin(), 0.f) << name << " " << card;
        EXPECT_GE(shown.yMin(), 0.f) << name << " " << card;
        EXPECT_LE(shown.xMax(), static_cast<float>(GetParam().width)) << name << " " << card;
        EXPECT_LE(shown.yMax(), static_cast<float>(GetParam().height)) << name << " " << card;
    }
    void Save(const std::string& screen, Language language) {
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(screen + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(WeekEndScreenshotTest, theWeeksEndScreensFitAndReadInEveryLanguage) {
    StartRun();
    for (Language language : kEveryLanguage) {
        SCOPED_TRACE(engine::Enum<Language>::Name(language));
        ASSERT_TRUE(SwitchLanguage(driver, language));

        ResetGroup();
        ActionObject* protest = ActionObject::Create(keys::ActionKey::JOIN_PROTEST);
        ASSERT_TRUE(protest->Initialise(keys::ActionKey::JOIN_PROTEST));
        run->allMemberData[1]->AddMemberToAction(*protest);
        run->allMemberData[2]->AddMemberToAction(*protest);
        run->allMemberData[1]->individualHeat = 70;
        run->allMemberData[2]->individualHeat = 40;
        run->groupHeat = 160;
        run->NewWeekPreparation();
        ASSERT_TRUE(Reach("HeatEventScreen"));
        driver.AdvanceSeconds(6);
        // A key press shows the keyboard's mark on the continue button.
        driver.PressKey(engine::KeyCode::Tab);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(Check("HeatEventScreen", "HeatEventScreen/Card", language));
        Save("heatevent", language);

        ResetGroup();
        run->gameSystemData.morale = 9;
        ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Screen_LowMoraleEvent));
        ASSERT_TRUE(Reach("LowMoraleEventScreen"));
        driver.Step(2);
        driver.PressKey(engine::KeyCode::Tab);
        driver.Step(2);
        ASSERT_NO_FATAL_FAILURE(
            Check("LowMoraleEventScreen", "LowMoraleEventScreen/Card", language));
        Save("lowmorale", language);

        ResetGroup();
        run->playerArrested = true;
        run->Player()->status = Status::arrested;
        run->NewWeekPreparation();
        ASSERT_TRUE(Reach("PlayerInPrisonScene"));
        ASSERT_TRUE(driver.RunUntil(
            [] {
                InkController* runner = WeekEndScreensPlayer::Runner("PlayerInPrisonScene");
                return runner && ChoicesReady(*runner);
            },
            3000));
        ASSERT_NO_FATAL_FAILURE(
            Check("PlayerInPrisonScene", "PlayerInPrisonScene/Heading", language));
        Save("prison", language);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WeekEndScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Laptop"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
