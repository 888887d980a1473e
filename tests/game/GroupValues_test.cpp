#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/GlobalEvent.h"
#include "engine/core/SceneManager.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/PersistentInterface.h"
#include "support/TestWorld.h"
#include "ui/GameMessageLog.h"

namespace {

using Key = ItemData::ItemKey;
using SupportReason = DataController::supporterChangeReason;
using MoraleReason = DataController::moraleChangeReason;

class GroupValuesTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;
    std::vector<int> supportEvents;
    std::vector<int> moraleEvents;

    void SetUp() override {
        world.PutDataTable("itemdata", kItemTable);
        world.AddLoader();
        controller = world.AddController();
        world.driver.Step(3);
        DataController::NewSupport.Subscribe([this](int v) { supportEvents.push_back(v); });
        DataController::NewMorale.Subscribe([this](int v) { moraleEvents.push_back(v); });
    }
};

TEST_F(GroupValuesTest, SupportersNeverBelowZero) {
    controller->gameSystemData.SetSupporter(-5);
    EXPECT_EQ(controller->gameSystemData.Supporter(), 0);
    EXPECT_EQ(supportEvents, (std::vector<int>{0}));
}

TEST_F(GroupValuesTest, SupporterItemChangeReportsTheActualDifferenceAndCountsTheRequest) {
    controller->gameSystemData.SetSupporter(30);
    supportEvents.clear();
    int result = controller->ChangeSpecificItemData(Key::SUPPORTER, -50, false, false,
                                                    SupportReason::missions);
    EXPECT_EQ(result, -30);
    EXPECT_EQ(controller->gameSystemData.Supporter(), 0);
    EXPECT_EQ(controller->supporterChange_Mission, -50);
    EXPECT_EQ(supportEvents, (std::vector<int>{0}));
}

TEST_F(GroupValuesTest, WeeklyCountersByReason) {
    struct Case {
        SupportReason reason;
        int DataController::*counter;
    };
    for (const Case& c :
         {Case{SupportReason::missions, &DataController::supporterChange_Mission},
          Case{SupportReason::inkEvents, &DataController::supporterChange_InkEvent},
          Case{SupportReason::weeklyDecline, &DataController::supporterChange_WeeklyDecline}}) {
        controller->ChangeSupportValue(7, false, false, c.reason);
        EXPECT_EQ(controller->*c.counter, 7);
    }
    controller->ChangeSupportValue(7, false, false, SupportReason::NONE);
    EXPECT_EQ(controller->gameSystemData.Supporter(), 28);

    controller->ChangeMoraleValue(-4, false, MoraleReason::arrests);
    controller->ChangeMoraleValue(-2, false, MoraleReason::deaths);
    controller->ChangeMoraleValue(3, false, MoraleReason::releases);
    EXPECT_EQ(controller->GetMoraleChange(MoraleReason::arrests), -4);
    EXPECT_EQ(controller->GetMoraleChange(MoraleReason::deaths), -2);
    EXPECT_EQ(controller->GetMoraleChange(MoraleReason::releases), 3);
    EXPECT_EQ(controller->GetMoraleChange(MoraleReason::NONE), 0);
}

TEST_F(GroupValuesTest, MoraleHasACeilingButNoFloor) {
    controller->gameSystemData.morale = 95;
    controller->ChangeMoraleValue(20, false, MoraleReason::missions);
    EXPECT_EQ(controller->gameSystemData.morale, 100);
    controller->gameSystemData.morale = 5;
    controller->ChangeMoraleValue(-20, false, MoraleReason::weeklyDecline);
    EXPECT_EQ(controller->gameSystemData.morale, -15);
    EXPECT_EQ(moraleEvents, (std::vector<int>{100, -15}));
    EXPECT_EQ(controller->moraleChange_WeeklyDecline, -20);
}

