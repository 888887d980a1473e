/*
 * Checks the decision whether a marker is shown on plain snapshots, without a scene. Passing gives
 * a snapshot that every rule accepts, and the tests change a few fields of it and read the
 * MarkerDecision: shown or not, the number of the rule that hid it, an issue when data is absent,
 * and whether the action unlocks and with which tutorial. The table of breaking cases serves two
 * tests, one applying each case alone and one applying them in pairs to prove the order of the
 * rules.
 */
#include "citymap/MarkerVisibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Type = keys::ActionType;
using Key = keys::ActionKey;

// A snapshot every rule passes: an unlocked, ordinary action in its week window.
MarkerSnapshot Passing() {
    // The numbers are chosen as reference points for the cases below: week 5, support 10, and a
    // group of 3 with room for 6. The last four fields are optional values and have to be filled,
    // because an empty one stands for an absent controller and is reported as an issue.
    MarkerSnapshot s;
    s.key = Key::WRITE_FLYER;
    s.type = Type::WRITE_FLYER;
    s.week = 5;
    s.unlocked = true;
    s.support = 10;
    s.groupSize = 3;
    s.maxMember = 6;
    s.uncaredPersecuted = 0;
    s.protectedCount = 0;
    s.districtHideoutInhabitants = 0;
    s.freeArrestedMemberFound = true;
    s.memberWithArrestedSpouseFound = true;
    return s;
}

struct RuleCase {
    std::string name;
    std::function<void(MarkerSnapshot&)> breakIt;
    // The number that MarkerDecision::hidingRule has to report. It is also what the pair test
    // sorts out the winner by.
    int hidingRule;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

const std::vector<RuleCase>& RuleCases() {
    // Built once and returned by reference. The cases have to stay in ascending order of their
    // rule number, because the pair test relies on the earlier case having the lower rule. The
    // limits are exact: an end week equal to the current week 5 already hides, and so does a group
    // of 6 with a maximum of 6.
    static const std::vector<RuleCase> cases = {
        {"beforeItsFirstWeek", [](MarkerSnapshot& s) { s.weekToUnlock = 6; }, 1},
        {"inItsEndWeek", [](MarkerSnapshot& s) { s.weekToDisappear = 5; }, 1},
        {"buildingWrittenInMixedCase", [](MarkerSnapshot& s) { s.requiredBuilding = "Workshop"; },
         2},
        {"buildingLeftEmpty", [](MarkerSnapshot& s) { s.requiredBuilding = ""; }, 2},
        {"workshopNotRented",
         [](MarkerSnapshot& s) { s.requiredBuilding = std::string(ActionData::kWorkshop); }, 2},
        {"hideoutNotRented",
         [](MarkerSnapshot& s) { s.requiredBuilding = std::string(ActionData::kHideout); }, 2},
        {"tokenMissing",
         [](MarkerSnapshot& s) {
             // The action has to be locked as well, so that the absent token still matters to it.
             s.unlocked = false;
             s.requiredTokenPresent = false;
         },
         3},
        {"freeingWithOneUncaredProtected",
         [](MarkerSnapshot& s) {
             // Freeing a person is hidden by one protected person without care, and by two
             // protected people even when all are cared for. A single sheltered one passes, as the
             // test of passing cases shows.
             s.type = Type::FREE_A_PERSON;
             s.uncaredPersecuted = 1;
             s.protectedCount = 1;
         },
         4},
        {"freeingWithTwoProtected",
         [](MarkerSnapshot& s) {
             s.type = Type::FREE_A_PERSON;
             s.protectedCount = 2;
         },
         4},
        {"hidingWhereTheHideoutShelters",
         [](MarkerSnapshot& s) {
             // Hiding a person needs somebody uncared for, so the count is raised here to leave
             // the hideout as the sole reason. Both 1 and -1 inhabitants hide the marker, unlike
             // the reasons of the third case, where nobody needs hiding.
             s.type = Type::HIDE_A_PERSON;
             s.uncaredPersecuted = 1;
             s.districtHideoutInhabitants = 1;
         },
         5},
        {"hidingWithoutHideout",
         [](MarkerSnapshot& s) {
             s.type = Type::HIDE_A_PERSON;
             s.uncaredPersecuted = 1;
             s.districtHideoutInhabitants = -1;
         },
         5},
        {"hidingNobodyUncared", [](MarkerSnapshot& s) { s.type = Type::HIDE_A_PERSON; }, 5},
        {"savingNobodyProtected", [](MarkerSnapshot& s) { s.type = Type::SAVE_A_PERSON; }, 6},
        {"supplyingAnEmptyHideout", [](MarkerSnapshot& s) { s.type = Type::GIVE_SUPPLIES; }, 7},
        {"oneShotFired", [](MarkerSnapshot& s) { s.oneShot = keys::OneShotEvent::YES_FIRED; }, 8},
        {"freeMemberNobodyArrested",
         [](MarkerSnapshot& s) {
             s.type = Type::FREE_MEMBER;
             s.freeArrestedMemberFound = false;
         },
         9},
        {"freePartnerNobodyMissing",
         [](MarkerSnapshot& s) {
             // This rule goes by the key and not by the type, which stays that of an ordinary
             // action.
             s.key = Key::FREE_PARTNER;
             s.memberWithArrestedSpouseFound = false;
         },
         10},
        {"lockedAndNoTeaser",
         [](MarkerSnapshot& s) {
             s.unlocked = false;
             s.supportToUnlock = 20;
         },
         12},
        {"findMemberAtTheLimit",
         [](MarkerSnapshot& s) {
             s.type = Type::FIND_MEMBER;
             s.groupSize = 6;
         },
         12},
    };
    return cases;
}

class EachRuleAlone : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EachRuleAlone, hidesTheMarkerByItsOwnNumber) {
    MarkerSnapshot s = Passing();
    // Proves the starting point first, so that a hidden marker afterwards can only come from the
    // one change. The empty issue at the end tells a rule that applied from one that lacked its
    // data.
    ASSERT_TRUE(MarkerVisibility::Decide(s).shown);
    GetParam().breakIt(s);
    const MarkerDecision decision = MarkerVisibility::Decide(s);
    EXPECT_FALSE(decision.shown);
    EXPECT_EQ(decision.hidingRule, GetParam().hidingRule);
    EXPECT_TRUE(decision.issue.empty()) << decision.issue;
}

