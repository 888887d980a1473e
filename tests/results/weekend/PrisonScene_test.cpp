/*
 * Checks what the end of the player's custody does to the run, and how the prison scene starts its
 * script. The outcome tests skip the scene: Custody builds a bare controller with a script whose
 * decision the test writes itself, and EndPrisonSequence applies it. The script tests go through
 * NewWeekPreparation into the chapter's real scene and read the variables handed to the story.
 * StartRun has to come first in each test, because it sets the run that the helpers change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "WeekEndFixture.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/ink/Story.h"
#include "narrative/InkController.h"
#include "narrative/NarrativeVariables.h"
#include "results/PrisonSceneController.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Ending = New_EpilogueController::Ending;
using Status = MemberData::Status;

// A script that declares what a custody decides and decides nothing itself; each test writes
// the decision into it.
constexpr const char* kDecidingScript =
    R"({"inkVersion":21,"root":[["^Done.","\n",["done",{"#n":"g-0"}],null],"done",{"global decl":["ev","str","^","/str",{"VAR=":"close_hideout"},"str","^","/str",{"VAR=":"close_workshop"},"str","^","/str",{"VAR=":"consequence"},0,{"VAR=":"weeksSpentInPrison"},"/ev","end",null]}],"listDefs":{}})";

class PrisonSceneTest : public WeekEndFixture {
protected:
    // The scene's owner without its scene, holding the player taken by the heat screen.
    PrisonSceneController* Custody(const std::string& consequence, int weeks) {
        // EndPrisonSequence counts an arrest only while the run holds its player, so the flag has
        // to be set before the custody ends.
        run->playerArrested = true;
        run->Player()->status = Status::arrested;
        run->Player()->SetHowLongMemberIsArrested(2);
        engine::GameObject* object = engine::GameObject::Create("Custody");
        object->SetActive(false);
        auto* custody = object->AddComponent<PrisonSceneController>();
        // No scene supplies these here, so the run's controller and the story are assigned by
        // hand.
        custody->dataController = DataController::instance;
        custody->story = engine::ink::Story::FromJson(kDecidingScript);
        NarrativeVariables::SetString(*custody->story, "consequence", consequence);
        NarrativeVariables::SetInt(*custody->story, "weeksSpentInPrison", weeks);
        return custody;
    }
};

struct OutcomeCase {
    const char* name;
    const char* consequence;
    int weeks;
    int arrestsBefore;
    int injuredBefore;
    // An ordinary custody adds one arrest. The camp and death raise the count to 3 from wherever
    // it stood, as the rows starting at 0 and at 1 show.
    int arrestsAfter;
    // INJURED turns 0 into 2, while a player who already has 1 keeps 1.
    int injuredAfter;
    // Counted from week 2. A run that goes on gains the custody's weeks and one more for the
    // week's end: 2 + 3 + 1 = 6. When the game is over that last week is missing, so the third
    // arrest with one week gives 2 + 1 = 3. Negative weeks count as none: -4 leads to 2 + 0 + 1 =
    // 3.
    int weekAfter;
    const char* next;
    // Part of the expected warning; when empty, no warning of the prison's own may be logged at
    // all.
    const char* warning;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class PrisonOutcomeTest : public PrisonSceneTest,
                          public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PrisonOutcomeTest, theCustodysEndAppliesWhatTheScriptDecided) {
    const OutcomeCase& c = GetParam();
    StartRun();
    MemberData& player = *run->Player();
    // Set before the custody ends, since the outcome depends on the earlier arrests and injury.
    player.timesCharacterGotArrested = c.arrestsBefore;
    player.injuredWeeks = c.injuredBefore;
    PrisonSceneController* custody = Custody(c.consequence, c.weeks);

    custody->EndPrisonSequence();
    ASSERT_TRUE(Reach(c.next)) << Scene();
    EXPECT_EQ(player.timesCharacterGotArrested, c.arrestsAfter);
    EXPECT_EQ(player.injuredWeeks, c.injuredAfter);
    // The player is released in every row, even in those that end the game, and the two weeks of
    // arrest set by Custody are cleared.
    EXPECT_EQ(player.status, Status::active);
    EXPECT_EQ(player.GetHowLongMemberIsArrested(), 0);
    EXPECT_FALSE(run->playerArrested);
    EXPECT_EQ(run->week, c.weekAfter);
    // Three arrests are the limit for the leader, whether counted one by one or reached at once
    // through the script's consequence.
    if (c.arrestsAfter >= 3) {
        EXPECT_EQ(run->ending, Ending::GameOver_PlayerArrest);
    }
    if (*c.warning)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    else
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Prison\t"));
}

// The custody begins in week 2; the week's end then starts the next week unless the game is
// over.
const OutcomeCase kOutcomes[] = {
    {"ReleasedWeeksLater", "GOT_FREE", 3, 0, 0, 1, 0, 6, "WeekEndResults", ""},
    {"InjuredInCustody", "INJURED", 2, 0, 0, 1, 2, 5, "WeekEndResults", ""},
    {"AlreadyInjuredIsNotHurtAgain", "INJURED", 1, 0, 1, 1, 1, 4, "WeekEndResults", ""},
    {"TheCampEndsTheGame", "CONCENTRATION_CAMP", 0, 0, 0, 3, 0, 2, "EpilogueScene", ""},
    {"KilledEndsTheGameWhateverTheCount", "KILLED", 0, 1, 0, 3, 0, 2, "EpilogueScene", ""},
    {"TheThirdArrestEndsTheGame", "GOT_FREE", 1, 2, 0, 3, 0, 3, "EpilogueScene", ""},
    {"AScriptThatDecidesNothingReleases", "", 1, 0, 0, 1, 0, 4, "WeekEndResults",
     "ended without a consequence"},
    {"AnUnknownConsequenceOnlyWarns", "ESCAPED", 1, 0, 0, 1, 0, 4, "WeekEndResults",
     "No consequence for ESCAPED yet."},
    {"WeeksCannotRunBackwards", "GOT_FREE", -4, 0, 0, 1, 0, 3, "WeekEndResults",
     "cannot turn the weeks back"},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, PrisonOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrisonSceneTest, theScriptCanCostTheGroupItsHideoutOrWorkshopAndEndsThePlayersAction) {
    StartRun();
    run->gameSystemData.hideOut = true;
    run->gameSystemData.workShop = true;
    ActionObject* action = ActionObject::Create(keys::ActionKey::WRITE_FLYER);
    ASSERT_TRUE(action->Initialise(keys::ActionKey::WRITE_FLYER));
    run->Player()->AddMemberToAction(*action);
    PrisonSceneController* custody = Custody("GOT_FREE", 1);
    // The two variables are texts, not booleans: "true" closes the hideout, while "false" must
    // leave the workshop open although it is not empty.
    NarrativeVariables::SetString(*custody->story, "close_hideout", "true");
    NarrativeVariables::SetString(*custody->story, "close_workshop", "false");
    custody->EndPrisonSequence();
    EXPECT_FALSE(run->gameSystemData.hideOut);
    EXPECT_TRUE(run->gameSystemData.workShop);
    // The player's action key has to be cleared as soon as the custody ends, while the action
    // object itself is looked for after two more frames.
    EXPECT_EQ(run->Player()->currentActionKey, keys::ActionKey::NONE);
    driver.Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<ActionObject>(true).size(), 0u);
}

TEST_F(PrisonSceneTest, theThirdArrestIsCountedOnceHoweverOftenTheCustodyEnds) {
    StartRun();
    run->Player()->timesCharacterGotArrested = 2;
    PrisonSceneController* custody = Custody("GOT_FREE", 1);
    custody->EndPrisonSequence();
    // Repeats the end on the same controller; the count must stay at 2 + 1 = 3.
    custody->EndPrisonSequence();
    EXPECT_EQ(run->Player()->timesCharacterGotArrested, 3);
    // A second custody scene for a run that no longer holds its player, as after a load that
    // restored him free, counts nothing.
    auto* again = Custody("GOT_FREE", 1);
    // Must come after Custody, which marks the player as held again.
    run->playerArrested = false;
    again->EndPrisonSequence();
    EXPECT_EQ(run->Player()->timesCharacterGotArrested, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The player is not held"));
    // The first ending still takes the run to the epilogue, undisturbed by the two calls that
    // followed it.
    ASSERT_TRUE(Reach("EpilogueScene"));
    EXPECT_EQ(run->ending, Ending::GameOver_PlayerArrest);
}

// The scene as the week's end opens it, on the chapter's real script.
class PrisonScriptTest : public PrisonSceneTest {
protected:
    // Marks the player as taken and lets the run prepare the new week, which opens the prison
    // scene. Values the script should see must be set on the run before this call. Returns null if
    // the scene is not reached within the frames Reach allows, so callers assert on the result
    // first.
    InkController* OpenPrison(GameSystemData::Chapter chapter) {
        run->playerArrested = true;
        run->Player()->status = Status::arrested;
        run->NewWeekPreparation();
        const std::string scene = VOVER_Scene::PlayerInPrison(chapter);
        if (!Reach(scene)) return nullptr;
        return WeekEndScreensPlayer::Runner(scene);
    }
    // Gives a readable marker when no story has started, so a comparison fails with a message
    // instead of dereferencing null.
    std::string Variable(InkController& runner, const char* name) {
        return runner.story ? NarrativeVariables::GetString(*runner.story, name) : "<no story>";
    }
};

TEST_F(PrisonScriptTest, inChapterFourAPlayerArrestedTwiceBeforeIsToldSoAtOnce) {
    StartRun(GameSystemData::Chapter::Chapter4);
    run->Player()->timesCharacterGotArrested = 2;
    run->gameSystemData.hideOut = true;
    InkController* runner = OpenPrison(GameSystemData::Chapter::Chapter4);
    ASSERT_NE(runner, nullptr);
    // Two frames are enough here, in contrast to the chapter 1 test below, where the story must
    // not exist yet after 0.15 seconds.
    driver.Step(2);
    ASSERT_TRUE(runner->story) << "the sequence starts without its delay";
    engine::ink::Story& story = *runner->story;
    EXPECT_EQ(NarrativeVariables::GetInt(story, "timesPlayerWasArrested"), 4);
    EXPECT_EQ(Variable(*runner, "memberOnes_full_name"), run->Player()->fullName());
    EXPECT_EQ(Variable(*runner, "memberOnes_gender"),
              engine::Enum<MemberData::Gender>::Name(run->Player()->gender));
    EXPECT_EQ(Variable(*runner, "memberOnes_political_view"),
              engine::Enum<MemberData::PoliticalView>::Name(run->Player()->politicalView));
    EXPECT_TRUE(NarrativeVariables::GetBool(story, "has_hideout"));
    EXPECT_FALSE(NarrativeVariables::GetBool(story, "has_workshop"));
    const std::string fellow = Variable(*runner, "memberTwos_full_name");
    bool aMember = false;
    // Starts at 1 to leave out the first member, so the fellow named by the script must be one of
    // the others.
    for (size_t i = 1; i < run->allMemberData.size(); ++i)
        aMember = aMember || run->allMemberData[i]->fullName() == fellow;
    EXPECT_TRUE(aMember) << fellow;
}

TEST_F(PrisonScriptTest,
       aLonePlayerIsGivenTheFirstNamedSupporterAndTheArrestsWeekAndStartsAfterAPause) {
    StartRun();
    // Leaves only the first member, so the fellow's name has to come from the named supporters.
    run->allMemberData.resize(1);
    // Differs from the fixture's week 2 and is set before the scene opens, so the check at the end
    // shows that the script gets the week of the arrest and not the one after it.
    run->week = 7;
    ASSERT_FALSE(run->namedSupporters.empty());
    InkController* runner = OpenPrison(GameSystemData::Chapter::Chapter1);
    ASSERT_NE(runner, nullptr);
    // The two steps bracket the pause: no story after 0.15 seconds, one after 0.15 + 0.2 = 0.35.
    driver.AdvanceSeconds(0.15);
    EXPECT_FALSE(runner->story) << "the sequence waits a moment";
    driver.AdvanceSeconds(0.2);
    ASSERT_TRUE(runner->story);
    EXPECT_EQ(Variable(*runner, "memberTwos_full_name"), run->namedSupporters.front()->fullName());
    EXPECT_EQ(NarrativeVariables::GetInt(*runner->story, "timesPlayerWasArrested"), 0);
    EXPECT_EQ(NarrativeVariables::GetInt(*runner->story, "week"), 7)
        << "the custody is worded for the week of the arrest";
}

}  // namespace
