#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ui/OffscreenScreens.h"
#include "WeekFixture.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "members/CharacterGeneratorSVG.h"
#include "scenes/TestScenes.h"
#include "support/DrawnTextSize.h"

namespace {

constexpr float kLegible = 16;

// The test story view of the life-story loop, drawn offscreen after its first person.
class TestScenesScreenshotTest : public WeekFixture,
                                 public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        WeekFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        auto* generator = controller->gameObject().AddComponent<CharacterGeneratorSVG>();
        generator->surnames_male = {"Kurt"};
        generator->surnames_female = {"Erna"};
        generator->lastnames = {"Lehmann"};
        generator->occupations = {MemberData::Occupation::Worker};
        controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    }
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(TestScenesScreenshotTest, theEpilogueLoopsStoryViewReads) {
    engine::SceneManager::LoadScene(TestScenes::kEpilogueLoop);
    world.driver.Step(3);
    engine::GameObject* root = world.driver.Find(TestScenes::kEpilogueLoop);
    ASSERT_NE(root, nullptr);
    int texts = 0;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
        ++texts;
        EXPECT_EQ(DrawnTextProblem(*text, kLegible), "") << text->GetText();
    }
    EXPECT_GE(texts, 3);
    platform->DrawFrame();
    EXPECT_TRUE(platform->SavePng(std::string("test_epilogue_loop_") + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TestScenesScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720, "Laptop"},
                                           ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