INSTANTIATE_TEST_SUITE_P(Rules, EachRuleAlone, ::testing::ValuesIn(RuleCases()),
                         [](const auto& info) { return info.param.name; });

TEST(MarkerVisibility, ofSeveralFailingRulesTheFirstHides) {
    const std::vector<RuleCase>& cases = RuleCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        for (size_t j = i + 1; j < cases.size(); ++j) {
            // Two cases of the same rule would report the same number in either order and prove
            // nothing.
            if (cases[i].hidingRule == cases[j].hidingRule) continue;
            MarkerSnapshot s = Passing();
            // The later case goes first so that the earlier one, with the lower rule, has the last
            // word on a field both write. For freeing and hiding a person both set the type:
            // FREE_A_PERSON remains, and rule 4 is expected.
            cases[j].breakIt(s);
            cases[i].breakIt(s);
            const int expected = std::min(cases[i].hidingRule, cases[j].hidingRule);
            const MarkerDecision decision = MarkerVisibility::Decide(s);
            EXPECT_TRUE(decision.issue.empty()) << decision.issue;
            EXPECT_EQ(decision.hidingRule, expected) << cases[i].name << " + " << cases[j].name;
        }
    }
}

// The near misses of the breaking cases: each sits just on the passing side of a limit, such as
// end week 6 in week 5 or a group of 5 with room for 6, or uses an exemption, such as a Leader
// mission that saves a person with nobody protected.
TEST(MarkerVisibility, theRulesThatPassOnTheirOwnTerms) {
    struct Case {
        const char* name;
        std::function<void(MarkerSnapshot&)> set;
    };
    const Case cases[] = {
        {"endWeekZeroNeverExpires", [](MarkerSnapshot& s) { s.weekToDisappear = 0; }},
        {"lastWeekBeforeTheEnd", [](MarkerSnapshot& s) { s.weekToDisappear = 6; }},
        {"workshopRented",
         [](MarkerSnapshot& s) {
             s.requiredBuilding = std::string(ActionData::kWorkshop);
             s.hasWorkshop = true;
         }},
        {"freeingWithOneShelteredProtected",
         [](MarkerSnapshot& s) {
             s.type = Type::FREE_A_PERSON;
             s.protectedCount = 1;
         }},
        {"leaderSavingWithNobodyProtected",
         [](MarkerSnapshot& s) {
             s.type = Type::SAVE_A_PERSON;
             s.missionType = keys::MissionType::Leader;
         }},
        {"findMemberBelowTheLimit",
         [](MarkerSnapshot& s) {
             s.type = Type::FIND_MEMBER;
             s.groupSize = 5;
         }},
        {"searchForPartnerHasNoRuleOfItsOwn",
         [](MarkerSnapshot& s) {
             s.key = Key::SEARCH_FOR_PARTNER;
             s.memberWithArrestedSpouseFound = false;
         }},
    };
    for (const Case& c : cases) {
        MarkerSnapshot s = Passing();
        c.set(s);
        EXPECT_TRUE(MarkerVisibility::Decide(s).shown) << c.name;
    }
}

