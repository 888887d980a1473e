#include <gtest/gtest.h>

#include <ostream>

#include "PeopleFixture.h"
#include "base/actions/ActionObject.h"
#include "engine/core/Random.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

using Origin = PersecutedData::Origin;
using District = keys::DistrictKey;
using Gender = MemberData::Gender;

class PersecutedListsTest : public ::testing::Test, public PeopleFixture {
protected:
    void TearDown() override { engine::Random::ClearScript(); }

    std::shared_ptr<PersecutedData> Imprisoned(const std::string& name, Origin origin,
                                               District district) {
        auto entry = Entry(Person(name));
        entry->origin = origin;
        entry->arrestDistrict = district;
        arrests->imprisonedPersecuted.push_back(entry);
        return entry;
    }
};

TEST_F(PersecutedListsTest, EnsuringPrisonersReturnsEveryoneAlreadyHeldThere) {
    for (const char* name : {"A", "B", "C"})
        Imprisoned(name, Origin::PoliticalPrisoner, District::PANKOW);
    Imprisoned("Elsewhere", Origin::PoliticalPrisoner, District::MITTE);
    Imprisoned("Other", Origin::Deserter, District::PANKOW);
    auto held = arrests->EnshureArrested(Origin::PoliticalPrisoner, 2, District::PANKOW);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0]->surName, "A");
    EXPECT_EQ(held[2]->surName, "C");
    EXPECT_TRUE(controller->requests.empty());
    EXPECT_EQ(arrests->imprisonedPersecuted.size(), 5u);
}

TEST_F(PersecutedListsTest, EnsuringPrisonersTopsUpWithNewPeopleImprisonedInTheDistrict) {
    Imprisoned("A", Origin::PoliticalPrisoner, District::PANKOW);
    auto held = arrests->EnshureArrested(Origin::PoliticalPrisoner, 2, District::PANKOW);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[1]->surName, "Made1");
    EXPECT_TRUE(held[1]->isPersecuted);
    ASSERT_EQ(arrests->imprisonedPersecuted.size(), 2u);
    EXPECT_EQ(arrests->imprisonedPersecuted[1]->arrestDistrict, District::PANKOW);
    EXPECT_EQ(arrests->imprisonedPersecuted[1]->origin, Origin::PoliticalPrisoner);
    EXPECT_EQ(controller->namedSupporters.back(), held[1]);
}

struct OriginCase {
    const char* name;
    Origin origin;
    Gender gender;
    bool jewish;
    MemberData::SexualOrientation orientation;
    bool missingRule;
};

void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

class GeneratedOriginTest : public ::testing::TestWithParam<OriginCase>, public PeopleFixture {};

// Homosexual and NONE have no rule of their own in the lists of traits; both still give a
// person, the first with its trait, the second with nothing fixed and an error.
TEST_P(GeneratedOriginTest, EveryOriginGivesAPersonWithItsTrait) {
    const OriginCase& c = GetParam();
    engine::LogCapture cap;
    auto entry = arrests->GeneratePersecuted(c.origin, District::WEDDING);
    ASSERT_NE(entry, nullptr);
    auto person = entry->character.lock();
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(entry->origin, c.origin);
    EXPECT_EQ(entry->charID, person->charID);
    EXPECT_TRUE(person->isPersecuted);
    ASSERT_EQ(controller->requests.size(), 1u);
    const auto& request = controller->requests[0];
    EXPECT_EQ(request.gender, c.gender);
    EXPECT_EQ(request.jewish, c.jewish ? 1 : -1);
    EXPECT_EQ(request.orientation, c.orientation);
    if (c.gender == Gender::male) {
        EXPECT_GE(request.age, 20);
        EXPECT_LE(request.age, 39);
    } else {
        EXPECT_EQ(request.age, -1);
    }
    EXPECT_EQ(cap.Contains(engine::LogLevel::Error,
                           "Missing PersecutionType " + engine::Enum<Origin>::Name(c.origin)),
              c.missingRule);
}

using Orientation = MemberData::SexualOrientation;
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneratedOriginTest,
    ::testing::Values(
        OriginCase{"Deserter", Origin::Deserter, Gender::male, false, Orientation::none, false},
        OriginCase{"WarPrisoner", Origin::WarPrisoner, Gender::male, false, Orientation::none,
                   false},
        OriginCase{"JewishCitizen", Origin::JewishCitizen, Gender::none, true, Orientation::none,
                   false},
        OriginCase{"CriticalVoice", Origin::CriticalVoice, Gender::none, false, Orientation::none,
                   false},
        OriginCase{"Homosexual", Origin::Homosexual, Gender::none, false, Orientation::homosexual,
                   false},
        OriginCase{"NONE", Origin::NONE, Gender::none, false, Orientation::none, true}),
    [](const ::testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.name); });

