#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/DataController.h"
#include "support/TestWorld.h"

namespace {

using Quirk = keys::QuirkKey;
using View = MemberData::PoliticalView;

bool Has(const std::vector<Quirk>& list, Quirk quirk) {
    return std::find(list.begin(), list.end(), quirk) != list.end();
}

class QuirkAssignmentTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;

    void SetUp() override {
        std::string table = "ID\tNotForMember\tEnglish(m)\n";
        for (Quirk quirk : engine::Enum<Quirk>::Values())
            if (quirk != Quirk::none)
                table += engine::Enum<Quirk>::Name(quirk) +
                         (quirk == Quirk::You ? "\tx\tx\n" : "\t\tx\n");
        world.PutDataTable("quirkdata", table);
        world.AddLoader();
        controller = world.AddController();
        world.driver.Step(3);
        controller->LoadQuirkData();
    }

    MemberData Person(int age, MemberData::Gender gender, int empathy, View view) {
        MemberData person;
        person.SetAge(age);
        person.gender = gender;
        person.empathy = empathy;
        person.politicalView = view;
        person.surName = "Erna";
        person.lastName = "Falk";
        return person;
    }
};

}  // namespace

TEST_F(QuirkAssignmentTest, AgeGenderEmpathyAndPoliticsRuleQuirksOut) {
    auto fitting = DataController::FindFittingQuirksForMember(
        Person(50, MemberData::Gender::female, 2, View::Communist), controller->availableQuirkKeys);
    for (Quirk ruledOut : {Quirk::War_invalid, Quirk::Athlete, Quirk::Speaker, Quirk::Religious})
        EXPECT_FALSE(Has(fitting, ruledOut)) << engine::Enum<Quirk>::Name(ruledOut);
    // Only anarchists and liberals are never party hacks; a communist can be one.
    EXPECT_TRUE(Has(fitting, Quirk::Party_hack));
    EXPECT_TRUE(Has(fitting, Quirk::Secular));
    EXPECT_FALSE(Has(fitting, Quirk::You));
    EXPECT_EQ(controller->availableQuirkKeys.size(), 35u) << "the list given is not changed";
}

TEST_F(QuirkAssignmentTest, PoliticalViewsLoseOnlyTheirOwnQuirks) {
    struct Case {
        View view;
        std::vector<Quirk> lost;
    };
    const Case cases[] = {
        {View::ModerateLiberal, {Quirk::Party_hack}},
        {View::ChristianLiberal, {Quirk::Secular, Quirk::Party_hack}},
        {View::CatholicConservative, {Quirk::Secular}},
        {View::Anarchist, {Quirk::Religious, Quirk::Party_hack}},
        {View::NationalConservative, {}},
        {View::Monarchist, {}},
        {View::Nazi, {}},
    };
    for (const Case& c : cases) {
        // A 40-year-old man with empathy 5 passes every rule but the political ones.
        auto fitting = DataController::FindFittingQuirksForMember(
            Person(40, MemberData::Gender::male, 5, c.view), controller->availableQuirkKeys);
        EXPECT_EQ(fitting.size(), 35u - c.lost.size()) << engine::Enum<View>::Name(c.view);
        for (Quirk quirk : c.lost) EXPECT_FALSE(Has(fitting, quirk));
    }
}

TEST_F(QuirkAssignmentTest, EveryQuirkIsHandedOutOnceUntilTheNextLoad) {
    std::vector<Quirk> given;
    for (int i = 0; i < 40; ++i) {
        MemberData person = Person(40, MemberData::Gender::male, 5, View::NationalConservative);
        controller->ApplyRandomQuirkToMember(person);
        if (person.characterQuirk != Quirk::none) given.push_back(person.characterQuirk);
    }
    EXPECT_EQ(given.size(), 35u);
    std::sort(given.begin(), given.end());
    EXPECT_EQ(std::adjacent_find(given.begin(), given.end()), given.end());
    EXPECT_FALSE(Has(given, Quirk::You));
    EXPECT_TRUE(controller->availableQuirkKeys.empty());

    controller->LoadQuirkData();
    controller->LoadQuirkData();
    EXPECT_EQ(controller->availableQuirkKeys.size(), 35u);
    EXPECT_EQ(controller->allQuirks.size(), 36u);
}

TEST_F(QuirkAssignmentTest, TheDrawnQuirkIsLoggedAndTakenOffTheList) {
    engine::Random::Script({engine::Random::DrawFor(0, 0, 35)});
    MemberData person = Person(40, MemberData::Gender::male, 5, View::NationalConservative);
    controller->ApplyRandomQuirkToMember(person);
    EXPECT_EQ(person.characterQuirk, Quirk::War_invalid);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Quirk\tWar_invalid to Erna Falk\n"));
    EXPECT_FALSE(Has(controller->availableQuirkKeys, Quirk::War_invalid));
    engine::Random::ClearScript();
}

TEST_F(QuirkAssignmentTest, LookingUpAQuirkTheTableLacksLogsAndGivesNothing) {
    EXPECT_NE(controller->GetSpecificQuirk(Quirk::You), nullptr);
    EXPECT_EQ(controller->GetSpecificQuirk(Quirk::none), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "can't find quirk none"));
}