TEST(MarkerVisibility, aMissingControllerFailsTheRuleWithAnIssueInsteadOfGuessing) {
    struct Case {
        Type type;
        Key key;
        std::function<void(MarkerSnapshot&)> drop;
        const char* issue;
    };
    // Each entry pairs an action with the value its rule depends on and names the controller that
    // would have supplied it. The last one has an unrelated type, since the rule for FREE_PARTNER
    // looks at the key.
    const Case cases[] = {
        {Type::FREE_A_PERSON, Key::FREE_PRISONER,
         [](MarkerSnapshot& s) { s.protectedCount.reset(); }, "no ArrestController"},
        {Type::HIDE_A_PERSON, Key::HIDE_REFUGEE_STEGLITZ_CH1,
         [](MarkerSnapshot& s) { s.districtHideoutInhabitants.reset(); }, "no HideoutController"},
        {Type::GIVE_SUPPLIES, Key::SUPPLY_HIDEOUT_TEMPELHOF_1,
         [](MarkerSnapshot& s) { s.districtHideoutInhabitants.reset(); }, "no HideoutController"},
        {Type::SAVE_A_PERSON, Key::HELP_PEOPLE_CHANGE_IDENTITY_PB,
         [](MarkerSnapshot& s) { s.protectedCount.reset(); }, "no ArrestController"},
        {Type::FREE_MEMBER, Key::FREE_MEMBER_0,
         [](MarkerSnapshot& s) { s.freeArrestedMemberFound.reset(); }, "no ArrestController"},
        {Type::INVESTIGATE, Key::FREE_PARTNER,
         [](MarkerSnapshot& s) { s.memberWithArrestedSpouseFound.reset(); }, "no ArrestController"},
    };
    for (const Case& c : cases) {
        MarkerSnapshot s = Passing();
        s.type = c.type;
        s.key = c.key;
        // Comes after type and key are set, and empties one optional value. Empty is not the same
        // as 0 or false: those are answers a rule can judge, while this one has to end in an issue
        // with the marker hidden.
        c.drop(s);
        const MarkerDecision decision = MarkerVisibility::Decide(s);
        EXPECT_EQ(decision.issue, c.issue) << engine::Enum<Key>::Name(c.key);
        EXPECT_FALSE(decision.shown);
    }
}

