#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "GeneratorFixture.h"
#include "engine/core/Random.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

using G = MemberData::Gender;
using S = MemberData::SexualOrientation;
using M = MemberData::MaritalStatus;
using O = MemberData::Occupation;
using V = MemberData::PoliticalView;
using C = MemberData::OccupationCategory;
using A = MemberData::Ability;

// One draw as the generator asks for it: the range it draws from and the result it must get.
struct Draw {
    int result, min, max;
};

// The next draw after a person is complete; a generator that drew more or fewer would read
// another value here.
constexpr Draw kSentinel{777, 0, 1000};

void Script(const std::vector<Draw>& draws) {
    engine::Random::ClearScript();
    for (const Draw& d : draws)
        engine::Random::Script({engine::Random::DrawFor(d.result, d.min, d.max)});
    engine::Random::Script(
        {engine::Random::DrawFor(kSentinel.result, kSentinel.min, kSentinel.max)});
}

struct Skills {
    int conspiracy, empathy, propaganda, strength, literacy;
};

struct Expected {
    G gender;
    S orientation;
    bool jewish;
    std::string skin;
    int age;
    std::string surName, lastName;
    O occupation;
    C category;
    V view;
    std::string shape, eye, beard, dress, hair;
    Skills skills;
    int emigrationWish;
    M family;
};

