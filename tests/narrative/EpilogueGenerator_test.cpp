#include "narrative/EpilogueGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/DataController.h"
#include "support/TestWorld.h"

namespace {

using Key = keys::EpiloguePartKey;
using Keys = std::vector<Key>;
using View = MemberData::PoliticalView;
using Job = MemberData::OccupationCategory;
using Gender = MemberData::Gender;
using Chapter = GameSystemData::Chapter;

struct Who {
    bool jewish = false;
    Gender gender = Gender::male;
    int age = 30;
    View view = View::SocialDemocrat;
    Job job = Job::Worker;
};

class EpilogueGeneratorTest : public ::testing::Test {
protected:
    TestWorld world;
    DataController* controller = world.AddController();
    EpilogueGenerator* generator =
        engine::GameObject::Create("Epilogue")->AddComponent<EpilogueGenerator>();

    void TearDown() override { engine::Random::ClearScript(); }

    std::shared_ptr<MemberData> Person(const Who& who, int chapter) {
        controller->gameSystemData.gameChapter = static_cast<Chapter>(chapter - 1);
        auto person = std::make_shared<MemberData>();
        person->jewish = who.jewish;
        person->gender = who.gender;
        person->SetAge(who.age);
        person->politicalView = who.view;
        person->occupationCategory = who.job;
        person->status = MemberData::Status::active;
        generator->member = person;
        return person;
    }
};

TEST_F(EpilogueGeneratorTest, EndingCandidatesFollowFaithGenderAgeViewJobAndChapter) {
    struct Case {
        const char* name;
        Who who;
        int chapter;
        Keys expected;
    };
    const std::vector<Case> cases = {
        {"Jewish communist in chapter 4 can only survive in hiding",
         {true, Gender::female, 30, View::Communist, Job::Worker},
         4,
         {Key::SURVIVES_IN_HIDING}},
        {"communist clerk of 30 in chapter 1",
         {false, Gender::male, 30, View::Communist, Job::WhiteCollar},
         1,
         {Key::DIES_IN_WAR, Key::DIES_AS_POW, Key::POLITICIAN_EAST, Key::KILLED_BY_KGB,
          Key::NORMAL_LIFE_IN_WEST_GERMANY, Key::NORMAL_LIFE_IN_EAST_GERMANY,
          Key::SURVIVES_IN_HIDING, Key::DIES_IN_SPANISH_CIVIL_WAR, Key::MAKES_CAREER_IN_EXILE}},
        {"a man of exactly 60 is neither soldier nor bombed",
         {false, Gender::male, 60, View::SocialDemocrat, Job::Worker},
         2,
         {Key::POLITICIAN_WEST, Key::NORMAL_LIFE_IN_WEST_GERMANY, Key::NORMAL_LIFE_IN_EAST_GERMANY,
          Key::SURVIVES_IN_HIDING, Key::NORMAL_LIFE_IN_EXILE, Key::DIES_IN_CONCENTRATION_CAMP,
          Key::DIES_IN_PRISON}},
        {"an anarchist freelancer of 25 in chapter 4 may make a career in the west",
         {false, Gender::female, 25, View::Anarchist, Job::Freelancer},
         4,
         {Key::NORMAL_LIFE_IN_WEST_GERMANY, Key::NORMAL_LIFE_IN_EAST_GERMANY,
          Key::SURVIVES_IN_HIDING, Key::MAKES_CAREER_IN_WEST_GERMANY}},
        {"a Jewish liberal in chapter 1",
         {true, Gender::male, 45, View::ModerateLiberal, Job::Academic},
         1,
         {Key::DIES_IN_AUSSCHWITZ, Key::ESCAPES_AUSSCHWITZ, Key::LIVES_IN_ISRAEL,
          Key::SURVIVES_IN_HIDING, Key::NORMAL_LIFE_IN_EXILE, Key::DIES_IN_CONCENTRATION_CAMP,
          Key::DIES_IN_PRISON}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Person(c.who, c.chapter);
        EXPECT_EQ(generator->EndingCandidates(), c.expected);
    }
}

TEST_F(EpilogueGeneratorTest, MiddleAndBeginningCandidatesFollowThePartBefore) {
    struct Case {
        const char* name;
        Who who;
        int chapter;
        Key ending;
        Key middle;
        Keys middles;
        Keys beginnings;
    };
    const std::vector<Case> cases = {
        {"Jewish communist hiding in chapter 4",
         {true, Gender::female, 30, View::Communist, Job::Worker},
         4,
         Key::SURVIVES_IN_HIDING,
         Key::JEW_HIDES_IN_GERMANY_DURING_WAR,
         {Key::JEW_HIDES_IN_GERMANY_DURING_WAR},
         {Key::KEEP_RESISTING_DURING_WAR, Key::HEAD_DOWN_DURING_WAR, Key::SURVIVING_FINAL_DAYS}},
        {"hiding in chapter 3 leaves no beginning",
         {false, Gender::male, 30, View::SocialDemocrat, Job::Worker},
         3,
         Key::SURVIVES_IN_HIDING,
         Key::STILL_SURVIVING_FINAL_DAYS,
         {Key::STILL_SURVIVING_FINAL_DAYS},
         {}},
        {"emigrating in chapter 1 counts the resisting starts twice",
         {false, Gender::female, 30, View::SocialDemocrat, Job::Worker},
         1,
         Key::POLITICIAN_WEST,
         Key::SUCCESSFUL_EMIGRATES,
         {Key::SUCCESSFUL_EMIGRATES},
         {Key::GERMANY_KEEP_RESISTING, Key::GERMANY_TROUBLE_WITH_AUTHORITIES,
          Key::STAYS_IN_GERMANY_HEAD_DOWN, Key::GERMANY_KEEP_RESISTING,
          Key::GERMANY_TROUBLE_WITH_AUTHORITIES}},
        {"a man in chapter 3 goes east once whatever adds the front",
         {false, Gender::male, 30, View::SocialDemocrat, Job::Worker},
         3,
         Key::NORMAL_LIFE_IN_WEST_GERMANY,
         Key::EAST_FRONT,
         {Key::WORKS_WITH_WESTERN_POWER, Key::KEEPS_AWAY_FROM_POLITICS, Key::EAST_FRONT},
         {Key::STAYS_IN_GERMANY_HEAD_DOWN, Key::GERMANY_KEEP_RESISTING,
          Key::GERMANY_TROUBLE_WITH_AUTHORITIES, Key::KEEP_RESISTING_DURING_WAR,
          Key::HEAD_DOWN_DURING_WAR}},
        {"a Jewish prisoner in chapter 2 may have suffered repression first",
         {true, Gender::male, 50, View::ChristianLiberal, Job::Official},
         2,
         Key::DIES_IN_PRISON,
         Key::CAUGHT_IN_GERMANY,
         {Key::FAILS_TO_EMIGRATE, Key::CAUGHT_IN_OCCUPIED_COUNTRY, Key::CAUGHT_IN_GERMANY},
         {Key::STAYS_IN_GERMANY_HEAD_DOWN, Key::GERMANY_KEEP_RESISTING,
          Key::GERMANY_TROUBLE_WITH_AUTHORITIES, Key::SUFFERS_REPRESSION}},
        {"career in the west in chapter 4 survives the final days twice over",
         {false, Gender::female, 25, View::Anarchist, Job::Freelancer},
         4,
         Key::MAKES_CAREER_IN_WEST_GERMANY,
         Key::STILL_SURVIVING_FINAL_DAYS,
         {Key::STILL_SURVIVING_FINAL_DAYS, Key::STILL_SURVIVING_FINAL_DAYS},
         {Key::SURVIVING_FINAL_DAYS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Person(c.who, c.chapter);
        generator->eEnding = c.ending;
        EXPECT_EQ(generator->MiddleCandidates(), c.middles);
        generator->eMiddle = c.middle;
        EXPECT_EQ(generator->BeginningCandidates(), c.beginnings);
    }
}

TEST_F(EpilogueGeneratorTest, DrawsEachCandidateByItsShareOfTheList) {
    auto person = Person({false, Gender::female, 30, View::SocialDemocrat, Job::Worker}, 1);
    generator->eEnding = Key::POLITICIAN_WEST;
    generator->eMiddle = Key::SUCCESSFUL_EMIGRATES;
    engine::Random::InitState(7);
    std::map<Key, int> counts;
    for (int i = 0; i < 5000; ++i) {
        generator->PickBeginning_Ch1();
        ++counts[generator->eBeginning];
    }
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[Key::STAYS_IN_GERMANY_HEAD_DOWN] / 5000.0, 0.2, 0.03);
    EXPECT_NEAR(counts[Key::GERMANY_KEEP_RESISTING] / 5000.0, 0.4, 0.03);
    EXPECT_NEAR(counts[Key::GERMANY_TROUBLE_WITH_AUTHORITIES] / 5000.0, 0.4, 0.03);
}

TEST_F(EpilogueGeneratorTest, AStepWithoutCandidatesLeavesItsPartEmptyAndTheOthersStand) {
    auto person = Person({false, Gender::male, 30, View::SocialDemocrat, Job::Worker}, 3);
    // The hiding ending is the one draw that leaves chapter 3 without a beginning.
    const Keys endings = generator->EndingCandidates();
    const int hiding = static_cast<int>(
        std::find(endings.begin(), endings.end(), Key::SURVIVES_IN_HIDING) - endings.begin());
    engine::Random::Script(
        {engine::Random::DrawFor(hiding, 0, static_cast<int>(endings.size())), 0.0});
    engine::LogCapture log;
    const EpilogueGenerator::Parts parts = generator->CreateEpilogueMilestones(person);
    EXPECT_EQ(parts[0], Key::NONE);
    EXPECT_EQ(parts[1], Key::STILL_SURVIVING_FINAL_DAYS);
    EXPECT_EQ(parts[2], Key::SURVIVES_IN_HIDING);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "EPILOGUE\tNo possible beginning part!\n\tEnding: "
                             "SURVIVES_IN_HIDING Middle: STILL_SURVIVING_FINAL_DAYS"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Epilogue\tChapter3individual epilogue is undefined, "
                             "using Ch1."));
}

TEST_F(EpilogueGeneratorTest, ChapterFourAlwaysHasABeginning) {
    engine::Random::InitState(11);
    for (int i = 0; i < 300; ++i) {
        Who who;
        who.jewish = i % 3 == 0;
        who.gender = i % 2 ? Gender::male : Gender::female;
        who.age = 18 + i % 53;
        who.view = static_cast<View>(1 + i % 10);
        who.job = static_cast<Job>(1 + i % 5);
        auto person = Person(who, 4);
        const EpilogueGenerator::Parts parts = generator->CreateEpilogueMilestones(person);
        EXPECT_NE(parts[0], Key::NONE) << i;
        EXPECT_NE(parts[2], Key::NONE) << i;
    }
}

TEST_F(EpilogueGeneratorTest, TheDeadAndTheImprisonedKeepTheirFate) {
    engine::Random::InitState(3);
    auto person = Person({false, Gender::female, 30, View::Communist, Job::WhiteCollar}, 1);
    person->status = MemberData::Status::dead;
    EXPECT_EQ(generator->CreateEpilogueMilestones(person),
              (EpilogueGenerator::Parts{Key::NONE, Key::NONE, Key::DIES_DURING_MISSION}));
    person->status = MemberData::Status::died_in_prison;
    EXPECT_EQ(generator->CreateEpilogueMilestones(person)[2], Key::DIES_IN_PRISON);
    person->status = MemberData::Status::arrested;
    const std::set<Key> custody = {Key::DIES_IN_CONCENTRATION_CAMP, Key::DIES_IN_PRISON};
    for (int i = 0; i < 50; ++i) {
        const EpilogueGenerator::Parts parts = generator->CreateEpilogueMilestones(person);
        EXPECT_EQ(custody.count(parts[2]), 1u) << engine::Enum<Key>::Name(parts[2]);
        EXPECT_NE(parts[1], Key::NONE);
    }
}

}  // namespace
