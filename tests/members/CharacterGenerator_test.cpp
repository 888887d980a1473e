#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "engine/core/Random.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "support/TestWorld.h"

namespace {

using G = MemberData::Gender;
using S = MemberData::SexualOrientation;
using M = MemberData::MaritalStatus;
using O = MemberData::Occupation;
using V = MemberData::PoliticalView;

TEST(CharacterGeneratorTest, GivenAgesAreClampedAndRandomisedCallsIgnoreGivenValues) {
    GeneratorFixture f;
    EXPECT_EQ(f.Make(G::male, 15, S::hetero)->age(), 18);
    EXPECT_EQ(f.Make(G::male, 80, S::hetero)->age(), 70);
    bool sawOther = false;
    for (int i = 0; i < 200; ++i) {
        auto person = f.generator->GenerateCharacter(true, false, G::male, 80, S::hetero, M::single,
                                                     1, O::Judge, V::Nazi);
        ASSERT_GE(person->age(), 21);
        ASSERT_LE(person->age(), 66);
        ASSERT_NE(person->occupation, O::Judge);
        ASSERT_NE(person->politicalView, V::Nazi);
        sawOther |= person->gender == G::female || !person->jewish;
    }
    EXPECT_TRUE(sawOther);
}

TEST(CharacterGeneratorTest, FamilyStatusAndSpouse) {
    GeneratorFixture f;
    struct Case {
        G gender;
        int age;
        S orientation;
        M expected;
    };
    const Case cases[] = {
        {G::male, 30, S::homosexual, M::single}, {G::female, 30, S::bisexual, M::single},
        {G::female, 41, S::hetero, M::widowed},  {G::male, 20, S::hetero, M::single},
        {G::male, 21, S::hetero, M::married},
    };
    for (const Case& c : cases) {
        auto person = f.Make(c.gender, c.age, c.orientation);
        EXPECT_EQ(person->familyStatus, c.expected) << c.age;
        EXPECT_EQ(person->spouse.expired(), c.expected != M::married) << c.age;
    }
    for (int i = 0; i < 50; ++i) {
        auto husband = f.Make(G::male, 30, S::hetero);
        auto wife = husband->spouse.lock();
        ASSERT_TRUE(wife) << "the spouse outlives the call that made it";
        EXPECT_EQ(wife->gender, G::female);
        EXPECT_GE(wife->age(), 20);
        EXPECT_LE(wife->age(), 31);
        EXPECT_EQ(wife->lastName, husband->lastName);
        EXPECT_EQ(wife->spouseID, husband->charID);
        EXPECT_EQ(husband->spouseID, wife->charID);
        EXPECT_EQ(wife->spouse.lock(), husband);
        EXPECT_EQ(wife->familyStatus, M::married);
        auto husbandOfWife = f.Make(G::female, 30, S::hetero)->spouse.lock();
        EXPECT_GE(husbandOfWife->age(), 28);
        EXPECT_LE(husbandOfWife->age(), 39);
    }
    EXPECT_EQ(f.Make(G::male, 30, S::hetero, M::divorced)->familyStatus, M::divorced);
}

TEST(CharacterGeneratorTest, JewishPersonsDrawFromTheJewishFamilyNamesAndRemapViews) {
    GeneratorFixture f;
    auto person =
        f.Make(G::male, 30, S::homosexual, M::none, 1, O::Teacher, V::CatholicConservative);
    EXPECT_TRUE(person->jewish);
    EXPECT_EQ(person->lastName, "Cohn");
    EXPECT_EQ(person->politicalView, V::NationalConservative);
    EXPECT_EQ(person->emigrationWish, 9 - 3);
    EXPECT_EQ(
        f.Make(G::male, 30, S::homosexual, M::none, 1, O::Teacher, V::Communist)->politicalView,
        V::Communist);
    auto gentile =
        f.Make(G::male, 30, S::homosexual, M::none, 0, O::Teacher, V::CatholicConservative);
    EXPECT_NE(gentile->lastName, "Cohn");
    EXPECT_EQ(gentile->politicalView, V::CatholicConservative);
    EXPECT_EQ(gentile->emigrationWish, 4 - 3);
    EXPECT_EQ(f.generator->surnames_male.size(), 2u)
        << "normal mode drops the Jewish given names again";
}

TEST(CharacterGeneratorTest, PensionersHaveADrawnCategoryAndTheConservativePool) {
    GeneratorFixture f;
    for (int i = 0; i < 100; ++i) {
        auto person = f.Make(G::male, 30, S::homosexual, M::none, 0, O::Pensioner);
        ASSERT_NE(person->occupationCategory, MemberData::OccupationCategory::NONE);
        const V allowed[] = {V::NationalConservative, V::CatholicConservative, V::ChristianLiberal,
                             V::Monarchist};
        ASSERT_NE(std::find(std::begin(allowed), std::end(allowed), person->politicalView),
                  std::end(allowed));
        ASSERT_EQ(person->SkillSum(), 12);
    }
}

TEST(CharacterGeneratorTest, LooksFollowSkinGenderAndAge) {
    GeneratorFixture f;
    for (int i = 0; i < 200; ++i) {
        auto young = f.Make(G::female, 30, S::homosexual);
        ASSERT_EQ(young->portraitDataSVG.hair, "hair-f_f");
        ASSERT_EQ(young->portraitDataSVG.eye, "eye-a");
        ASSERT_EQ(young->portraitDataSVG.beard, "beard-none");
        ASSERT_EQ(young->portraitDataSVG.shape.find("_b"), std::string::npos)
            << "white is the default skin";
        auto old = f.Make(G::male, 60, S::homosexual);
        ASSERT_NE(old->portraitDataSVG.hair, "hair-f_f");
        ASSERT_EQ(old->portraitDataSVG.dress, "dress-m_m");
    }
}

TEST(CharacterGeneratorTest, AnEmptyPoolIsNamedAndDoesNotStopTheGeneration) {
    GeneratorFixture f;
    f.generator->surnames_female.clear();
    f.generator->hairs.clear();
    f.generator->occupations.clear();
    f.generator->occupations_female_only.clear();
    engine::LogCapture cap;
    auto person = f.Make(G::female, 30, S::homosexual, M::none, 0);
    EXPECT_EQ(person->surName, "Niemand");
    EXPECT_TRUE(person->portraitDataSVG.hair.empty());
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "No given names"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "No hair part"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "No occupations"));
}