TEST_F(GroupValuesTest, ZeroItemChangeDoesNothing) {
    log.Clear();
    EXPECT_EQ(controller->ChangeSpecificItemData(Key::MONEY, 0, true, true, SupportReason::NONE),
              0);
    EXPECT_EQ(controller->ChangeSpecificItemData(Key::NONE, 5, true, true, SupportReason::NONE), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GroupValuesTest, OverflowGoesToTheExcessInventoryAndCountsAsTaken) {
    EXPECT_EQ(controller->ChangeSpecificItemData(Key::PAPER, 45, false, false, SupportReason::NONE),
              45);
    EXPECT_EQ(controller->groupInventory.Count(Key::PAPER), 40);
    EXPECT_EQ(controller->excessInventory.Count(Key::PAPER), 5);
    EXPECT_EQ(
        controller->ChangeSpecificItemData(Key::PAPER, -12, false, false, SupportReason::NONE),
        -12);
}

TEST_F(GroupValuesTest, LoyaltyAndEnergyBounds) {
    MemberData member;
    member.surName = "Ida";
    member.lastName = "Brenner";
    int valueChanged = 0;
    GlobalEvent::Member_ValueChanged.Subscribe([&](MemberData&) { ++valueChanged; });
    member.loyalty = 90;
    controller->ChangeLoyalty(member, 30);
    EXPECT_EQ(member.loyalty, 100);
    controller->ChangeLoyalty(member, -250);
    EXPECT_EQ(member.loyalty, -100);
    member.energy = 95;
    controller->ChangeEnergy(member, 10);
    EXPECT_EQ(member.energy, 100);
    EXPECT_TRUE(log.Contains("Change Energy called for Ida Brenner 5"));
    controller->ChangeEnergy(member, 10);
    EXPECT_EQ(valueChanged, 1);
    controller->ChangeEnergy(member, -150);
    EXPECT_EQ(member.energy, 0);
    EXPECT_TRUE(member.exhausted);
}

TEST_F(GroupValuesTest, SupportMilestonesBracketTheCount) {
    controller->supportUnlockValues = {5, 20, 50};
    controller->gameSystemData.SetSupporter(10);
    EXPECT_EQ(controller->lastSupportMilestone, 5);
    EXPECT_EQ(controller->nextSupportMilestone, 20);
    controller->gameSystemData.SetSupporter(60);
    EXPECT_EQ(controller->lastSupportMilestone, 50);
    EXPECT_EQ(controller->nextSupportMilestone, 50);
    EXPECT_EQ(controller->gameSystemData.mostSupportHad, 60);
    controller->gameSystemData.SetSupporter(3);
    EXPECT_EQ(controller->lastSupportMilestone, 0);
    EXPECT_EQ(controller->nextSupportMilestone, 5);
}

TEST_F(GroupValuesTest, WithoutMilestonesThePeakStays) {
    controller->gameSystemData.SetSupporter(80);
    EXPECT_EQ(controller->gameSystemData.mostSupportHad, 0);
}

TEST_F(GroupValuesTest, FameHasNoBounds) {
    controller->ChangeFameValue(-7);
    EXPECT_EQ(controller->GetFame(), -7);
}

// Every change that the player is told about reaches the message log, and only those.
TEST_F(GroupValuesTest, ChangesReachTheMessageLogAsTheirCallersAsk) {
    GameMessageLog& messages = CreateMessageLog(engine::SceneManager::GetActiveScene());
    world.driver.Step();
    auto member = std::make_shared<MemberData>();
    member->surName = "Ida";
    member->lastName = "Brenner";
    controller->allMemberData = {member};
    controller->gameSystemData.SetSupporter(30);
    struct Entry {
        LogMessageType type;
        float value;
        bool operator==(const Entry&) const = default;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"shown item",
         [&] {
             controller->ChangeSpecificItemData(Key::MONEY, 5, true, false, SupportReason::NONE);
         },
         {{LogMessageType::Item, 5}}},
        {"quiet item",
         [&] {
             controller->ChangeSpecificItemData(Key::MONEY, 5, false, true, SupportReason::NONE);
         },
         {}},
        {"supporters as an item are always shown, with what really changed",
         [&] {
             controller->ChangeSpecificItemData(Key::SUPPORTER, -50, false, false,
                                                SupportReason::missions);
         },
         {{LogMessageType::Item, -30}}},
        {"shown supporters",
         [&] { controller->ChangeSupportValue(7, true, false, SupportReason::NONE); },
         {{LogMessageType::Item, 7}}},
        {"quiet supporters",
         [&] { controller->ChangeSupportValue(7, false, false, SupportReason::NONE); },
         {}},
        {"announced morale",
         [&] { controller->ChangeMoraleValue(-3, true, MoraleReason::missions); },
         {{LogMessageType::Moral, -3}}},
        {"quiet morale",
         [&] { controller->ChangeMoraleValue(-3, false, MoraleReason::missions); },
         {}},
        {"loyalty shows the request",
         [&] {
             member->loyalty = 90;
             controller->ChangeLoyalty(*member, 30);
         },
         {{LogMessageType::ValueChange, 30}}},
        {"energy shows what really changed",
         [&] {
             member->energy = 95;
             controller->ChangeEnergy(*member, 10);
         },
         {{LogMessageType::ValueChange, 5}}},
        {"an announced skill change",
         [&] { member->ChangeSkillValue(MemberData::Ability::empathy, 2, true); },
         {{LogMessageType::ValueChange, 2}}},
        {"a quiet skill change",
         [&] { member->ChangeSkillValue(MemberData::Ability::empathy, 2, false); },
         {}},
        {"an injury with its weeks", [&] { member->Injure(3); }, {{LogMessageType::PureText, 3}}},
        {"a second injury is a death", [&] { member->Injure(2); }, {{LogMessageType::PureText, 0}}},
    };
    for (const Case& c : cases) {
        messages.waitingLine.clear();
        c.change();
        std::vector<Entry> entries;
        for (const auto& line : messages.waitingLine)
            if (line) entries.push_back({line->type, line->value});
        EXPECT_EQ(entries, c.entries) << c.name;
    }
    EXPECT_EQ(member->status, MemberData::Status::dead);
}

// A member's line once read "Ida Brenner +10" and left the player to guess what had changed.
TEST_F(GroupValuesTest, aMembersLineInTheMessageLogNamesTheValueThatChanged) {
    GameMessageLog& messages = CreateMessageLog(engine::SceneManager::GetActiveScene());
    world.driver.Step();
    auto member = std::make_shared<MemberData>();
    member->surName = "Ida";
    member->lastName = "Brenner";
    member->energy = 50;
    controller->allMemberData = {member};
    const struct {
        std::function<void()> change;
        std::string message;
    } cases[] = {
        {[&] { controller->ChangeEnergy(*member, 10); },
         "Ida Brenner: " + Localisation::ui().TooltipText(LocalisationUI::Tooltip::Energy)},
        {[&] { controller->ChangeLoyalty(*member, -5); },
         "Ida Brenner: " + Localisation::ui().TooltipText(LocalisationUI::Tooltip::Loyalty)},
    };
    for (const auto& c : cases) {
        messages.waitingLine.clear();
        c.change();
        ASSERT_EQ(messages.waitingLine.size(), 1u) << c.message;
        ASSERT_TRUE(messages.waitingLine.front());
        EXPECT_EQ(messages.waitingLine.front()->message, c.message);
    }
}

}  // namespace
