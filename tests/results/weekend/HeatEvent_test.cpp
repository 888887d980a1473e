/*
 * Plays the end of a week in which the police react to heat and checks who is arrested, what the
 * screen says and what happens to running actions. Tests set heat on the members or the group, and
 * OpenHeatScreen then prepares the new week and waits until the reaction has been shown. Members
 * above their own threshold are taken first; group heat above its threshold adds a search for one
 * more. Expected sentences are built from the same localised texts the game uses, so they follow
 * changes in wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "WeekEndFixture.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "narrative/GroupStory.h"
#include "results/HeatEventResultDisplay.h"
#include "results/HeatEventScreenController.h"
#include "results/WeekEndTexts.h"
#include "support/WeekEndScreensPlayer.h"

namespace {

using Status = MemberData::Status;

// Counts overlapping matches too, since the search resumes one character further on: "aa" occurs
// twice in "aaa". An empty part would match at each position and at the end, giving 4 for "abc".
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class HeatEventTest : public WeekEndFixture {
protected:
    // The week's end opens the heat screen; its reaction shows after the screen's pause.
    HeatEventResultDisplay* OpenHeatScreen() {
        // The reaction appears about five seconds after the screen opens and the continue button
        // soon after, so six seconds cover both. Null means the screen was not reached, which
        // callers must check before using the display.
        run->NewWeekPreparation();
        if (!Reach("HeatEventScreen")) return nullptr;
        driver.AdvanceSeconds(6);
        return engine::FindObjectOfType<HeatEventResultDisplay>();
    }
    static std::string ArrestLine(const MemberData& person) {
        return Localisation::ReplaceMemberOne(
            Localisation::texts().ShortUItext(VOVER::ShortUItext::Arrest_CharacterArrest), &person);
    }
};

// Both heats and arrested go by member index, with the player at 0. The arrested list is also in
// the order in which the arrests are expected.
struct SearchCase {
    const char* name;
    std::vector<int> heats;
    int groupHeat;
    // The player is already in prison when the police come.
    bool playerHeld;
    std::vector<size_t> arrested;
    bool searched;
    bool foundNothing;
    int groupHeatAfter;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class HeatSearchTest : public HeatEventTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(HeatSearchTest, thePoliceTakeWhoTheRulesNameAndEachOnlyOnce) {
    const SearchCase& c = GetParam();
    StartRun();
    ASSERT_GE(run->GroupSize(), 3);
    for (size_t i = 0; i < c.heats.size(); ++i) run->allMemberData[i]->individualHeat = c.heats[i];
    if (c.playerHeld) run->Player()->status = Status::arrested;
    run->groupHeat = c.groupHeat;
    // A copy of the list keeps the records alive and the indexes fixed, even if the run changes
    // its own list during the week's end.
    const std::vector<std::shared_ptr<MemberData>> members = run->allMemberData;
    // Counted before the screen opens, because the arrests raise these numbers.
    const std::vector<int> before = [&] {
        std::vector<int> counts;
        for (const auto& m : members) counts.push_back(m->timesCharacterGotArrested);
        return counts;
    }();

    HeatEventResultDisplay* display = OpenHeatScreen();
    ASSERT_NE(display, nullptr);
    const std::string& text = display->resultText;
    for (size_t i = 0; i < members.size(); ++i) {
        // Each member's line must occur once or not at all, so someone caught both by his own heat
        // and by the search would show up as 2.
        const bool taken = std::find(c.arrested.begin(), c.arrested.end(), i) != c.arrested.end();
        SCOPED_TRACE(members[i]->fullName());
        EXPECT_EQ(Occurrences(text, ArrestLine(*members[i])), taken ? 1u : 0u) << text;
        if (taken) {
            EXPECT_EQ(members[i]->status, Status::arrested);
            // An arrest brings personal heat down to half the threshold, 50 / 2 = 25. As a search
            // needs more than that, the same person is not picked again straight away.
            EXPECT_EQ(members[i]->individualHeat, run->HeatThresholdIndividual / 2);
            // The player's arrest is counted when his custody ends.
            EXPECT_EQ(members[i]->timesCharacterGotArrested, before[i] + (i == 0 ? 0 : 1));
        }
    }
    std::vector<std::string> expectedNames;
    for (size_t i : c.arrested) expectedNames.push_back(members[i]->fullName());
    ASSERT_TRUE(run->groupStoryData);
    // The story record is compared as a whole, so the order of arrests counts as well as the
    // names.
    EXPECT_EQ(run->groupStoryData->arrestsOfTheWeek, expectedNames);
    EXPECT_EQ(Occurrences(text, WeekEndTexts::Get("Heat_Search")), c.searched ? 1u : 0u);
    EXPECT_EQ(Occurrences(text, WeekEndTexts::Get("Heat_NothingFound")), c.foundNothing ? 1u : 0u);
    EXPECT_EQ(run->GetGroupHeat(), c.groupHeatAfter);
    EXPECT_NE(text.find(std::to_string(c.groupHeatAfter)), std::string::npos);
    // The flag stands for an arrest made this week: with the player already held, his status is
    // arrested but the flag must stay false.
    EXPECT_EQ(run->playerArrested,
              std::find(c.arrested.begin(), c.arrested.end(), 0u) != c.arrested.end());
}

// Thresholds of the run: 50 for a person, 100 for the group.
const SearchCase kSearchCases[] = {
    {"OnePointAboveHalfTheThresholdIsTaken", {0, 26, 10}, 101, false, {1}, true, false, 50},
    {"HalfTheThresholdFindsNothing", {0, 25, 10}, 101, false, {}, true, true, 50},
    {"TwoAboveTheirThresholdAreTakenInMemberOrder", {0, 60, 51}, 0, false, {1, 2}, false, false, 0},
    {"ThoseTakenBeforeTheSearchAreNotTakenAgain",
     {60, 60, 60},
     101,
     false,
     {0, 1, 2},
     true,
     true,
     50},
    {"WithThePlayerHeldTheMostExposedActiveIsTaken", {20, 20, 30}, 101, true, {2}, true, false, 50},
    {"AnIndividualEventLeavesTheGroupHeatAlone", {0, 51, 0}, 100, false, {1}, false, false, 100},
};

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, HeatSearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeatEventTest, groupHeatAtItsThresholdBringsNoPoliceVisit) {
    StartRun();
    // Both heats sit exactly on their limits, 100 and 50; the police come for values above them.
    // The group's 100 then loses 10 on the way to the results.
    run->groupHeat = run->HeatThresholdGroup;
    run->allMemberData[1]->individualHeat = run->HeatThresholdIndividual;
    run->NewWeekPreparation();
    ASSERT_TRUE(Reach("WeekEndResults"));
    EXPECT_EQ(run->groupHeat, 90) << "only the week's decay";
}

TEST_F(HeatEventTest, aDeadMemberAboveTheThresholdDoesNotSendTheWeekRoundTheScreenAgain) {
    StartRun();
    MemberData& dead = *run->allMemberData[2];
    dead.status = Status::dead;
    // 80 is above the limit, so the screen opens although there is nobody to arrest. His heat
    // still has to fall to 25, or it would call for the same screen again after Continue.
    dead.individualHeat = 80;
    HeatEventResultDisplay* display = OpenHeatScreen();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->resultText.find(ArrestLine(dead)), std::string::npos);
    EXPECT_EQ(dead.status, Status::dead);
    EXPECT_EQ(dead.individualHeat, run->HeatThresholdIndividual / 2);
    ASSERT_TRUE(WeekEndScreensPlayer::PressContinue(driver, "HeatEventScreen"));
    ASSERT_TRUE(Reach("WeekEndResults")) << Scene();
}

TEST_F(HeatEventTest, theScreenShowsAloneFirstThenTheReactionThenTheWayOn) {
    StartRun();
    run->allMemberData[1]->individualHeat = 80;
    run->NewWeekPreparation();
    ASSERT_TRUE(Reach("HeatEventScreen"));
    auto* pacing = engine::FindObjectOfType<HeatEventScreenController>();
    ASSERT_NE(pacing, nullptr);
    engine::GameObject* results = driver.Find("HeatEventScreen/Card/Results");
    engine::GameObject* button = driver.Find("HeatEventScreen/Card/Continue");
    ASSERT_NE(results, nullptr);
    ASSERT_NE(button, nullptr);
    // The two steps bracket the pause: at 4.9 s everything is hidden, at 5.1 s the results show,
    // and by 5.6 s the button has followed. The arrest happens together with the results and not
    // when the screen opens.
    driver.AdvanceSeconds(4.9);
    EXPECT_FALSE(results->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(run->allMemberData[1]->status, Status::active) << "nobody is taken before it shows";
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(results->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(run->allMemberData[1]->status, Status::arrested);
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(pacing->nextStep, HeatEventScreenController::eNextStep::NONE);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "No text"));
}

TEST_F(HeatEventTest, anUndefinedStepIsLoggedAndEndsThePacing) {
    StartRun();
    auto* pacing = engine::GameObject::Create("Pacing")->AddComponent<HeatEventScreenController>();
    // 7 is no declared step. Falling back to NONE ends the sequence, so the controller does not
    // keep trying the same value.
    pacing->nextStep = static_cast<HeatEventScreenController::eNextStep>(7);
    pacing->NextStep();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Undefined 7"));
    EXPECT_EQ(pacing->nextStep, HeatEventScreenController::eNextStep::NONE);
}

TEST_F(HeatEventTest, prisonTermsAreOneToThreeWeeksAndTheTextSaysHowLong) {
    StartRun();
    MemberData& suspect = *run->allMemberData[1];
    std::set<int> terms;
    // Fixed seeds make the drawn terms repeatable. Forty draws have to produce 1, 2 and 3 at least
    // once each and nothing else, as the set is compared for equality at the end.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // The previous pass left the suspect arrested with his heat reduced, so both are restored
        // to make him eligible again. 51 is the lowest heat that leads to an arrest.
        suspect.status = Status::active;
        suspect.individualHeat = run->HeatThresholdIndividual + 1;
        auto* display =
            engine::GameObject::Create("Police")->AddComponent<HeatEventResultDisplay>();
        // Calling the reaction directly skips the screen and its pause.
        display->StartHeatEvents();
        const int weeks = suspect.GetHowLongMemberIsArrested();
        terms.insert(weeks);
        const std::string term =
            weeks == 1 ? WeekEndTexts::Get("Heat_TermOne") : WeekEndTexts::Get("Heat_TermMany");
        std::string expected = Localisation::ReplaceMemberOne(term, &suspect);
        const size_t at = expected.find("{weeks}");
        // 7 is the length of "{weeks}". The text for a single week may have no placeholder, in
        // which case it is compared as it stands.
        if (at != std::string::npos) expected.replace(at, 7, std::to_string(weeks));
        EXPECT_NE(display->resultText.find(expected), std::string::npos) << display->resultText;
        // Removed at once so that displays from earlier passes do not pile up in the scene.
        engine::DestroyImmediate(&display->gameObject());
    }
    EXPECT_EQ(terms, (std::set<int>{1, 2, 3}));
}

TEST_F(HeatEventTest, actionsLeftShortAreCalledOffAndGiveBackTheirMembersAndItems) {
    StartRun();
    const auto& members = run->allMemberData;
    ActionObject* protest = ActionObject::Create(keys::ActionKey::JOIN_PROTEST);
    ASSERT_TRUE(protest->Initialise(keys::ActionKey::JOIN_PROTEST));
    // The protest needs two members and gets exactly two, so one arrest leaves it short.
    ASSERT_EQ(protest->minMember, 2);
    members[1]->AddMemberToAction(*protest);
    members[2]->AddMemberToAction(*protest);
    const auto stock = run->groupInventory.Content();
    ASSERT_FALSE(stock.empty());
    const ItemData::ItemKey item = stock.begin()->first;
    // Taken before the item moves into the mission, so finding the same count afterwards proves
    // that it came back.
    const int owned = run->groupInventory.Count(item);
    ASSERT_EQ(run->groupInventory.Shift(protest->missionInventory, item, 1), 1);
    // A second action whose only member's record is already gone.
    ActionObject* orphan = ActionObject::Create(keys::ActionKey::WRITE_FLYER);
    ASSERT_TRUE(orphan->Initialise(keys::ActionKey::WRITE_FLYER));
    // A null entry must neither crash the cleanup nor count as a member, so this action is called
    // off as well.
    orphan->involvedMember.push_back(nullptr);
    members[1]->individualHeat = run->HeatThresholdIndividual + 1;

    HeatEventResultDisplay* display = OpenHeatScreen();
    ASSERT_NE(display, nullptr);
    driver.Step(2);
    EXPECT_EQ(engine::FindObjectsOfType<ActionObject>(true).size(), 0u);
    // Member 2 was not arrested but loses the action, and has to be free for new work in the same
    // week.
    EXPECT_EQ(members[2]->currentActionKey, keys::ActionKey::NONE);
    EXPECT_EQ(members[2]->weeksBusy, 0);
    EXPECT_EQ(run->groupInventory.Count(item), owned);
    for (keys::ActionKey key : {keys::ActionKey::JOIN_PROTEST, keys::ActionKey::WRITE_FLYER}) {
        const std::string name = Localisation::vars().ActionName(key);
        EXPECT_NE(display->resultText.find("The action \"" + name + "\" was called off"),
                  std::string::npos)
            << display->resultText;
    }
}

TEST_F(HeatEventTest, theSearchNamesWhatThePoliceHoldAgainstTheSuspect) {
    StartRun();
    MemberData& suspect = *run->allMemberData[1];
    // 40 is below the personal limit of 50 but above the 25 a search asks for, so it is the
    // group's 150 that leads to this arrest.
    suspect.individualHeat = 40;
    suspect.delinquencies.push_back({"JOIN_PROTEST", "1933", 3});
    suspect.delinquencies.push_back({"WRITE_FLYER", "1933", 3});
    run->groupHeat = 150;
    HeatEventResultDisplay* display = OpenHeatScreen();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(suspect.status, Status::arrested);
    // The stored keys appear as localised action names, in the order they were recorded; the other
    // two fields of each entry are not part of the sentence.
    const std::string expected =
        "The police files record “" +
        Localisation::vars().ActionName(keys::ActionKey::JOIN_PROTEST) + "”, “" +
        Localisation::vars().ActionName(keys::ActionKey::WRITE_FLYER) + "”.";
    EXPECT_NE(display->resultText.find(expected), std::string::npos) << display->resultText;
}

}  // namespace
