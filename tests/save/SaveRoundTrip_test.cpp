/*
 * Saves a filled run, restarts the game, loads the file and checks that the state is the one from
 * before. Whatever a test wants to compare, it copies before Restart, the file name included,
 * because afterwards it reads everything anew through the fixture. Links between records are
 * compared by address, so a second copy with equal values does not pass. One test stays with the
 * written text and checks how the file begins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveFixture.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictData.h"
#include "game/DataController.h"
#include "narrative/GroupStory.h"
#include "support/SaveDurably.h"

// Test names carry the save point by name.
inline void PrintTo(SaveGame::SavePoint point, std::ostream* os) {
    *os << engine::Enum<SaveGame::SavePoint>::Name(point);
}

namespace {

using SavePoint = SaveGame::SavePoint;

// Flattens a freshly serialised SaveGame into one map from member name to text. The outer members
// get the prefix "SaveGame.", so a name found on both levels does not overwrite the other. Two
// stay out: dataControllerSerialisation is already spread out here, and savePoint is handed to
// SaveDurably, not set on this record.
std::map<std::string, std::string> GatheredState() {
    SaveGame record;
    record.Serialise();
    auto texts = FieldTexts::Of(record.dataControllerSerialisation);
    for (auto& [key, text] : FieldTexts::Of(record))
        if (key != "dataControllerSerialisation" && key != "savePoint")
            texts["SaveGame." + key] = text;
    return texts;
}

class SaveRoundTrip : public ::testing::TestWithParam<SavePoint> {};

TEST_P(SaveRoundTrip, aRunSavedRestartedAndLoadedHasEveryRecordMemberBack) {
    SaveFixture game;
    game.FillLateChapterRun();
    ASSERT_NE(game.controller->groupStoryData.Get(), nullptr);
    // Semicolons and line breaks inside the text are what a careless writer or reader of the file
    // would split on.
    game.controller->groupStoryData->groupStoryText =
        "2 February 1933\nThe group stayed hidden.;9 February 1933\nAda Roth was arrested.;";
    const auto before = GatheredState();
    // The map must hold 49 texts, so a change in their number stops the test here and cannot go
    // unnoticed.
    ASSERT_EQ(before.size(), 43u + 6u);
    ASSERT_TRUE(SaveDurably(GetParam()));
    const std::string name = game.controller->LastSaveGame();

    game.Restart();
    bool nextChapterStarted = false;
    // Set before Load, which calls the hook for EndOfChapter. It writes to a local, so it must not
    // be called once the test has ended.
    SaveGameSerialiser::startNextChapter = [&] { nextChapterStarted = true; };
    ASSERT_TRUE(game.serialiser->Load(name));
    const auto after = GatheredState();
    // at() throws for a key that is gone after the load, so a lost member fails the test as a
    // changed one does.
    for (const auto& [key, text] : before) EXPECT_EQ(after.at(key), text) << key;

    // EndOfChapter goes straight on to the next chapter and leaves loadingState at Done; the other
    // save point stays there as the state.
    if (GetParam() == SavePoint::EndOfChapter) {
        EXPECT_TRUE(nextChapterStarted);
        EXPECT_EQ(SaveGameSerialiser::loadingState, SavePoint::Done);
    } else {
        EXPECT_FALSE(nextChapterStarted);
        EXPECT_EQ(SaveGameSerialiser::loadingState, SavePoint::AfterWeekOpeningEvents);
    }
    EXPECT_EQ(game.controller->LastSaveGame(), name);
}

INSTANTIATE_TEST_SUITE_P(EachSavePoint, SaveRoundTrip,
                         ::testing::Values(SavePoint::AfterWeekOpeningEvents,
                                           SavePoint::EndOfChapter),
                         [](const auto& info) {
                             return engine::Enum<SavePoint>::Name(info.param);
                         });

TEST(SaveLoad, plannedActionsComeBackAliveWithTheirMembersItemsAndNoEnergyChargedTwice) {
    SaveFixture game;
    game.FillLateChapterRun(3);
    // A week has passed since the third member joined a three-week action.
    game.controller->allMemberData[2]->weeksBusy = 2;
    game.controller->allMemberData[2]->GetCurrentActionObject()->duration = 2;
    std::vector<int> energies, weeksBusy;
    for (const auto& m : game.controller->allMemberData) {
        energies.push_back(m->energy);
        weeksBusy.push_back(m->weeksBusy);
    }
    const keys::ActionKey firstKey = game.Row(0)->actionKey;
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string name = game.controller->LastSaveGame();
    game.Restart();
    // Joining an action costs energy; the saved energy already paid for it.
    for (int i = 0; i < 4; ++i) game.Row(i)->energyInfluence = -15;
    // With the influence at -15, a load that charged for joining again would leave members 15
    // below the saved energies compared further down.
    ASSERT_TRUE(game.serialiser->Load(name));

    std::vector<ActionObject*> actions;
    engine::Transform& holder = game.controller->gameObject().transform();
    // Actions are children of the controller, and the indices below rely on them keeping their
    // planned order through the load.
    for (int i = 0; i < holder.ChildCount(); ++i)
        if (auto* a = holder.GetChild(i)->gameObject().GetComponent<ActionObject>())
            actions.push_back(a);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->actionKey, firstKey);
    ASSERT_TRUE(actions[0]->actionData);
    EXPECT_TRUE(actions[0]->doEveryWeek);
    EXPECT_EQ(actions[0]->missionInventory.Count(ItemData::ItemKey::PAPER), 1);
    EXPECT_EQ(actions[2]->missionInventory.Count(ItemData::ItemKey::PAPER), 3);
    ASSERT_EQ(actions[1]->involvedMember.size(), 1u);
    MemberData& second = *game.controller->allMemberData[1];
    // The link must hold in both directions between the same two objects.
    EXPECT_EQ(actions[1]->involvedMember[0].get(), &second);
    EXPECT_EQ(second.GetCurrentActionObject(), actions[1]);
    ASSERT_EQ(actions[1]->additionalChars.size(), 1u);
    EXPECT_EQ(actions[1]->additionalChars[0]->fullName(), "Hans Lindner");
    for (size_t i = 0; i < energies.size(); ++i) {
        EXPECT_EQ(game.controller->allMemberData[i]->energy, energies[i]) << i;
        EXPECT_EQ(game.controller->allMemberData[i]->weeksBusy, weeksBusy[i]) << i;
    }
    EXPECT_EQ(game.controller->currentActionObject.Get(), actions.back());
}

TEST(SaveLoad, spousesPersonsAndSharedRecordsAreRelinked) {
    SaveFixture game;
    game.FillLateChapterRun();
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string name = game.controller->LastSaveGame();
    game.Restart();
    ASSERT_TRUE(game.serialiser->Load(name));
    DataController& c = *game.controller;
    auto wife = c.allMemberData[2];
    ASSERT_TRUE(wife->spouse.lock());
    EXPECT_EQ(wife->spouse.lock().get(), c.namedSupporters[0].get());
    EXPECT_EQ(c.namedSupporters[0]->spouse.lock().get(), wife.get());
    ASSERT_EQ(c.membersToRemoveThisTurn.size(), 1u);
    EXPECT_EQ(c.membersToRemoveThisTurn[0].get(), c.allMemberData[7].get());
    auto& arrests = *ArrestController::instance.Get();
    ASSERT_EQ(arrests.imprisonedPersecuted.size(), 1u);
    EXPECT_EQ(arrests.imprisonedPersecuted[0]->character.lock().get(), c.allMemberData[6].get());
    auto* hideout =
        HideoutController::instance.Get()->GetHideOut(DistrictData::DistrictKey::WEDDING);
    ASSERT_TRUE(hideout);
    ASSERT_EQ(hideout->InhabitantCount(), 1);
    EXPECT_EQ(hideout->hiddenPersecuted[0].get(), arrests.protectedPersecuted[0].get());
    // The ID counter must not fall behind an ID the run has already used, or a new character could
    // get the same one.
    EXPECT_GE(MemberData::highestCharacterID, c.removedMember[0]->charID);
}

TEST(SaveLoad, quirksAlreadyHandedOutAreNotHandedOutAgain) {
    SaveFixture game;
    game.FillLateChapterRun();
    auto& pool = game.controller->availableQuirkKeys;
    ASSERT_GE(pool.size(), 2u);
    std::vector<keys::QuirkKey> given;
    for (int i = 1; i <= 2; ++i) {
        auto& member = *game.controller->allMemberData[static_cast<size_t>(i)];
        // The quirk is handed out by hand: it goes to the member and leaves the pool, so the two
        // sides agree when saved.
        member.characterQuirk = pool.front();
        given.push_back(pool.front());
        pool.erase(pool.begin());
    }
    // pool is a reference into the controller from before Restart, so its content is copied here
    // and compared through game.controller later.
    const auto poolBefore = pool;
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string name = game.controller->LastSaveGame();
    game.Restart();
    ASSERT_TRUE(game.serialiser->Load(name));
    for (keys::QuirkKey quirk : given)
        EXPECT_EQ(std::count(game.controller->availableQuirkKeys.begin(),
                             game.controller->availableQuirkKeys.end(), quirk),
                  0);
    EXPECT_EQ(game.controller->availableQuirkKeys, poolBefore);
}

TEST(SaveFile, beginsWithVersionOneThenTheSavePointAndHoldsNoStaticConstant) {
    SaveFixture game;
    game.FillLateChapterRun(1);
    ASSERT_TRUE(SaveDurably(SavePoint::EndOfChapter));
    std::string text = *engine::Files::ReadText(game.Folder() + game.controller->LastSaveGame());
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(text.rfind("version: 1\nsavePoint: EndOfChapter\ndataControllerSerialisation:", 0),
              0u)
        << text.substr(0, 80);
    EXPECT_EQ(text.find("NEWEST_SAVE_VERSION"), std::string::npos);
    EXPECT_EQ(text.find("SaveGameVersion"), std::string::npos);
    EXPECT_NE(text.find("meetingOutcomes:"), std::string::npos);
    EXPECT_NE(text.find("MONEY: 1000"), std::string::npos);
}

TEST(SaveLoad, aSaveOfAnotherChapterReadsThatChaptersTablesFirst) {
    SaveFixture game;
    game.FillLateChapterRun(0);
    game.controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
    game.controller->LoadData();
    const auto rowsOfChapter2 = game.controller->allActionData.size();
    ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    const std::string name = game.controller->LastSaveGame();
    game.Restart();
    // The restarted game stands in Chapter1, so the Chapter2 found after the load has to come from
    // the file.
    ASSERT_EQ(game.controller->Chapter(), GameSystemData::Chapter::Chapter1);
    ASSERT_TRUE(game.serialiser->Load(name));
    EXPECT_EQ(game.controller->Chapter(), GameSystemData::Chapter::Chapter2);
    EXPECT_EQ(game.controller->allActionData.size(), rowsOfChapter2);
}

}  // namespace
