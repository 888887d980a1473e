/*
 * Plays player events in a chapter's day-to-day scene through to the mission results and checks
 * what the run keeps of them. Each test starts a run, puts an event key in the manager's
 * nextPlayerEvent and only then loads the scene, which takes its event from there. While the story
 * runs, the checks read its ink variables and its view; once MapMissionResults is reached, they
 * read the run's outcomes and the pending key. The last test swaps in a template without a script
 * and expects the same way out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlayerEventFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ink/Story.h"
#include "engine/ui/RectTransform.h"
#include "narrative/InkController.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/PlayerEventController.h"
#include "narrative/StoryContainer.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

class PlayerEventSceneTest : public PlayerEventFixture {
protected:
    // The chapter's day-to-day scene, opened for `event` as the end of the turn opens it.
    InkController* Open(Key event) {
        manager->nextPlayerEvent = event;
        VOVER_Scene::Load(VOVER_Scene::PlayerDayToDay_CurrentChapter());
        const std::string scene = VOVER_Scene::PlayerDayToDay_CurrentChapter();
        if (!Reach(scene)) return nullptr;
        InkController* runner = WeekEndScreensPlayer::Runner(scene);
        // The runner can exist before its story does, hence the wait with its limit of 10. Its
        // result is dropped, so a caller can get a runner without a story and has to assert both.
        if (runner) driver.RunUntil([&] { return runner->story != nullptr; }, 10);
        return runner;
    }
    bool InPool(Key key) const {
        return std::find(manager->playerEvents.begin(), manager->playerEvents.end(), key) !=
               manager->playerEvents.end();
    }
};

TEST_F(PlayerEventSceneTest, theDayIsToldForThePlayerAndItsEndRecordsTheOutcomeAndOpensTheResults) {
    StartRun(Chapter::Chapter3, 4);
    // An outcome from before the event tells appending from overwriting: EARLIER plus
    // WINTER_RELIEF_REFUSED ends as one string with no separator.
    run->playerEventOutcomes = "EARLIER";
    InkController* runner = Open(Key::WINTERHILFSWERK);
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->story);
    engine::ink::Story& story = *runner->story;
    const MemberData& player = *run->Player();
    EXPECT_EQ(NarrativeVariables::GetString(story, "player_event"), "WINTERHILFSWERK");
    EXPECT_EQ(NarrativeVariables::GetString(story, "memberOnes_sur_name"), player.surName);
    EXPECT_EQ(NarrativeVariables::GetString(story, "memberOnes_last_name"), player.lastName);
    EXPECT_EQ(NarrativeVariables::GetString(story, "memberOnes_full_name"),
              player.surName + " " + player.lastName);
    EXPECT_EQ(NarrativeVariables::GetString(story, "memberOnes_gender"),
              engine::Enum<MemberData::Gender>::Name(player.gender));

    // Answers each choice with index 1, the second one; the refusal checked below belongs to that
    // path.
    ASSERT_TRUE(WeekEndScreensPlayer::PlayPrison(driver, "PlayerDayToDay_Ch3",
                                                 [](size_t) { return size_t{1}; }));
    ASSERT_TRUE(Reach("MapMissionResults"));
    EXPECT_EQ(run->playerEventOutcomes, "EARLIERWINTER_RELIEF_REFUSED");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "NARRATIVE OUTCOME WINTER_RELIEF_REFUSED added"));
    EXPECT_EQ(manager->nextPlayerEvent, Key::NONE);
    EXPECT_FALSE(InPool(Key::WINTERHILFSWERK)) << "each event plays once a run";
    // A key that was not played is still there, so the pool lost one entry and was not emptied.
    EXPECT_TRUE(InPool(Key::WAGE_CUT));
}

TEST_F(PlayerEventSceneTest, aNewIdentityRenamesThePlayerWhoIsNoLongerTakenForJewish) {
    StartRun(Chapter::Chapter2, 3);
    MemberData& player = *run->Player();
    player.jewish = true;
    // Copied before the scene opens, because player refers to the live record, which the event
    // renames.
    const std::string oldName = player.fullName();
    InkController* runner = Open(Key::NEW_IDENTITY);
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->story);
    // The name is taken from the story, so the papers and later the member's record are compared
    // with what the story chose.
    const std::string newName =
        NarrativeVariables::GetString(*runner->story, "memberTwos_full_name");
    ASSERT_FALSE(newName.empty());
    EXPECT_NE(newName, oldName);
    auto* container = runner->storyTemplate->GetComponentInChildren<StoryContainer>(true);
    ASSERT_TRUE(container && container->nameField);
    EXPECT_EQ(container->nameField->GetText(), newName) << "the papers carry the new name";
    // Checked apart from the text, since a hidden field could hold the right name too.
    EXPECT_TRUE(container->nameField->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(player.jewish) << "nothing changes before the story ends";

    ASSERT_TRUE(WeekEndScreensPlayer::PlayPrison(driver, "PlayerDayToDay_Ch2"));
    ASSERT_TRUE(Reach("MapMissionResults"));
    EXPECT_EQ(player.surName + " " + player.lastName, newName);
    EXPECT_FALSE(player.jewish);
    EXPECT_EQ(run->playerEventOutcomes, "NEW_IDENTITY_TAKEN");
    EXPECT_FALSE(InPool(Key::NEW_IDENTITY));
}

TEST_F(PlayerEventSceneTest, anEventWhoseScriptIsMissingIsLoggedAndTheWeekGoesOnToItsResults) {
    StartRun(Chapter::Chapter1, 3);
    // A template that carries no script, as a broken build would ship it.
    engine::RegisterTemplate(std::string(PlayerEventController::kStoryTemplate),
                             [](engine::GameObject& root) {
                                 root.AddComponent<engine::RectTransform>();
                                 root.AddComponent<StoryContainer>();
                             });
    // Open is not used here: it would wait for a story that this template cannot supply.
    manager->nextPlayerEvent = Key::FEEL_WATCHED;
    VOVER_Scene::Load(VOVER_Scene::PlayerDayToDay_CurrentChapter());
    ASSERT_TRUE(Reach("MapMissionResults"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FEEL_WATCHED has no script"));
    EXPECT_EQ(manager->nextPlayerEvent, Key::NONE);
    EXPECT_EQ(run->playerEventOutcomes, "");
}

}  // namespace
