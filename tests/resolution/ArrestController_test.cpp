#include <gtest/gtest.h>

#include "ResolutionFixture.h"
#include "narrative/MemberEventController.h"

namespace {

using Key = MemberEventController::MemberEventKey;

TEST(ArrestControllerTest, ReleaseAndEscapeSetHeatLoyaltyAndTheImprisonedEntry) {
    struct Case {
        bool official;
        int heat;
        int loyalty;
        size_t recentlyFreed;
        const char* log;
    };
    const Case cases[] = {
        {true, 16, 50, 0, " was released from the prison.\n"},
        {false, 50, 60, 1, " FLEED out of confinement!\n"},
    };
    for (const Case& c : cases) {
        ResolutionFixture f;
        f.controller->week = 7;
        f.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
        auto person = f.Person("Ilse");
        person->status = MemberData::Status::arrested;
        person->SetHowLongMemberIsArrested(4);
        f.arrests->imprisonedPersecuted.push_back(ResolutionFixture::Entry(person));
        engine::LogCapture cap;
        f.arrests->FreeCharacter(*person, c.official);
        EXPECT_EQ(person->status, MemberData::Status::active);
        EXPECT_EQ(person->GetHowLongMemberIsArrested(), 0);
        EXPECT_EQ(person->GetIndividualHeat(), c.heat);
        EXPECT_EQ(person->loyalty, c.loyalty);
        EXPECT_TRUE(f.arrests->imprisonedPersecuted.empty());
        ASSERT_EQ(f.arrests->recentlyFreed.size(), c.recentlyFreed);
        if (c.recentlyFreed) {
            EXPECT_EQ(f.arrests->recentlyFreed[0]->freedDate.week, 7);
            EXPECT_EQ(f.arrests->recentlyFreed[0]->freedDate.chapter,
                      GameSystemData::Chapter::Chapter2);
        }
        EXPECT_TRUE(cap.Contains(std::string("Arrest\tIlse Brandt") + c.log));
    }
}

TEST(ArrestControllerTest, MemberWithArrestedSpouseSkipsThePlayerAndFallsBackToFormerMembers) {
    ResolutionFixture f;
    auto player = f.Person("Player", true);
    auto second = f.Person("Second", true);
    auto former = f.Person("Former");
    f.controller->namedSupporters.clear();
    f.controller->removedMember.push_back(former);
    player->memberEventOutcomeToken = {Key::PARTNER_MISSING};
    EXPECT_EQ(ArrestController::GetMemberWithArrestedSpouse(), nullptr);

    former->memberEventOutcomeToken = {Key::PARTNER_MISSING};
    engine::LogCapture cap;
    EXPECT_EQ(ArrestController::GetMemberWithArrestedSpouse(), former);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "Filled GetMemberWithArrestedSpouse with former memberFormer Brandt"));

    second->memberEventOutcomeToken = {Key::DIED_IN_PRISON, Key::PARTNER_MISSING};
    EXPECT_EQ(ArrestController::GetMemberWithArrestedSpouse(), second);
}

TEST(ArrestControllerTest, SavedListsKeepTheirOrderAndFindTheirPersonsAgain) {
    ResolutionFixture f;
    auto a = f.Person("A");
    auto b = f.Person("B");
    auto c = f.Person("C");
    f.arrests->imprisonedPersecuted.push_back(ResolutionFixture::Entry(a));
    f.arrests->protectedPersecuted.push_back(ResolutionFixture::Entry(b, 3));
    f.arrests->missingPersecuted.push_back(ResolutionFixture::Entry(c));
    f.arrests->imprisonedPersecuted[0]->charID = -1;  // only the person knows the id before saving

    ArrestController::SavedLists saved = f.arrests->SerialiseLists();
    EXPECT_EQ(saved[0][0]->charID, a->charID);

    // As read back from a file: ids only, no person links.
    ArrestController::SavedLists loaded;
    for (size_t i = 0; i < saved.size(); ++i)
        for (const auto& entry : saved[i]) {
            auto copy = std::make_shared<PersecutedData>(*entry);
            copy->character.reset();
            loaded[i].push_back(copy);
        }
    loaded[3].push_back(nullptr);
    f.arrests->DeSerialiseLists(loaded);
    ASSERT_EQ(f.arrests->imprisonedPersecuted.size(), 1u);
    EXPECT_EQ(f.arrests->imprisonedPersecuted[0]->character.lock(), a);
    EXPECT_EQ(&f.arrests->GetPersecuted(), &f.arrests->protectedPersecuted);
    EXPECT_EQ(f.arrests->GetPersecuted()[0]->character.lock(), b);
    EXPECT_TRUE(f.arrests->recentlyFreed.empty());
    EXPECT_TRUE(f.arrests->rescuedPersecuted.empty()) << "an empty entry of a save is dropped";
    EXPECT_EQ(f.arrests->missingPersecuted[0]->character.lock(), c);
}

TEST(ArrestControllerTest, ASecondKeeperRemovesItself) {
    ResolutionFixture f;
    engine::LogCapture cap;
    auto* second = engine::GameObject::Create("Other")->AddComponent<ArrestController>();
    f.world.driver.Step(1);
    EXPECT_EQ(ArrestController::instance.Get(), f.arrests);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Two ArrestControllers!"));
    (void)second;
}

}  // namespace