TEST(CharacterGeneratorTest, StartGroupOnceTheTablesAreLoaded) {
    GeneratorFixture f;
    f.controller->availableQuirkKeys = {keys::QuirkKey::Leader, keys::QuirkKey::Plotter,
                                        keys::QuirkKey::Activist};
    f.controller->gameSystemData.SetSupporter(7);
    DataController::LoadFinished.Raise();
    DataController::LoadFinished.Raise();  // a second raise must not make a second group
    ASSERT_EQ(f.controller->GroupSize(), 3);
    std::set<int> ids;
    for (const auto& member : f.controller->allMemberData) {
        ASSERT_TRUE(member);
        EXPECT_EQ(member->status, MemberData::Status::active);
        ids.insert(member->charID);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(f.controller->Player()->isPlayerCharacter);
    EXPECT_EQ(f.controller->Player()->characterQuirk, keys::QuirkKey::You);
    EXPECT_NE(f.controller->allMemberData[1]->characterQuirk, keys::QuirkKey::none);
    EXPECT_EQ(f.controller->gameSystemData.groupName, f.controller->Player()->lastName + "-" +
                                                          f.controller->allMemberData[1]->lastName +
                                                          "-Gruppe");
    EXPECT_EQ(f.controller->gameSystemData.mostMembersHad, 3);
    EXPECT_EQ(f.controller->gameSystemData.mostSupportHad, 7);
    EXPECT_EQ(f.controller->charGen.Get(), f.generator);
    size_t spouses = 0;
    for (const auto& member : f.controller->allMemberData)
        spouses += member->spouse.expired() ? 0 : 1;
    EXPECT_EQ(f.controller->namedSupporters.size(), spouses);
}

}  // namespace
