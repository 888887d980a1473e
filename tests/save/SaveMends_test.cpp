#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "SaveFixture.h"
#include "save/SaveFileCheck.h"
#include "support/SaveDurably.h"

namespace {

using SavePoint = SaveGame::SavePoint;
using Status = MemberData::Status;

MemberData& Saved(DataController_serialisation& s, int index) {
    return *s.allMemberData.at(static_cast<size_t>(index));
}

// A late-chapter run saved with three planned actions (members 0 to 2 on them), its record
// changed as a hand or a damaged disk might, sealed again and loaded back.
class MendedLoad : public ::testing::Test {
protected:
    SaveFixture game;
    engine::LogCapture log;

    void SetUp() override {
        game.FillLateChapterRun(3);
        ASSERT_TRUE(SaveDurably(SavePoint::AfterWeekOpeningEvents));
    }

    void LoadChanged(const std::function<void(DataController_serialisation&)>& change) {
        const std::string name = game.controller->LastSaveGame();
        SaveGame save;
        std::string text;
        ASSERT_TRUE(SaveGameSerialiser::ReadSave(name, save, text));
        change(save.dataControllerSerialisation);
        std::string changed;
        ASSERT_TRUE(engine::Yaml::Write(save, changed));
        SaveFileCheck::Seal(changed);
        ASSERT_TRUE(engine::Files::WriteText(game.Folder() + name, changed));
        game.Restart();
        ASSERT_TRUE(game.serialiser->Load(name));
    }

    MemberData& Member(int index) {
        return *game.controller->allMemberData.at(static_cast<size_t>(index));
    }
    bool Told(const std::string& part) const {
        return log.Contains(engine::LogLevel::Warning, part);
    }
};

TEST_F(MendedLoad, aMemberNoSavedActionListsIsFreeAndAnActionsMemberStaysAsLongAsItRuns) {
    LoadChanged([](DataController_serialisation& s) {
        // The first action lost its member's id to one nobody has.
        s.existingActions[0].involvedMemberIDs = {424242};
        // Busy with an action, but listed by none.
        Saved(s, 5).currentActionKey = s.existingActions[1].actionKey;
        Saved(s, 5).weeksBusy = 3;
        // The third action runs three more weeks; its member was saved with one.
        s.existingActions[2].duration = 3;
        Saved(s, 2).weeksBusy = 1;
    });
    for (int index : {0, 5}) {
        EXPECT_EQ(Member(index).GetCurrentActionObject(), nullptr) << index;
        EXPECT_EQ(Member(index).currentActionKey, keys::ActionKey::NONE) << index;
        EXPECT_EQ(Member(index).weeksBusy, 0) << index;
    }
    ASSERT_NE(Member(2).GetCurrentActionObject(), nullptr);
    EXPECT_EQ(Member(2).weeksBusy, 3);
    EXPECT_NE(Member(1).GetCurrentActionObject(), nullptr);
    EXPECT_TRUE(Told("did not match the saved actions"));
    EXPECT_TRUE(Told(Member(5).fullName() + " was saved busy with"));
}

TEST_F(MendedLoad, aSaveWithoutItsActionsLeavesNobodyBusyOnNothing) {
    LoadChanged([](DataController_serialisation& s) { s.existingActions.clear(); });
    for (const auto& member : game.controller->allMemberData) {
        EXPECT_EQ(member->weeksBusy, 0) << member->fullName();
        EXPECT_EQ(member->currentActionKey, keys::ActionKey::NONE) << member->fullName();
    }
}

struct OutOfRange {
    const char* name;
    std::function<void(DataController_serialisation&)> change;
    std::function<bool(DataController&)> mended;
};

void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.name; }

class ValueOutOfRange : public MendedLoad, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(ValueOutOfRange, isBroughtIntoItsRangeAtLoadAndTold) {
    LoadChanged(GetParam().change);
    EXPECT_TRUE(GetParam().mended(*game.controller)) << GetParam().name;
    EXPECT_TRUE(Told("out of their range; they were mended")) << GetParam().name;
}