TEST_F(PersecutedListsTest, AFittingUnmarriedSupporterIsChosenBeforeAnyoneIsMade) {
    auto married = Person("Married");
    married->jewish = true;
    married->isPersecuted = false;
    married->spouseID = 77;
    auto persecuted = Person("Persecuted");
    persecuted->jewish = true;
    auto fitting = Person("Fitting");
    fitting->jewish = true;
    fitting->isPersecuted = false;
    const size_t supporters = controller->namedSupporters.size();
    auto entry = arrests->GeneratePersecuted(Origin::ConcentrationCamp, District::MITTE);
    EXPECT_EQ(entry->character.lock(), fitting);
    EXPECT_TRUE(fitting->isPersecuted);
    EXPECT_TRUE(controller->requests.empty());
    EXPECT_EQ(controller->namedSupporters.size(), supporters);
}

TEST_F(PersecutedListsTest, MakingAnUnmarriedPersonEndsEvenWhenEveryDrawIsMarried) {
    controller->marriedDraws = 1000;
    engine::LogCapture cap;
    auto entry = arrests->GeneratePersecuted(Origin::ForcedLaborer, District::MITTE);
    ASSERT_NE(entry, nullptr);
    auto person = entry->character.lock();
    EXPECT_EQ(controller->requests.size(), static_cast<size_t>(ArrestController::kGenerationTries));
    EXPECT_EQ(person->spouseID, -1);
    EXPECT_EQ(person->familyStatus, MemberData::MaritalStatus::single);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No unmarried person after"));
}

TEST_F(PersecutedListsTest, MarriedDrawsAreRetriedUntilAnUnmarriedOneComes) {
    controller->marriedDraws = 2;
    auto person =
        arrests->GeneratePersecuted(Origin::ForcedLaborer, District::MITTE)->character.lock();
    EXPECT_EQ(controller->requests.size(), 3u);
    EXPECT_EQ(person->surName, "Made3");
    EXPECT_EQ(controller->namedSupporters.back(), person)
        << "only the one taken joins the supporters";
}

TEST_F(PersecutedListsTest, ProtectedPeopleAreAddedFromEveryOriginAtTheChaptersPrison) {
    arrests->standardPrisonCh3 = District::SPANDAU;
    controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter3;
    const int last = static_cast<int>(Origin::Homosexual);
    engine::Random::Script(
        {engine::Random::DrawFor(last, 1, last + 1), engine::Random::DrawFor(1, 1, last + 1)});
    arrests->GenerateAndAddProtected(2);
    ASSERT_EQ(arrests->protectedPersecuted.size(), 2u);
    EXPECT_EQ(arrests->protectedPersecuted[0]->origin, Origin::Homosexual);
    EXPECT_EQ(arrests->protectedPersecuted[1]->origin, Origin::BrandedAsocial);
    EXPECT_EQ(arrests->protectedPersecuted[0]->arrestDistrict, District::SPANDAU);
    EXPECT_EQ(ArrestController::ProtectedCount(), 2);
    arrests->GenerateAndAddProtected(0);
    arrests->GenerateAndAddProtected(-3);
    EXPECT_EQ(ArrestController::ProtectedCount(), 2);
}

TEST_F(PersecutedListsTest, TheStandardPrisonFollowsTheChapter) {
    arrests->standardPrisonCh1 = District::WEDDING;
    arrests->standardPrisonCh2 = District::PANKOW;
    arrests->standardPrisonCh4 = District::TREPTOW;
    const std::pair<GameSystemData::Chapter, District> cases[] = {
        {GameSystemData::Chapter::Chapter1, District::WEDDING},
        {GameSystemData::Chapter::Chapter2, District::PANKOW},
        {GameSystemData::Chapter::Chapter3, District::MITTE},
        {GameSystemData::Chapter::Chapter4, District::TREPTOW},
        {static_cast<GameSystemData::Chapter>(7), District::MITTE},
    };
    for (const auto& [chapter, prison] : cases) {
        controller->gameSystemData.gameChapter = chapter;
        EXPECT_EQ(arrests->standardPrison(), prison)
            << engine::Enum<GameSystemData::Chapter>::Name(chapter);
    }
}

TEST_F(PersecutedListsTest, UncaredPeopleAreTheUnhiddenNotPlacedOnAPlannedActionCutToTheMost) {
    auto hidden = Entry(Person("Hidden"), static_cast<int>(District::MITTE));
    auto placed = Entry(Person("Placed"));
    auto first = Entry(Person("First"));
    auto second = Entry(Person("Second"));
    auto third = Entry(Person("Third"));
    arrests->protectedPersecuted = {hidden, placed, first, second, third};
    auto* action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
    action->gameObject().transform().SetParent(&controller->gameObject().transform());
    action->actionKey = keys::ActionKey::FREE_PRISONER;
    action->additionalChars = {placed->character.lock()};
    engine::LogCapture cap;
    auto uncared = arrests->GetUncaredPersecuted(2);
    ASSERT_EQ(uncared.size(), 2u);
    EXPECT_EQ(uncared[0], first->character.lock());
    EXPECT_EQ(uncared[1], second->character.lock());
    EXPECT_TRUE(cap.Contains("Mission FREE_PRISONER AC = 1"));
    EXPECT_TRUE(cap.Contains("  removing Placed Brandt"));
    EXPECT_TRUE(cap.Contains("Found 2 persecuted."));
    EXPECT_EQ(arrests->ProtectedWithoutHideout().size(), 4u);
}

