#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "HeadquarterUnitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/DataController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/MemberEventController.h"

namespace {

using Occupation = MemberData::Occupation;

struct ConsequenceCase {
    const char* name;
    const char* code;
    int boundMembers;
    int fired;  // index into the bound members, -1 for nobody
    const char* logLine;
};

void PrintTo(const ConsequenceCase& c, std::ostream* os) { *os << c.name; }

class ConsequenceFixture : public HeadquarterUnitFixture {
protected:
    engine::LogCapture log;

    std::shared_ptr<MemberData> Bind(const std::string& name) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        person->lastName = "Krause";
        person->occupation = Occupation::NONE;
        hq->memberEvent.members.push_back(person);
        return person;
    }
};

class ConsequenceTest : public ConsequenceFixture,
                        public ::testing::WithParamInterface<ConsequenceCase> {};

TEST_P(ConsequenceTest, theCodeNamesABoundMemberOrFallsBackToTheFirst) {
    const ConsequenceCase& c = GetParam();
    for (int i = 0; i < c.boundMembers; ++i) Bind("Person" + std::to_string(i));
    hq->consequence = c.code;
    hq->ExecuteMeetingConsequences();
    for (int i = 0; i < c.boundMembers; ++i)
        EXPECT_EQ(hq->memberEvent.members[i]->occupation == Occupation::Unemployed, i == c.fired)
            << "member " << i;
    if (*c.logLine) {
        EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ConsequenceTest,
    ::testing::Values(
        ConsequenceCase{"SecondMember", "FIRED_2", 3, 1, ""},
        ConsequenceCase{"NoNumberMeansTheFirst", "FIRED", 2, 0, ""},
        ConsequenceCase{
            "NotANumber", "FIRED_two", 2, 0,
            "Tried tp parse story consequence FIRED_two but could not find member id int"},
        ConsequenceCase{"BeyondTheBoundMembers", "FIRED_4", 2, 0,
                        "Story consequence FIRED_4 names member 4 of 2"},
        ConsequenceCase{"ZeroIsBeforeTheFirst", "FIRED_0", 2, 0,
                        "Story consequence FIRED_0 names member 0 of 2"},
        ConsequenceCase{"NobodyBound", "FIRED_1", 0, -1, "the event binds no member"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsequenceFixture, keepingAPartnerWithoutASpouseStillCountsAndRaisesTheHeat) {
    auto lone = Bind("Lone");
    auto married = Bind("Married");
    auto spouse = std::make_shared<MemberData>();
    spouse->politicalView = MemberData::PoliticalView::SocialDemocrat;
    married->spouse = spouse;
    married->jewish = true;

    hq->longTermConsequence = "KEPTPARTNEROFNAZIINGROUP_1";
    hq->ExecuteMeetingLongTermConsequences();
    EXPECT_EQ(lone->GetIndividualHeat(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lone Krause has no spouse"));

    hq->longTermConsequence = "KEPTPARTNEROFNAZIINGROUP_2";
    hq->ExecuteMeetingLongTermConsequences();
    EXPECT_EQ(spouse->politicalView, MemberData::PoliticalView::Nazi);
    EXPECT_EQ(married->GetIndividualHeat(), 2);
    EXPECT_EQ(MemberEventController::instance->meetingOutcomes,
              "KEPTPARTNEROFNAZIINGROUP;Lone Krause_KEPTPARTNEROFNAZIINGROUP;Married Krause_");
}

// The list holds the only reference to each waiting candidate; the one pushed out by the
// event's person must still be whole when it becomes a named supporter.
TEST_F(ConsequenceFixture, hiringTheEventsPersonWhileThreeCandidatesWaitPushesTheOldestOutWhole) {
    run->maxMember = 5;
    for (int i = 0; i < 3; ++i) {
        auto waiting = std::make_shared<MemberData>();
        waiting->surName = "Waiting" + std::to_string(i);
        waiting->lastName = "Krause";
        waiting->charID = 100 + i;
        run->AddCandidate(waiting, true);
    }
    auto newcomer = Bind("Newcomer");
    newcomer->charID = 200;
    hq->consequence = "HIREMEMBER_1";
    hq->ExecuteMeetingConsequences();
    EXPECT_TRUE(run->IsMember(*newcomer));
    ASSERT_EQ(run->namedSupporters.size(), 1u);
    EXPECT_EQ(run->namedSupporters[0]->fullName(), "Waiting0 Krause");
    EXPECT_EQ(run->memberCandidates.size(), 2u);
}

}  // namespace
