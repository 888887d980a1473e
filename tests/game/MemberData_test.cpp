#include "base/MemberData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "narrative/MemberEventController.h"
#include "support/TestWorld.h"

namespace {

using Ability = MemberData::Ability;
using Status = MemberData::Status;

struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

TEST(MemberDataTest, SavesItsFortyFieldsInOrderAndNoLinks) {
    MemberData member;
    FieldNames visitor;
    member.Fields(visitor);
    ASSERT_EQ(visitor.names.size(), 40u);
    EXPECT_EQ(visitor.names.front(), "surName");
    EXPECT_EQ(visitor.names[3], "portraitIDs");
    EXPECT_EQ(visitor.names.back(), "isPersecuted");
    std::set<std::string> saved(visitor.names.begin(), visitor.names.end());
    for (const char* rebuilt : {"portraitDataSVG", "spouse", "skinTone2", "currentActionObject"})
        EXPECT_EQ(saved.count(rebuilt), 0u) << rebuilt;
}

TEST(MemberDataTest, Defaults) {
    MemberData member;
    EXPECT_EQ(member.birthyear, 1910);
    EXPECT_EQ(member.SkillSum(), 5);
    EXPECT_EQ(member.level, 1);
    EXPECT_EQ(member.spouseID, -1);
    EXPECT_EQ(member.skinTone, "white");
    EXPECT_EQ(member.status, Status::active);
    EXPECT_EQ(member.loyalty, 50);
    EXPECT_EQ(member.energy, 100);
}

TEST(MemberDataTest, EffectiveSkills) {
    struct Case {
        int raw;
        bool exhausted;
        bool injured;
        int effective;
    };
    engine::Log::SetEcho(false);
    for (const Case& c : {Case{5, false, false, 5}, Case{5, true, false, 2}, Case{5, true, true, 1},
                          Case{4, true, true, 1}, Case{3, true, false, 2}, Case{7, false, true, 4},
                          Case{0, false, false, 1}, Case{12, false, false, 10}}) {
        MemberData member;
        member.strength = c.raw;
        member.exhausted = c.exhausted;
        member.injuredWeeks = c.injured ? 2 : 0;
        EXPECT_EQ(member.GetSkillValue(Ability::strength, false), c.effective)
            << c.raw << c.exhausted << c.injured;
        EXPECT_EQ(member.GetSkillValue(Ability::strength, true), c.raw);
    }
    engine::LogCapture log;
    MemberData member;
    EXPECT_EQ(member.GetSkillValue(Ability::none, false), 0);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "UNWANTED\tGetSkillValue called with NONE\n"));
    EXPECT_EQ(member.GetSkillValue(static_cast<Ability>(9), false), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetSkillValue undefined for: 9"));
}

TEST(MemberDataTest, RatingWords) {
    MemberData member;
    const std::pair<int, const char*> cases[] = {
        {2, "poor"}, {3, "okay"}, {4, "good"}, {5, "very_good"}, {6, "excellent"}};
    for (const auto& [value, word] : cases) {
        member.empathy = value;
        EXPECT_EQ(member.GetAbilityInSpecificSkill(Ability::empathy), word);
    }
}

TEST(MemberDataTest, ASecondInjuryKills) {
    TestWorld world;
    DataController* controller = world.AddController();
    auto member = std::make_shared<MemberData>();
    member->surName = "Karl";
    EXPECT_TRUE(member->Injure(3));
    EXPECT_EQ(member->status, Status::injured);
    EXPECT_EQ(member->injuredWeeks, 3);
    EXPECT_FALSE(member->Injure(2));
    EXPECT_EQ(member->status, Status::dead);
    EXPECT_EQ(member->memberEventOutcomeToken.back(),
              MemberEventController::MemberEventKey::DIED_ON_MISSION);
    EXPECT_TRUE(controller->MemberDied);
    ASSERT_EQ(controller->membersToRemoveThisTurn.size(), 1u);
    EXPECT_EQ(controller->membersToRemoveThisTurn[0], member);
}

TEST(MemberDataTest, DyingInPrisonWhilePregnant) {
    engine::Log::SetEcho(false);
    MemberData member;
    member.pregnant = true;
    member.Die(true);
    EXPECT_EQ(member.status, Status::died_in_prison);
    EXPECT_EQ(member.memberEventOutcomeToken.back(),
              MemberEventController::MemberEventKey::DIED_IN_PRISON_PREGNANT);
    EXPECT_TRUE(member.IsMemberActive());
}

