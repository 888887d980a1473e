#include "scenes/TestScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WeekFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "members/CharacterGeneratorSVG.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/TESTInkSceneController.h"
#include "support/PlainStoryFixture.h"

namespace {

// Every life-story key the three lines name is a real part, and the view told the story of the
// person the loop made, with every token the script shows filled in.
void ExpectFilledStory(const engine::LogCapture& log, const std::string& keys) {
    EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n'), 2) << keys;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "story begins with :"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the text: Life story of "));
    // The script's own stand-in never shows: every token holds the generated person's value.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Hanna Roth"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "once Worker,  now Worker in Worker"));
}

// A run whose character generator draws from a small seeded table of names.
class TestScenesTest : public WeekFixture {
protected:
    void SetUp() override {
        WeekFixture::SetUp();
        auto* generator = controller->gameObject().AddComponent<CharacterGeneratorSVG>();
        generator->surnames_male = {"Kurt", "Otto"};
        generator->surnames_female = {"Erna", "Ilse"};
        generator->lastnames = {"Lehmann", "Voigt"};
        generator->occupations = {MemberData::Occupation::Worker};
        controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    }
};

TEST_F(TestScenesTest, theEpilogueLoopTellsANewRandomPersonsStoryEveryHalfSecond) {
    engine::Random::InitState(7);
    engine::SceneManager::LoadScene(TestScenes::kEpilogueLoop);
    world.driver.Step(2);
    auto* generator = engine::FindObjectOfType<EpilogueGenerator>();
    ASSERT_TRUE(generator && generator->testText);
    const std::string first = generator->testText->GetText();
    ExpectFilledStory(log, first);
    const size_t stories = log.Count(engine::LogLevel::Info);
    int told = 0;
    for (const auto& entry : log.Entries())
        if (entry.text.rfind("story begins with :", 0) == 0) ++told;
    EXPECT_EQ(told, 1);
    // Half a second later the next person's story follows.
    world.driver.Step(16);
    told = 0;
    for (const auto& entry : log.Entries())
        if (entry.text.rfind("story begins with :", 0) == 0) ++told;
    EXPECT_EQ(told, 2);
    EXPECT_GT(log.Count(engine::LogLevel::Info), stories);
}

TEST(TestScenesWithoutRun, theEpilogueLoopSaysSoAndPlaysTheStoryWithItsOwnValues) {
    TestWorld world;
    engine::LogCapture log;
    WeekFixture::LinkResources();
    RegisterGameScenes();
    engine::SceneManager::LoadScene(TestScenes::kEpilogueLoop);
    world.driver.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The test loop opened without a run"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the text: Life story of Hanna Roth"));
    auto* view = engine::FindObjectOfType<TESTInkSceneController>();
    ASSERT_TRUE(view && view->story && view->canvas);

    // Straight to the ending: one "End" button, and the first step's text is still there.
    auto shown = PlainStoryFixture::Read(*view->canvas);
    ASSERT_EQ(shown.labels.size(), 2u);
    EXPECT_EQ(shown.labels[1], "Skip to the ending");
    shown.buttons[1]->onClick.Invoke();
    shown = PlainStoryFixture::Read(*view->canvas);
    ASSERT_EQ(shown.labels, std::vector<std::string>{"End"});
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[1], "It ends with NONE. ");
    shown.buttons[0]->onClick.Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "after scene"));
}

}  // namespace
