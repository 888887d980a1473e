/*
 * Plays one historic scene through the week's router and checks what its ending does to the
 * player, the week and the next scene. OpenScene lets the router load the scene and build its
 * story, Decide writes the outcome into the story's variables in place of real choices, and
 * LeaveStory reads them back and hands the week over. That order is binding: Decide needs a built
 * story, and Settle shows the router's next stop only after LeaveStory. The parameterised suites
 * reuse these steps for unreadable outcomes, injuries and the end of a chapter.
 */
#include "narrative/HistoricEventController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "NarrativeFixture.h"
#include "WeekFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ink/Story.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "narrative/NarrativeVariables.h"
#include "platform/AchivementManager.h"
#include "platform/PlatformManagerBase.h"

namespace {

using Status = MemberData::Status;
using Chapter = GameSystemData::Chapter;

// The platform seam as the achievements reach it: every key passed on, in order.
class RecordingPlatform : public PlatformManagerBase {
public:
    // Static, so a test can read the keys without holding the component. The list therefore
    // outlives each test, and a test that uses it has to clear it first.
    static inline std::vector<std::string> unlocked;
    void UnlockAchivements(std::string_view achievementKey) override {
        // The view does not own its characters, so a string is built from it that stays valid
        // after the call.
        unlocked.emplace_back(achievementKey);
    }
};

// The five-week run whose third week opens the Reichstag fire's scene, loaded as the router
// loads it after the second week's results; Paula is the player character.
class HistoricEventControllerTest : public WeekFixture {
protected:
    HistoricEventController* scene = nullptr;

    void SetUp() override {
        WeekFixture::SetUp();
        // The week also serves as a zero-based index into the week table: 2 means two weeks are
        // done and the row at index 2, the third, names the coming scene.
        controller->week = 2;
    }

    // True once the scene's story is built and handed to the runner.
    bool OpenScene() {
        // The flag has to be up before the router runs, as it sends the week into the historic
        // scene instead of on to the results. LeaveStory takes it down again.
        controller->historicalEventHappening = true;
        controller->NewWeekPreparation();
        const std::string loaded = Settle();
        EXPECT_EQ(loaded, "HE_ReichstagFire");
        scene = engine::FindObjectOfType<HistoricEventController>();
        EXPECT_TRUE(scene && scene->story);
        EXPECT_TRUE(scene && scene->member == player);
        // Repeats the expectations as a result, because a failed EXPECT does not stop a test.
        // Callers wrap the call in ASSERT_TRUE and so do not go on to use a null scene or story.
        return loaded == "HE_ReichstagFire" && scene && scene->story && scene->member == player;
    }