TEST(MemberDataTest, AnArrestedPersonStaysArrestedThroughInjuryAndRecovery) {
    engine::Log::SetEcho(false);
    MemberData member;
    member.status = Status::arrested;
    member.roundsArrested = 5;
    EXPECT_TRUE(member.Injure(3));
    EXPECT_EQ(member.status, Status::arrested);
    EXPECT_FALSE(member.Recuperate());
    EXPECT_FALSE(member.Recuperate());
    EXPECT_TRUE(member.Recuperate());
    EXPECT_EQ(member.status, Status::arrested);
    member.roundsArrested = 0;
    member.status = Status::injured;
    EXPECT_FALSE(member.Recuperate());
    EXPECT_EQ(member.status, Status::injured);
}

TEST(MemberDataTest, ActiveAndInjuredStates) {
    for (Status s : engine::Enum<Status>::Values()) {
        MemberData member;
        member.status = s;
        EXPECT_EQ(member.IsMemberActive(), s != Status::arrested && s != Status::dead)
            << engine::Enum<Status>::Name(s);
    }
}

TEST(MemberDataTest, HeatNeverBelowZero) {
    engine::Log::SetEcho(false);
    MemberData member;
    member.individualHeat = 7;
    EXPECT_EQ(member.SetIndividualHeat(-5), -7);
    EXPECT_EQ(member.GetIndividualHeat(), 0);
}

TEST(MemberDataTest, JobListsAndUnknownGroups) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    EXPECT_EQ(MemberData::GetJobList(MemberData::OccupationCategory::Academic).front(),
              MemberData::Occupation::Teacher);
    EXPECT_EQ(MemberData::GetJobList(MemberData::OccupationCategory::Worker).size(), 20u);
    EXPECT_TRUE(MemberData::GetJobList(MemberData::OccupationCategory::NONE).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Missing Job Cathegory: NONE"));
}

TEST(MemberDataTest, FindByIdPrefersGroupMembers) {
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = world.AddController();
    auto member = std::make_shared<MemberData>();
    member->charID = 77;
    auto candidate = std::make_shared<MemberData>();
    candidate->charID = 77;
    controller->allMemberData[1] = member;
    controller->memberCandidates.push_back(candidate);
    std::shared_ptr<MemberData> found;
    EXPECT_TRUE(MemberData::FindByID(77, found));
    EXPECT_EQ(found, member);
    EXPECT_FALSE(MemberData::FindByID(78, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find CharacterID: 78"));
}

TEST(MemberDataTest, IdsOnlyGrow) {
    MemberData a, b;
    a.Initialize();
    b.Initialize();
    EXPECT_EQ(b.charID, a.charID + 1);
    MemberData loaded;
    loaded.charID = b.charID + 10;
    loaded.Deserialise();
    MemberData next;
    next.Initialize();
    EXPECT_EQ(next.charID, b.charID + 11);
}

TEST(MemberDataTest, PortraitPartsSaveAsIndicesAndRestoreClamped) {
    TestWorld world;
    DataController* controller = world.AddController();
    auto* generator = controller->gameObject().AddComponent<CharacterGeneratorSVG>();
    controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    generator->hairs = {"hair_a", "hair_b"};
    generator->noses = {"nose_a"};
    MemberData member;
    member.portraitDataSVG.hair = "hair_b";
    member.portraitDataSVG.nose = "nose_gone";
    member.Serialise();
    EXPECT_EQ(member.portraitIDs.hair, 1);
    EXPECT_EQ(member.portraitIDs.nose, -1);
    member.Deserialise();
    EXPECT_EQ(member.portraitDataSVG.hair, "hair_b");
    EXPECT_EQ(member.portraitDataSVG.nose, "nose_a");
}

TEST(MemberDataTest, FounderNamesTheGroup) {
    TestWorld world;
    DataController* controller = world.AddController([](DataController& c) { c.startMember = 1; });
    auto player = std::make_shared<MemberData>();
    player->lastName = "Lindner";
    controller->SetPlayer(player);
    controller->SetFirstAsFounder();
    EXPECT_TRUE(player->isPlayerCharacter);
    EXPECT_EQ(player->characterQuirk, keys::QuirkKey::You);
    EXPECT_EQ(controller->gameSystemData.groupName, "Lindner-Gruppe");
    auto second = std::make_shared<MemberData>();
    second->lastName = "Wolff";
    controller->allMemberData.push_back(second);
    controller->SetFirstAsFounder();
    EXPECT_EQ(controller->gameSystemData.groupName, "Lindner-Wolff-Gruppe");
}

}  // namespace