TEST_F(PersecutedListsTest, ProtectedByOriginFreedAtTheEndOfTurnAndTheUncaredGoMissing) {
    auto a = Entry(Person("A"));
    a->origin = Origin::Deserter;
    auto b = Entry(Person("B"), static_cast<int>(District::MITTE));
    b->origin = Origin::Deserter;
    auto c = Entry(Person("C"));
    arrests->protectedPersecuted = {a, b};
    arrests->recentlyFreed = {c};
    EXPECT_EQ(arrests->GetPersecuted(Origin::Deserter), (ArrestController::PersecutedList{a, b}));
    EXPECT_TRUE(arrests->GetPersecuted(Origin::JewishCitizen).empty());
    arrests->FreedBecomeProtected();
    EXPECT_EQ(arrests->protectedPersecuted, (ArrestController::PersecutedList{a, b, c}));
    EXPECT_TRUE(arrests->recentlyFreed.empty());
    EXPECT_EQ(arrests->UncaredProtectedGoMissing(), 2);
    EXPECT_EQ(arrests->protectedPersecuted, (ArrestController::PersecutedList{b}));
    EXPECT_EQ(arrests->missingPersecuted, (ArrestController::PersecutedList{c, a}))
        << "walked from the last";
}

TEST_F(PersecutedListsTest, FindingAPersecutionLooksInProtectedRescuedThenImprisoned) {
    auto person = Person("Sought");
    auto imprisoned = Entry(person);
    auto rescued = Entry(person);
    arrests->imprisonedPersecuted = {imprisoned};
    EXPECT_EQ(arrests->FindPersecution(*person), imprisoned);
    arrests->rescuedPersecuted = {rescued};
    EXPECT_EQ(arrests->FindPersecution(*person), rescued);
    person->isPersecuted = false;
    engine::LogCapture cap;
    EXPECT_EQ(arrests->FindPersecution(*person), nullptr);
    EXPECT_TRUE(
        cap.Contains(engine::LogLevel::Warning, "Falsely assumed Sought Brandt is persecuted."));
}

TEST_F(PersecutedListsTest,
       LoadingFindsCandidatesAgainAndDropsEntriesWithoutAPersonOrMendsBadHideouts) {
    auto candidate = std::make_shared<MemberData>();
    candidate->Initialize();
    candidate->surName = "Candidate";
    controller->memberCandidates.push_back(candidate);
    auto supporter = Person("Supporter");

    ArrestController::SavedLists saved;
    auto fromCandidate = std::make_shared<PersecutedData>();
    fromCandidate->charID = candidate->charID;
    auto badHideout = std::make_shared<PersecutedData>();
    badHideout->charID = supporter->charID;
    badHideout->hideOutDistrictID = 99;
    auto nobody = std::make_shared<PersecutedData>();
    nobody->charID = 123456;
    auto noID = std::make_shared<PersecutedData>();
    saved[2] = {fromCandidate, nobody, badHideout, noID};

    engine::LogCapture cap;
    arrests->DeSerialiseLists(saved);
    ASSERT_EQ(arrests->protectedPersecuted.size(), 2u);
    EXPECT_EQ(arrests->protectedPersecuted[0]->character.lock(), candidate);
    EXPECT_EQ(arrests->protectedPersecuted[1]->character.lock(), supporter);
    EXPECT_EQ(arrests->protectedPersecuted[1]->hideOutDistrictID, -1);
    EXPECT_TRUE(
        cap.Contains(engine::LogLevel::Warning, "No person #123456 for a persecuted entry"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No person #-1 for a persecuted entry"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "saved in the unknown hideout 99"));
}

}  // namespace

namespace {

TEST(RunPeopleTest, TheRunsGeneratorMakesAPersonWithTheAskedTraits) {
    ResolutionFixture f;
    EXPECT_EQ(f.controller->GeneratePerson(Gender::male, 30, 1,
                                           MemberData::SexualOrientation::homosexual),
              nullptr);
    auto* generator = f.controller->gameObject().AddComponent<CharacterGeneratorSVG>();
    generator->surnames_male = {"Kurt"};
    generator->surnames_female = {"Greta"};
    generator->lastnames = {"Lenz"};
    generator->occupations = {MemberData::Occupation::Worker};
    f.controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    auto person = f.controller->GeneratePerson(Gender::male, 30, 1,
                                               MemberData::SexualOrientation::homosexual);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->gender, Gender::male);
    EXPECT_EQ(person->age(), 30);
    EXPECT_TRUE(person->jewish);
    EXPECT_EQ(person->sexualOrientation, MemberData::SexualOrientation::homosexual);
}

}  // namespace