    // Stands in for the choices a player would make; call it after OpenScene and before
    // LeaveStory. The last two defaults suit an outcome without an arrest. A failed ASSERT in here
    // leaves only this helper, not the test that called it, though the test is still marked as
    // failed.
    void Decide(int arrested, int injured, const std::string& reason = "", int weeks = 0) {
        engine::ink::Story& story = *scene->story;
        ASSERT_TRUE(NarrativeVariables::SetInt(story, "arrested_after_scene", arrested));
        ASSERT_TRUE(NarrativeVariables::SetInt(story, "injured_after_scene", injured));
        ASSERT_TRUE(NarrativeVariables::SetString(story, "reason_for_arrest", reason));
        ASSERT_TRUE(NarrativeVariables::SetInt(story, "heat_multiplicator", weeks));
    }
};

TEST_F(HistoricEventControllerTest, theStoryIsToldToThePlayerCharacter) {
    // The player is changed before the scene opens because the values are expected in the story as
    // soon as it is built, without any further call.
    player->surName = "Grete";
    player->lastName = "Wendt";
    player->politicalView = MemberData::PoliticalView::SocialDemocrat;
    player->jewish = true;
    ASSERT_TRUE(OpenScene());
    engine::ink::Story& story = *scene->story;
    EXPECT_EQ(NarrativeVariables::GetString(story, "members_full_name"), "Grete Wendt");
    // The view reaches the script as the name of the enum value, so renaming the value would also
    // change what the script has to compare with.
    EXPECT_EQ(NarrativeVariables::GetString(story, "political_view"), "SocialDemocrat");
    EXPECT_TRUE(NarrativeVariables::GetBool(story, "is_jewish"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Starting Event with HE_ReichstagFire"));
}

TEST_F(HistoricEventControllerTest, anArrestRecordsTheOffenceAndTheHeatScreenTakesThePlayer) {
    ASSERT_TRUE(OpenScene());
    // Taken before leaving, since LeaveStory lets the router run on. The offence has to carry the
    // date that held during the scene.
    const std::string date = controller->GetCurrentDate();
    // The reason becomes the offence's name and the 6 its lifespan in weeks, as the checks below
    // show.
    Decide(1, 0, "Seen at the burning Reichstag", 6);
    scene->LeaveStory();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Arrested after scene status 1"));
    ASSERT_EQ(player->delinquencies.size(), 1u);
    EXPECT_EQ(player->delinquencies[0].name, "Seen at the burning Reichstag");
    EXPECT_NE(date.find("1933"), std::string::npos) << date;
    EXPECT_EQ(player->delinquencies[0].date, date);
    EXPECT_EQ(player->delinquencies[0].lifespan, 6);
    EXPECT_FALSE(controller->historicalEventHappening);
    // The router runs again at once: with the threshold at 50 the police come for the player.
    ASSERT_EQ(Settle(), "HeatEventScreen");
    // Reaching the heat screen does not yet arrest the player; the arrest falls while the screen
    // plays, so time has to pass before the status is read.
    world.driver.AdvanceSeconds(6);
    EXPECT_EQ(player->status, Status::arrested);
    EXPECT_TRUE(controller->playerArrested);
}

TEST_F(HistoricEventControllerTest, aStoryThatLetsThePlayerGoChangesNothingAndTheWeekGoesOn) {
    // Well below the threshold of 50, so the router has no cause to show the heat screen and goes
    // on to the results.
    player->individualHeat = 10;
    ASSERT_TRUE(OpenScene());
    Decide(0, 0);
    scene->LeaveStory();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Arrested after scene status 0"));
    EXPECT_TRUE(player->delinquencies.empty());
    EXPECT_EQ(player->status, Status::active);
    EXPECT_EQ(Settle(), "WeekEndResults");
    // The week was 2 when the scene opened; leaving it moves the run on by exactly one.
    EXPECT_EQ(controller->week, 3);
}

// Stories that end without their outcome, or with it in a form the controller cannot read.
struct UnreadableCase {
    const char* name;
    // A null story keeps the scene's own script, so that only the form of the outcome differs.
    const char* story;
    bool outcomeAsText;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableOutcomeTest : public HistoricEventControllerTest,
                              public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableOutcomeTest, readsAsNeitherArrestNorInjury) {
    player->individualHeat = 10;
    ASSERT_TRUE(OpenScene());
    // Swapped in after opening, which works because LeaveStory reads whatever story the scene
    // holds at that moment.
    if (GetParam().story) scene->story = NarrativeFixture::TestStory(GetParam().story);
    if (GetParam().outcomeAsText) {
        // The text "1" is not the number 1. Were it converted, the player would be arrested and
        // injured, and the checks below would fail.
        ASSERT_TRUE(NarrativeVariables::SetString(*scene->story, "arrested_after_scene", "1"));
        ASSERT_TRUE(NarrativeVariables::SetString(*scene->story, "injured_after_scene", "1"));
    }
    scene->LeaveStory();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Arrested after scene status 0"));
    // Only the coming week's usual cooling.
    EXPECT_EQ(player->individualHeat, 9);
    EXPECT_TRUE(player->delinquencies.empty());
    EXPECT_EQ(player->status, Status::active);
    EXPECT_EQ(Settle(), "WeekEndResults");
}

const UnreadableCase kUnreadable[] = {
    {"StoryWithoutOutcomeVariables", "no_outcome", false},
    {"OutcomeWrittenAsText", nullptr, true},
};

// The case's name becomes the end of the test's name, so each must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableOutcomeTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoricEventControllerTest, aSceneWhoseScriptIsMissingEndsAtOnceAndTheWeekGoesOn) {
    // An installation without the historic scripts.
    std::filesystem::remove(engine::Paths::ResourcesPath());
    // The remove above takes away a single entry, not a tree, so the path has to be a link or an
    // empty folder at that point. The new folder exists but holds no scripts.
    std::filesystem::create_directories(engine::Paths::ResourcesPath());
    // Without this a script already held in memory could still be found, although its file is
    // gone.
    engine::Resources::UnloadUnusedAssets();
    player->individualHeat = 10;
    // The steps of OpenScene are repeated by hand, because OpenScene itself expects a story and
    // would fail here.
    controller->historicalEventHappening = true;
    controller->NewWeekPreparation();
    EXPECT_EQ(Settle(), "HE_ReichstagFire");
    // The story is built a frame after the scene; only then is it known to be missing.
    EXPECT_EQ(Settle(), "WeekEndResults");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no script to play"));
    EXPECT_EQ(controller->week, 3);
    EXPECT_EQ(player->status, Status::active);
}

struct InjuryCase {
    const char* name;
    bool hardMode;
    bool alreadyInjured;
    // The last two fields are what the player must look like after the scene, not how the case
    // starts.
    Status status;
    int injuredWeeks;
};

void PrintTo(const InjuryCase& c, std::ostream* os) { *os << c.name; }

class InjuryRuleTest : public HistoricEventControllerTest,
                       public ::testing::WithParamInterface<InjuryCase> {};

// A first wound injures for two weeks in either mode. A second one depends on the mode: outside
// hard mode it changes nothing, in hard mode it kills. An injured player with 1 week left thus
// keeps status and count in the first case, and in the second is dead with the count still at 1.
TEST_P(InjuryRuleTest, aWoundFromTheStory) {
    const InjuryCase& c = GetParam();
    controller->gameSystemData.hardMode = c.hardMode;
    if (c.alreadyInjured) {
        player->status = Status::injured;
        // One week differs from the two a fresh wound gives, so a count wrongly started again
        // would show.
        player->injuredWeeks = 1;
    }
    ASSERT_TRUE(OpenScene());
    Decide(0, 1);
    scene->LeaveStory();
    EXPECT_EQ(player->status, c.status);
    EXPECT_EQ(player->injuredWeeks, c.injuredWeeks);
    EXPECT_TRUE(player->delinquencies.empty());
}

const InjuryCase kInjuries[] = {
    {"UnhurtIsInjuredForTwoWeeks", false, false, Status::injured, 2},
    {"UnhurtInHardModeIsInjuredForTwoWeeks", true, false, Status::injured, 2},
    {"AlreadyInjuredIsSparedOutsideHardMode", false, true, Status::injured, 1},
    {"AlreadyInjuredInHardModeDies", true, true, Status::dead, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, InjuryRuleTest, ::testing::ValuesIn(kInjuries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoricEventControllerTest, anArrestAndAWoundTogetherAreBothApplied) {
    ASSERT_TRUE(OpenScene());
    Decide(1, 1, "Caught with leaflets", 4);
    scene->LeaveStory();
    // The wound must neither replace the arrest nor soften it: the heat is the full value for an
    // arrest, and the two injured weeks stand beside it.
    EXPECT_EQ(player->GetIndividualHeat(), HistoricEventController::kHeatWhenArrested);
    EXPECT_EQ(player->injuredWeeks, 2);
    ASSERT_EQ(player->delinquencies.size(), 1u);
    EXPECT_EQ(player->delinquencies[0].lifespan, 4);
    EXPECT_EQ(Settle(), "HeatEventScreen");
}

// The end can arrive by message and by direct call. Only the first may count, or the achievement
// would be reported twice and the week could move on twice.
TEST_F(HistoricEventControllerTest, aCompletedSceneIsReportedOnceHoweverOftenItsEndIsCalled) {
    auto* achievements =
        engine::GameObject::Create("Achievements")->AddComponent<AchivementManager>();
    // Two entries that differ in their scene, so the check also proves that finishing the fire
    // does not unlock the boycott's key.
    achievements->Achivements = {
        {1, 0, "HE_ReichstagFire", AchievementData::UnlockType::Game, "ACH_FIRE"},
        {2, 0, "HE_Boycott", AchievementData::UnlockType::Game, "ACH_BOYCOTT"}};
    engine::GameObject::Create("Platform")->AddComponent<RecordingPlatform>();
    RecordingPlatform::unlocked.clear();
    ASSERT_TRUE(OpenScene());
    Decide(0, 0);
    // The runner's end reaches every object below the scene's root.
    scene->gameObject().BroadcastMessage(std::string(HistoricEventController::INVOKE_LeaveStory));
    // The broadcast has already ended the scene; this second call has to find nothing left to do.
    scene->LeaveStory();
    EXPECT_EQ(RecordingPlatform::unlocked, std::vector<std::string>{"ACH_FIRE"});
    EXPECT_EQ(Settle(), "WeekEndResults");
    EXPECT_EQ(controller->week, 3);
}

struct LastWeekCase {
    const char* name;
    Chapter chapter;
    int week;
    const char* next;
};

void PrintTo(const LastWeekCase& c, std::ostream* os) { *os << c.name; }

class AfterTheSceneTest : public HistoricEventControllerTest,
                          public ::testing::WithParamInterface<LastWeekCase> {};

TEST_P(AfterTheSceneTest, theRunGoesOnOrEnds) {
    const LastWeekCase& c = GetParam();
    controller->gameSystemData.gameChapter = c.chapter;
    // Week 4 is then the last of the chapter and week 2 an earlier one, whatever the chapter's own
    // length would be.
    controller->finalTurn = 4;
    controller->week = c.week;
    // Puts the scene into the row the router will read for this week, so that OpenScene finds the
    // fire in week 4 as well as in week 2.
    controller->allWeekData[static_cast<size_t>(c.week)].historicInkEvent = "HE_ReichstagFire";
    ASSERT_TRUE(OpenScene());
    Decide(0, 0);
    scene->LeaveStory();
    // Chapter and week decide together: week 4 of Chapter4 leads to the outro, week 4 of Chapter1
    // to the epilogue, and week 2 of Chapter4 simply to the results.
    EXPECT_EQ(Settle(), c.next);
}

// The chapter ends after its fourth week, and the table's fifth row follows it, as the day of the
// surrender follows the last week of the final chapter.
const LastWeekCase kAfter[] = {
    {"LastWeekOfTheFinalChapterEndsInTheOutro", Chapter::Chapter4, 4, "Outro"},
    {"EarlierWeekOfTheFinalChapterGoesOn", Chapter::Chapter4, 2, "WeekEndResults"},
    {"LastWeekOfAnEarlierChapterEndsTheChapter", Chapter::Chapter1, 4, "EpilogueScene"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AfterTheSceneTest, ::testing::ValuesIn(kAfter),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