MemberData& First(DataController& c) { return *c.allMemberData.at(1); }
constexpr int kTop = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    EachValue, ValueOutOfRange,
    ::testing::Values(
        OutOfRange{"energyBelowZero", [](auto& s) { Saved(s, 1).energy = -100; },
                   [](DataController& c) { return First(c).energy == 0; }},
        OutOfRange{"loyaltyAboveItsTop", [](auto& s) { Saved(s, 1).loyalty = 1000; },
                   [](DataController& c) { return First(c).loyalty == 100; }},
        OutOfRange{"loyaltyBelowItsBottom", [](auto& s) { Saved(s, 1).loyalty = -1000; },
                   [](DataController& c) { return First(c).loyalty == -100; }},
        OutOfRange{"negativeLevel", [](auto& s) { Saved(s, 1).level = -2; },
                   [](DataController& c) { return First(c).level == 1; }},
        OutOfRange{"levelNoRunReaches", [](auto& s) { Saved(s, 1).level = 5000; },
                   [](DataController& c) { return First(c).level <= 50; }},
        OutOfRange{"negativeExperience", [](auto& s) { Saved(s, 1).xp = -7; },
                   [](DataController& c) { return First(c).xp == 0; }},
        OutOfRange{"experienceAtTheIntegerLimit", [](auto& s) { Saved(s, 1).xp = kTop; },
                   [](DataController& c) { return First(c).xp < kTop / 2; }},
        OutOfRange{"negativeInjury", [](auto& s) { Saved(s, 1).injuredWeeks = -4; },
                   [](DataController& c) { return First(c).injuredWeeks == 0; }},
        OutOfRange{"birthYearFarInThePast",
                   [](auto& s) { Saved(s, 1).birthyear = std::numeric_limits<int>::min(); },
                   [](DataController& c) { return First(c).age() < 120; }},
        OutOfRange{
            "supportersAtTheIntegerLimit", [](auto& s) { s.gameSystemData.supporter = kTop; },
            [](DataController& c) {
                c.ChangeSupportValue(1000, false, false, RunState::supporterChangeReason::NONE);
                return c.gameSystemData.supporter > 0 && c.gameSystemData.supporter < kTop / 2;
            }},
        OutOfRange{"anActionsDurationBelowZero",
                   [](auto& s) { s.existingActions[1].duration = -9; },
                   [](DataController& c) {
                       ActionObject* action = c.allMemberData.at(1)->GetCurrentActionObject();
                       return action && action->duration == 0;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MendedLoad, emptyEntriesADeadMemberAndAPersonInTwoPersecutedListsAreMended) {
    std::string dead;
    LoadChanged([&](DataController_serialisation& s) {
        s.allMemberData.insert(s.allMemberData.begin() + 2, nullptr);
        s.memberCandidates.push_back(nullptr);
        s.namedSupporters.insert(s.namedSupporters.begin(), nullptr);
        Saved(s, 4).status = Status::dead;
        dead = Saved(s, 4).fullName();
        s.persecutedLists[4].push_back(s.persecutedLists[0].front());
    });
    DataController& c = *game.controller;
    EXPECT_EQ(c.allMemberData.size(), 8u);
    for (const auto* list : {&c.allMemberData, &c.memberCandidates, &c.namedSupporters})
        EXPECT_EQ(std::count(list->begin(), list->end(), nullptr), 0);
    EXPECT_TRUE(std::any_of(c.membersToRemoveThisTurn.begin(), c.membersToRemoveThisTurn.end(),
                            [&](const auto& m) { return m->fullName() == dead; }));
    ArrestController& arrests = *ArrestController::instance.Get();
    EXPECT_EQ(arrests.imprisonedPersecuted.size(), 1u);
    EXPECT_EQ(arrests.missingPersecuted.size(), 1u);
    EXPECT_TRUE(Told("in two persecuted lists"));
    EXPECT_TRUE(Told("empty entries dropped from the group"));
    // The next member search fills the list instead of circling for ever.
    c.AddCandidate(1);
    EXPECT_LE(c.memberCandidates.size(), 3u);
}

}  // namespace