struct DrawCase {
    const char* name;
    std::vector<Draw> draws;
    Expected person;
    bool hasSpouse;
    Expected spouse;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// The look draws of a person whose every list but the named ones holds a single part.
std::vector<Draw> Look(int rare, int shape, int shapes, int eye, int eyes, int beard, int beards,
                       int hair, int hairs) {
    return {{rare, 0, 100}, {shape, 0, shapes}, {eye, 0, eyes}, {beard, 0, beards}, {0, 0, 1},
            {0, 0, 1},      {0, 0, 1},          {0, 0, 1},      {hair, 0, hairs}};
}

std::vector<Draw> Join(std::initializer_list<std::vector<Draw>> parts) {
    std::vector<Draw> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<DrawCase>& Cases() {
    static const std::vector<DrawCase> cases = {
        {"aMarriedWorkerOfThirtyWithHisWife",
         Join({{{0, 0, 2}, {50, 0, 100}, {50, 0, 100}, {50, 0, 100}, {50, 0, 100}, {30, 21, 43}},
               {{1, 0, 2}, {0, 0, 2}, {1, 0, 3}, {3, 0, 19}},
               Look(50, 0, 1, 0, 1, 1, 2, 0, 1),
               {{1, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}},
               {{5, 1, 6}, {5, 1, 6}, {2, 1, 6}, {3, 1, 6}},
               // the wife: age, orientation, Jewishness, skin, names, job, view, look, skills
               {{25, 20, 32}, {50, 0, 100}, {50, 0, 100}, {50, 0, 100}},
               {{0, 0, 2}, {1, 0, 2}, {0, 0, 3}, {0, 0, 36}},
               Look(50, 0, 1, 0, 1, 0, 1, 0, 1),
               {{0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}},
               {{1, 1, 6}, {1, 1, 6}, {1, 1, 6}, {1, 1, 6}, {1, 1, 6}},
               // the man's lists once more, for the sliders
               {{50, 0, 100}}}),
         {G::male,
          S::hetero,
          false,
          "white",
          30,
          "Kurt",
          "Brandt",
          O::Worker,
          C::Worker,
          V::Communist,
          "shape-a_w",
          "eye-a",
          "beard-m_m",
          "dress-m_m",
          "hair-m_m",
          {3, 2, 2, 2, 3},
          1,
          M::married},
         true,
         {G::female,
          S::hetero,
          false,
          "white",
          25,
          "Ilse",
          "Brandt",
          O::Teacher,
          C::Academic,
          V::CatholicConservative,
          "shape-a_w",
          "eye-a",
          "beard-none",
          "dress-f_f",
          "hair-f_f",
          {6, 1, 2, 1, 2},
          2,
          M::married}},
        {"aJewishPensionerOfSixtyTwoWidowedWithARareOldLook",
         Join({{{1, 0, 2}, {50, 0, 100}, {5, 0, 100}, {2, 0, 100}, {3, 0, 100}, {62, 54, 67}},
               {{2, 0, 3}, {0, 0, 1}, {5, 0, 13}, {3, 1, 6}, {12, 0, 21}},
               Look(5, 0, 1, 1, 2, 0, 1, 1, 2),
               {{0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}},
               {{4, 1, 6}, {4, 1, 6}, {4, 1, 6}, {4, 1, 6}, {4, 1, 6}}}),
         {G::female,
          S::hetero,
          true,
          "black",
          62,
          "Recha",
          "Cohn",
          O::Pensioner,
          C::WhiteCollar,
          V::NationalConservative,
          "shape-b_b",
          "eye-old_o",
          "beard-none",
          "dress-f_f",
          "hair-old_o",
          {1, 2, 1, 7, 1},
          3,
          M::widowed},
         false,
         {}},
        {"aBisexualTeacherOfTwentyOneStaysSingleWithARareShape",
         Join({{{0, 0, 2}, {15, 0, 100}, {50, 0, 100}, {50, 0, 100}, {50, 0, 100}, {21, 21, 43}},
               {{0, 0, 2}, {1, 0, 2}, {0, 0, 3}, {35, 0, 36}},
               Look(9, 1, 2, 0, 1, 0, 2, 0, 1),
               {{1, 0, 2}, {1, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}},
               {{4, 1, 6}, {4, 1, 6}, {4, 1, 6}}}),
         {G::male,
          S::bisexual,
          false,
          "white",
          21,
          "Otto",
          "Seidel",
          O::Teacher,
          C::Academic,
          V::Communist,
          "shape-c_w_r",
          "eye-a",
          "beard-none",
          "dress-m_m",
          "hair-m_m",
          {2, 2, 2, 4, 2},
          2,
          M::single},
         false,
         {}},
    };
    return cases;
}

class GeneratorDrawsTest : public ::testing::TestWithParam<DrawCase> {
protected:
    void TearDown() override { engine::Random::ClearScript(); }

    static void ExpectPerson(const MemberData& p, const Expected& e, const std::string& who) {
        EXPECT_EQ(p.gender, e.gender) << who;
        EXPECT_EQ(p.sexualOrientation, e.orientation) << who;
        EXPECT_EQ(p.jewish, e.jewish) << who;
        EXPECT_EQ(p.skinTone, e.skin) << who;
        EXPECT_EQ(p.skinTone2,
                  e.skin == "black" ? MemberData::Skintone::black : MemberData::Skintone::white)
            << who;
        EXPECT_EQ(p.age(), e.age) << who;
        EXPECT_EQ(p.surName, e.surName) << who;
        EXPECT_EQ(p.lastName, e.lastName) << who;
        EXPECT_EQ(p.occupation, e.occupation) << who;
        EXPECT_EQ(p.originalOccupation, e.occupation) << who;
        EXPECT_EQ(p.occupationCategory, e.category) << who;
        EXPECT_EQ(p.politicalView, e.view) << who;
        EXPECT_EQ(p.portraitDataSVG.shape, e.shape) << who;
        EXPECT_EQ(p.portraitDataSVG.eye, e.eye) << who;
        EXPECT_EQ(p.portraitDataSVG.beard, e.beard) << who;
        EXPECT_EQ(p.portraitDataSVG.dress, e.dress) << who;
        EXPECT_EQ(p.portraitDataSVG.hair, e.hair) << who;
        EXPECT_EQ(p.conspiracy, e.skills.conspiracy) << who;
        EXPECT_EQ(p.empathy, e.skills.empathy) << who;
        EXPECT_EQ(p.propaganda, e.skills.propaganda) << who;
        EXPECT_EQ(p.strength, e.skills.strength) << who;
        EXPECT_EQ(p.literacy, e.skills.literacy) << who;
        EXPECT_EQ(p.emigrationWish, e.emigrationWish) << who;
        EXPECT_EQ(p.familyStatus, e.family) << who;
    }

    GeneratorFixture f;
    DataController* controller = f.controller;
    CharacterGeneratorSVG* generator = f.generator;
};

TEST_P(GeneratorDrawsTest, givenDrawsGiveThisPerson) {
    const DrawCase& c = GetParam();
    Script(c.draws);
    auto person = generator->GenerateRandomCharacter();
    EXPECT_EQ(engine::Random::Range(kSentinel.min, kSentinel.max), kSentinel.result)
        << "the generator drew a different number of times";
    ASSERT_TRUE(person);
    ExpectPerson(*person, c.person, "person");
    auto spouse = person->spouse.lock();
    ASSERT_EQ(spouse != nullptr, c.hasSpouse);
    if (!spouse) return;
    ExpectPerson(*spouse, c.spouse, "spouse");
    EXPECT_EQ(spouse->spouseID, person->charID);
    EXPECT_EQ(person->spouseID, spouse->charID);
    EXPECT_EQ(generator->generated_beards, (std::vector<std::string>{"beard-none", "beard-m_m"}))
        << "the working lists are the person's again, not the spouse's";
}

INSTANTIATE_TEST_SUITE_P(Persons, GeneratorDrawsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases above pin the order of the draws, which is fixed so that a scripted or seeded run
// meets the same people. This one leaves the order alone and checks what the draws add up to
// over many people: each share lies within four standard deviations of its chance.
TEST_F(GeneratorDrawsTest, manyRandomPeopleSpreadAsTheChancesSay) {
    engine::Random::ClearScript();
    engine::Random::InitState(20260);
    constexpr int kPeople = 4000;
    int women = 0, jewish = 0, black = 0, old = 0, homosexual = 0, bisexual = 0, married = 0;
    int whiteShapes = 0, rareShapes = 0, workers = 0, communistWorkers = 0;
    for (int i = 0; i < kPeople; ++i) {
        auto p = generator->GenerateRandomCharacter();
        ASSERT_TRUE(p);
        women += p->gender == G::female;
        jewish += p->jewish;
        black += p->skinTone == "black";
        old += p->age() >= 54;
        homosexual += p->sexualOrientation == S::homosexual;
        bisexual += p->sexualOrientation == S::bisexual;
        married += p->familyStatus == M::married;
        if (p->skinTone == "white") {
            ++whiteShapes;
            rareShapes += p->portraitDataSVG.shape == "shape-c_w_r";
        }
        if (p->occupation == O::Worker) {
            ++workers;
            communistWorkers += p->politicalView == V::Communist;
        }
    }
    const auto expectShare = [](int count, int of, double chance, const char* what) {
        const double sd = std::sqrt(of * chance * (1 - chance));
        EXPECT_NEAR(count, of * chance, 4 * sd) << what << ": " << count << " of " << of;
    };
    expectShare(women, kPeople, 0.5, "women");
    expectShare(jewish, kPeople, 0.10, "Jewish");
    expectShare(black, kPeople, 0.05, "black");
    expectShare(old, kPeople, 0.05, "old");
    expectShare(homosexual, kPeople, 0.10, "homosexual");
    expectShare(bisexual, kPeople, 0.10, "bisexual");
    // Hetero people of 21 and over marry, except women past 40, who are widowed.
    EXPECT_GT(married, kPeople / 2);
    EXPECT_LT(married, kPeople * 8 / 10);
    // The rare shape is kept in one pool of ten and is then one of two white shapes.
    expectShare(rareShapes, whiteShapes, 0.05, "rare shape");
    // A worker's view comes from a pool of 19 with five communists; Jewish people keep it.
    expectShare(communistWorkers, workers, 5.0 / 19, "communist workers");
}

// Regression: the spread of the last points looked at the halved value of an exhausted or
// injured member, so a member raised by a start set could get a skill above 10.
TEST_F(GeneratorDrawsTest, anExhaustedInjuredMemberAtLevelFiveNeverPassesTenInASkill) {
    MemberData member;
    member.level = 5;
    member.exhausted = true;
    member.injuredWeeks = 2;
    member.occupationCategory = C::NONE;
    Script(Join({{{2, 0, 3}, {0, 0, 3}, {0, 0, 3}, {0, 0, 3}, {0, 0, 3}},
                 std::vector<Draw>(8, Draw{1, 1, 6}),
                 {{2, 1, 6}, {2, 1, 6}}}));
    CharacterGeneratorSVG::GenerateStats(member);
    EXPECT_EQ(engine::Random::Range(kSentinel.min, kSentinel.max), kSentinel.result);
    EXPECT_EQ(member.GetSkillValue(A::conspiracy, true), 10);
    EXPECT_EQ(member.GetSkillValue(A::empathy, true), 3);
    EXPECT_EQ(member.SkillSum(), 16);
}

TEST_F(GeneratorDrawsTest, theDebugCountOfFurtherPersonsJoinsTheCandidatesAfterThePlayer) {
    controller->debugMode.GeneratePotentialMember = 2;
    controller->availableQuirkKeys = {keys::QuirkKey::Leader, keys::QuirkKey::Plotter};
    DataController::LoadFinished.Raise();
    ASSERT_EQ(controller->memberCandidates.size(), 2u);
    for (const auto& candidate : controller->memberCandidates) {
        ASSERT_TRUE(candidate);
        for (const auto& member : controller->allMemberData)
            EXPECT_NE(candidate->charID, member->charID);
    }
    EXPECT_GT(controller->memberCandidates[0]->charID, controller->memberCandidates[1]->charID)
        << "the newest candidate comes first";
}

}  // namespace
