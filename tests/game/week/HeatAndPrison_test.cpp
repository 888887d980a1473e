/*
 * Follows a week's end through the police's reaction: single arrests by personal heat, and the
 * search of the whole group by group heat. Each test sets the heat values, calls
 * NewWeekPreparation and then walks the screens with the helpers, which return the name of the
 * scene reached so that the test can assert the route. An arrested player passes through the
 * prison scene before the week's results, while a free one goes there directly.
 */
#include <filesystem>
#include <string>

#include "WeekFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"
#include "results/HeatEventResultDisplay.h"
#include "results/WeekEndTexts.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

class HeatAndPrisonTest : public WeekFixture {
protected:
    ProgressTracker* tracker = nullptr;
    std::shared_ptr<MemberData> emil;

    void SetUp() override {
        WeekFixture::SetUp();
        // Without the installed scripts the custody cannot be told (see ThroughPrison).
        std::filesystem::remove(engine::Paths::ResourcesPath());
        // A fixed seed makes the draws repeatable from run to run.
        engine::Random::InitState(11);
        engine::GameObject* object = engine::GameObject::Create("Tracker");
        // The tests read the tracker after scene changes, which would otherwise destroy its object
        // and leave the pointer dangling.
        engine::DontDestroyOnLoad(object);
        tracker = object->AddComponent<ProgressTracker>();
        emil = controller->allMemberData[1];
        controller->week = 2;
    }

    // Without a display the placeholder comes back, so a failed check prints what was absent
    // instead of following a null pointer.
    std::string ResultText() {
        auto* display = engine::FindObjectOfType<HeatEventResultDisplay>();
        return display ? display->resultText : "<no display>";
    }

    // The police's reaction shows a few seconds after the screen opens.
    std::string ReachHeatScreen() {
        const std::string scene = Settle();
        // Only the heat screen needs the wait. Any other scene name is returned at once, for the
        // caller's assertion to report.
        if (scene == "HeatEventScreen") world.driver.AdvanceSeconds(6);
        return scene;
    }

    std::string ClickContinue(const std::string& scene) {
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(WeekEndScreensPlayer::PressContinue(world.driver, scene)) << scene;
        return Settle();
    }

    // This world holds no narrative scripts: the custody cannot be told, so the player is let
    // go as soon as the scene would start it.
    std::string ThroughPrison() {
        world.driver.AdvanceSeconds(0.5);
        return Settle();
    }
};

// Heats of 60 and 51 both lead to arrest, and both drop to 25. The arrest counts differ in timing:
// Emil's rises at once, the player's only when he is let go, so it is 0 on the heat screen and 1
// at the results. The release also clears his sentence, while Emil stays in prison.
TEST_F(HeatAndPrisonTest, ArrestedPlayerGoesThroughPrisonAndTheWeekGoesOn) {
    player->individualHeat = 60;
    emil->individualHeat = 51;
    controller->NewWeekPreparation();
    ASSERT_EQ(ReachHeatScreen(), "HeatEventScreen");

    for (const auto& person : {player, emil}) {
        EXPECT_EQ(person->status, MemberData::Status::arrested) << person->fullName();
        EXPECT_EQ(person->individualHeat, 25) << person->fullName();
        EXPECT_GE(person->GetHowLongMemberIsArrested(), 1);
        EXPECT_LE(person->GetHowLongMemberIsArrested(), 3);
    }
    EXPECT_TRUE(controller->playerArrested);
    EXPECT_EQ(emil->timesCharacterGotArrested, 1);
    EXPECT_EQ(player->timesCharacterGotArrested, 0);
    EXPECT_EQ(tracker->chapterProgress.playerArrested, 1);
    EXPECT_EQ(tracker->playthroughProgress.playerArrested, 1);
    EXPECT_EQ(tracker->overallProgress.playerArrested, 1);
    EXPECT_LT(controller->gameSystemData.morale, 60);

    ASSERT_EQ(ClickContinue("HeatEventScreen"), "PlayerInPrisonScene");
    ASSERT_EQ(ThroughPrison(), "WeekEndResults");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No prison script to play"));
    EXPECT_FALSE(controller->playerArrested);
    EXPECT_EQ(player->status, MemberData::Status::active);
    EXPECT_EQ(player->GetHowLongMemberIsArrested(), 0);
    EXPECT_EQ(player->timesCharacterGotArrested, 1);
    EXPECT_EQ(emil->status, MemberData::Status::arrested);
    EXPECT_EQ(controller->week, 3);
}

// One row of the group search test. The name serves as the test's suffix and in failure messages,
// so it may hold only letters, digits and underscores.
struct SearchCase {
    const char* name;
    int playerHeat;
    int emilHeat;
    bool emilArrested;
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// beside the fixture's.
class GroupSearchTest : public HeatAndPrisonTest,
                        public ::testing::WithParamInterface<SearchCase> {};

TEST_P(GroupSearchTest, SearchesTheMostExposedAndHalvesTheThreshold) {
    const SearchCase& c = GetParam();
    // A group heat of 101 sets off the search, which leaves it at 50.
    controller->groupHeat = 101;
    player->individualHeat = c.playerHeat;
    emil->individualHeat = c.emilHeat;
    controller->NewWeekPreparation();
    ASSERT_EQ(ReachHeatScreen(), "HeatEventScreen");

    EXPECT_EQ(controller->groupHeat, 50);
    EXPECT_EQ(player->status, MemberData::Status::active);
    EXPECT_EQ(emil->status,
              c.emilArrested ? MemberData::Status::arrested : MemberData::Status::active);
    // Compares two truths: the "nothing found" text must appear exactly when Emil goes free.
    EXPECT_EQ(ResultText().find(WeekEndTexts::Get("Heat_NothingFound")) != std::string::npos,
              !c.emilArrested)
        << ResultText();
    EXPECT_EQ(ClickContinue("HeatEventScreen"), "WeekEndResults");
}

// The two rows sit on either side of the limit: 26 is arrested, 25 is not. Both are far below the
// 51 that brought Emil's arrest without a search.
const SearchCase kSearchCases[] = {
    {"MostExposedAboveHalfTheThresholdIsArrested", 10, 26, true},
    {"MostExposedAtHalfTheThresholdIsSpared", 10, 25, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, GroupSearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
