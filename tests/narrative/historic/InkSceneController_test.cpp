/*
 * Plays the historic scene on the older runner, which writes plain lines and buttons onto a
 * canvas, and checks that its ending treats the player as the newer scene does. The fixture
 * prepares the week and the runner's templates and then steps one frame, in which the story is
 * built. Tests read the canvas anew after each press, play to the lone end button, change the
 * outcome if they need to, and press it. The last test runs without a week controller and expects
 * the runner to do no harm.
 */
#include "narrative/InkSceneController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeekFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ink/Story.h"
#include "engine/ui/RectTransform.h"
#include "narrative/NarrativeVariables.h"
#include "support/PlainStoryFixture.h"

namespace {

using PlainStoryFixture::Read;
using PlainStoryFixture::Shown;
constexpr const char* kLine = PlainStoryFixture::kLine;
constexpr const char* kButton = PlainStoryFixture::kButton;

// The week whose coming scene is the Reichstag fire, played on the older runner.
class InkSceneControllerTest : public WeekFixture {
protected:
    InkSceneController* runner = nullptr;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        WeekFixture::SetUp();
        controller->week = 2;
        // Set before the runner is created, because the runner looks for the week's scene by
        // itself and no router call follows here.
        controller->historicalEventHappening = true;
        PlainStoryFixture::RegisterTemplates();
        canvas = &engine::RectTransform::CreateObject("Lines", nullptr)->gameObject();
        auto* object = engine::GameObject::Create("OlderHistoric");
        runner = object->AddComponent<InkSceneController>();
        // The canvas and both templates have to be in place before the first frame, when the
        // runner starts and needs them to show its first lines.
        runner->canvas = canvas;
        runner->textTemplate = kLine;
        runner->buttonTemplate = kButton;
        world.driver.Step(1);
    }

    // Takes the first choice until only the end button is left; the lines seen on the way.
    std::vector<std::string> PlayToEnd() {
        // Stops in front of the end button without pressing it, so that a test can still write an
        // outcome into the finished story.
        std::vector<std::string> seen;
        // The limit keeps a script that loops back on its first choices from hanging the test;
        // reaching it counts as a failure.
        for (int step = 0; step < 50; ++step) {
            // Read again in each round, since a press changes the lines and buttons and an earlier
            // reading would point at old ones.
            Shown shown = Read(*canvas);
            seen.insert(seen.end(), shown.lines.begin(), shown.lines.end());
            if (shown.buttons.empty()) {
                ADD_FAILURE() << "no button at step " << step;
                return seen;
            }
            // The label alone is not enough: it must be the only button, as choices beside it
            // would mean the story still goes on.
            if (shown.labels == std::vector<std::string>{"End of Scene"}) return seen;
            shown.buttons[0]->onClick.Invoke();
        }
        ADD_FAILURE() << "the story did not end";
        return seen;
    }
};

TEST_F(InkSceneControllerTest, playsTheWeeksSceneToTheEndAndHandsTheWeekBack) {
    ASSERT_TRUE(runner->story);
    EXPECT_EQ(runner->member, player);
    EXPECT_EQ(NarrativeVariables::GetString(*runner->story, "members_full_name"), "Paula Brandt");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FOUND InkSceneController: OlderHistoric"));
    const std::vector<std::string> lines = PlayToEnd();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.back(), '\n') << line;
    }
    Read(*canvas).buttons[0]->onClick.Invoke();
    EXPECT_FALSE(controller->historicalEventHappening);
    EXPECT_EQ(player->GetIndividualHeat(), 0);
    EXPECT_TRUE(player->delinquencies.empty());
    // Any scene will do here; what matters is that the week moves on at all after the older runner
    // has ended.
    EXPECT_NE(Settle(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Arrested after scene status 0"));
}

TEST_F(InkSceneControllerTest, anArrestInTheStoryHeatsThePlayerAndRecordsTheOffence) {
    ASSERT_TRUE(runner->story);
    PlayToEnd();
    // Written after the story has been played, so that none of its own assignments can overwrite
    // the outcome before the end button is pressed.
    ASSERT_TRUE(NarrativeVariables::SetInt(*runner->story, "arrested_after_scene", 1));
    ASSERT_TRUE(NarrativeVariables::SetString(*runner->story, "reason_for_arrest", "Leaflets"));
    ASSERT_TRUE(NarrativeVariables::SetInt(*runner->story, "heat_multiplicator", 4));
    Read(*canvas).buttons[0]->onClick.Invoke();
    // The heat comes from the arrest alone. The 4 written to heat_multiplicator does not scale it
    // but becomes the offence's lifespan.
    EXPECT_EQ(player->GetIndividualHeat(), 110);
    ASSERT_EQ(player->delinquencies.size(), 1u);
    EXPECT_EQ(player->delinquencies[0].name, "Leaflets");
    EXPECT_EQ(player->delinquencies[0].lifespan, 4);
    EXPECT_FALSE(player->delinquencies[0].date.empty());
    // A second press of a button still on screen does not end the scene twice.
    Read(*canvas).buttons[0]->onClick.Invoke();
    EXPECT_EQ(player->delinquencies.size(), 1u);
}

// Uses a bare world instead of the week fixture, so there is no run whose week or player the
// runner could reach.
TEST(InkSceneControllerWithoutRun, staysQuietAndEndsWithoutTouchingAnything) {
    TestWorld world;
    engine::LogCapture log;
    PlainStoryFixture::RegisterTemplates();
    auto* canvas = &engine::RectTransform::CreateObject("Lines", nullptr)->gameObject();
    auto* runner = engine::GameObject::Create("OlderHistoric")->AddComponent<InkSceneController>();
    runner->canvas = canvas;
    runner->textTemplate = kLine;
    runner->buttonTemplate = kButton;
    world.driver.Step(1);
    EXPECT_FALSE(runner->story);
    // Without a story the runner shows nothing by itself, not even the end button; that appears
    // only once StartStory is called.
    EXPECT_TRUE(Read(*canvas).buttons.empty());
    // Started by hand without a script it still offers its way out.
    runner->StartStory();
    const Shown shown = Read(*canvas);
    ASSERT_EQ(shown.labels, std::vector<std::string>{"End of Scene"});
    shown.buttons[0]->onClick.Invoke();
    // Ending without a controller has to come down to a warning, since there is nobody to hand the
    // week back to.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "A historic scene ended without a central"));
}

}  // namespace