TEST(MarkerVisibility, supportUnlocksAndAsksForTheTutorialOfItsKind) {
    MarkerSnapshot s = Passing();
    s.unlocked = false;
    s.supportToUnlock = 10;
    // One below the threshold of 10 is too little, and reaching it exactly is enough.
    s.support = 9;
    EXPECT_FALSE(MarkerVisibility::Decide(s).unlock);
    s.support = 10;
    MarkerDecision decision = MarkerVisibility::Decide(s);
    EXPECT_TRUE(decision.unlock);
    EXPECT_TRUE(decision.shown);
    EXPECT_EQ(decision.tutorial, MarkerTutorial::None);

    // The snapshot stays locked with enough support, so each call below decides on an unlock
    // again. For a rented place the key picks the tutorial, as both keys share one type; an
    // ordinary action asks for none.
    s.type = Type::RENT_PLACE_FOR_GROUP;
    s.key = Key::OPEN_A_HIDEOUT_TEMPELHOF_1;
    EXPECT_EQ(MarkerVisibility::Decide(s).tutorial, MarkerTutorial::Location_Hideout);
    s.key = Key::OPEN_A_WORKSHOP;
    EXPECT_EQ(MarkerVisibility::Decide(s).tutorial, MarkerTutorial::Location_Workshop);
    s.type = Type::FREE_A_PERSON;
    s.key = Key::FREE_PRISONER;
    EXPECT_EQ(MarkerVisibility::Decide(s).tutorial, MarkerTutorial::Free_People);
}

TEST(MarkerVisibility, aTeaserWaitsForItsTokenButAThresholdOfZeroUnlocksWithoutIt) {
    MarkerSnapshot s = Passing();
    s.unlocked = false;
    s.visibleInChapter = true;
    s.requiredTokenPresent = false;
    // The support of 10 is well above this threshold, so the absent token is all that holds the
    // unlock back. The marker is shown nevertheless, because visibleInChapter lets it appear as a
    // teaser.
    s.supportToUnlock = 5;
    MarkerDecision decision = MarkerVisibility::Decide(s);
    EXPECT_FALSE(decision.unlock) << "a contact's key waits for its token above threshold 0";
    EXPECT_TRUE(decision.shown);
    s.supportToUnlock = 0;
    decision = MarkerVisibility::Decide(s);
    EXPECT_TRUE(decision.unlock);
    EXPECT_TRUE(decision.shown);
}

TEST(MarkerVisibility, theTwoNotionsOfAnUnknownMissionDifferOnlyForAContactsKey) {
    struct Case {
        const char* name;
        bool teaser, visibleInChapter, unlocked;
        int threshold, support;
        bool map, tooltip;
    };
    // Both notions need a locked action, a threshold above 1 and support below it: threshold 2
    // with support 1 counts, threshold 1 with support 0 doesn't. They part where visibleInChapter
    // is set without the teaser flag, which is enough for the tooltip but not for the map.
    const Case cases[] = {
        {"teaserAboveItsSupport", true, false, false, 2, 1, true, true},
        {"teaserWithThresholdOne", true, false, false, 1, 0, false, false},
        {"teaserReached", true, false, false, 2, 2, false, false},
        {"teaserUnlocked", true, false, true, 50, 0, false, false},
        {"contactsKeyAboveItsSupport", false, true, false, 2, 1, false, true},
        {"plainLockedAction", false, false, false, 20, 0, false, false},
    };
    for (const Case& c : cases) {
        MarkerSnapshot s = Passing();
        s.showWithoutTokenOrSupport = c.teaser;
        s.visibleInChapter = c.visibleInChapter;
        s.unlocked = c.unlocked;
        s.supportToUnlock = c.threshold;
        s.support = c.support;
        EXPECT_EQ(MarkerVisibility::UnknownMission(s), c.map) << c.name;
        EXPECT_EQ(MarkerVisibility::UnknownMissionForTooltip(s), c.tooltip) << c.name;
    }
}

}  // namespace
