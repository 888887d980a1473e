#include "base/actions/ActionObject.h"

#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "base/keys/CameraDistance.h"
#include "citymap/DistrictController.h"
#include "citymap/DistrictData.h"
#include "engine/core/SceneManager.h"
#include "game/DataController.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;
using Gender = MemberData::Gender;
using MemberRef = std::shared_ptr<MemberData>;

class ActionObjectTest : public ::testing::Test, public ActionFixture {
protected:
    engine::LogCapture log;

    ActionObjectTest() {
        world.PutDataTable("actiondata_ch1", TableText({Row({{"ActionName", "PRINT_FLYER"},
                                                             {"FirstRequiredItem", "PAPER"},
                                                             {"FirstItemAmount", "5"},
                                                             {"SecondRequiredItem", "MONEY"},
                                                             {"SecondItemAmount", "20"},
                                                             {"Boni", "Communist;Worker;Calm"},
                                                             {"Mali", "Academic"},
                                                             {"ItemSuccessChance", "RESOURCE_50"}}),
                                                        Row({{"ActionName", "HAVE_A_PARTY"},
                                                             {"MissionType", "Recreational"},
                                                             {"ProducedResource", "NONE"}})}));
        Start();
        for (int id = 1; id <= 4; ++id) {
            auto person = std::make_shared<MemberData>();
            person->charID = id;
            person->surName = "Person";
            person->lastName = std::to_string(id);
            people.push_back(person);
        }
        controller->allMemberData = people;
        controller->ChangeSpecificItemData(Item::MONEY, 500, false, false,
                                           DataController::supporterChangeReason::NONE);
        controller->ChangeSpecificItemData(Item::PAPER, 30, false, false,
                                           DataController::supporterChangeReason::NONE);
        log.Clear();
    }

    ActionObject* Plan(Key key) {
        ActionObject* action = ActionObject::Create(key);
        EXPECT_TRUE(action->Initialise(key));
        return action;
    }

    // Moves items from the group into the action, as the action screen does.
    void Pack(ActionObject& action, Item item, int amount) {
        int taken = -controller->ChangeSpecificItemData(
            item, -amount, false, false, DataController::supporterChangeReason::NONE);
        int packed = action.ChangeSpecificItemData(item, taken);
        controller->ChangeSpecificItemData(item, taken - packed, false, false,
                                           DataController::supporterChangeReason::NONE);
    }

    int Total(Item item, ActionObject* action) const {
        return DataController::GroupOwned(item) + controller->excessInventory.Count(item) +
               (action ? action->missionInventory.Count(item) : 0);
    }

    std::vector<MemberRef> people;
};

}  // namespace

TEST_F(ActionObjectTest, APlannedActionLivesBelowTheControllerAndOutlastsASceneLoad) {
    engine::SceneManager::Register("Elsewhere", [](engine::Scene) {});
    ActionObject* action = Plan(Key::PRINT_FLYER);
    EXPECT_EQ(action->gameObject().Name(), "PRINT_FLYER");
    EXPECT_EQ(action->gameObject().Parent(), &controller->gameObject());
    EXPECT_EQ(controller->currentActionObject.Get(), action);
    EXPECT_EQ(action->cameraPosition.distance, keys::CameraDistance::Default);
    EXPECT_EQ(action->duration, 1);
    engine::Ref<ActionObject> kept(action);
    engine::SceneManager::LoadScene("Elsewhere");
    world.driver.Step(3);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(ActionObject::Create(Key::GO_DANCING)->Initialise(Key::GO_DANCING));
}

TEST_F(ActionObjectTest, MembersJoinOnceByIdAndMoveBetweenActions) {
    ActionObject* first = Plan(Key::PRINT_FLYER);
    for (const MemberRef& person : people) person->AddMemberToAction(*first);
    people[0]->AddMemberToAction(*first);
    auto twin = std::make_shared<MemberData>(*people[1]);
    first->AddNewMember(twin);
    EXPECT_EQ(first->involvedMember.size(), 4u) << "the limit of three is the screens'";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PRINT_FLYER: added Person 1"));
    EXPECT_EQ(people[2]->currentActionKey, Key::PRINT_FLYER);
    EXPECT_EQ(people[2]->weeksBusy, 1);

    ActionObject* second = Plan(Key::HAVE_A_PARTY);
    people[2]->AddMemberToAction(*second);
    EXPECT_EQ(first->involvedMember.size(), 3u);
    EXPECT_EQ(second->involvedMember.size(), 1u);
    EXPECT_EQ(people[2]->currentActionKey, Key::HAVE_A_PARTY);
    EXPECT_EQ(people[2]->GetCurrentActionObject(), second);

    people[2]->RemoveMemberFromAction();
    EXPECT_TRUE(second->involvedMember.empty());
    EXPECT_EQ(people[2]->currentActionKey, Key::NONE);
    EXPECT_EQ(people[2]->weeksBusy, 0);
    people[2]->RemoveMemberFromAction();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Tried to remove member Person 3 from action, but member has no action set."));
}

TEST_F(ActionObjectTest, EachBonusIsMarkedByTheFirstMatchingMemberInJoiningOrder) {
    people[0]->politicalView = MemberData::PoliticalView::Communist;
    people[0]->occupationCategory = MemberData::OccupationCategory::Worker;
    people[0]->gender = Gender::female;
    people[1]->politicalView = MemberData::PoliticalView::Communist;
    people[1]->occupationCategory = MemberData::OccupationCategory::Academic;
    people[1]->gender = Gender::male;
    ActionObject* action = Plan(Key::PRINT_FLYER);
    people[0]->AddMemberToAction(*action);
    people[1]->AddMemberToAction(*action);
    EXPECT_EQ(action->activeBoni,
              (std::vector<Gender>{Gender::female, Gender::female, Gender::none}));
    EXPECT_EQ(action->activeMali, (std::vector<Gender>{Gender::male}));
    people[0]->RemoveMemberFromAction();
    EXPECT_EQ(action->activeBoni, (std::vector<Gender>{Gender::male, Gender::none, Gender::none}));
}

TEST_F(ActionObjectTest, NoItemIsCreatedOrLostWhenTheActionIsOpenedChangedAndCancelled) {
    const int money = Total(Item::MONEY, nullptr);
    const int paper = Total(Item::PAPER, nullptr);
    ActionObject* action = Plan(Key::PRINT_FLYER);
    Pack(*action, Item::MONEY, 300);
    Pack(*action, Item::PAPER, 25);
    EXPECT_EQ(action->missionInventory.Count(Item::PAPER), 25);
    EXPECT_EQ(Total(Item::MONEY, action), money);
    EXPECT_EQ(Total(Item::PAPER, action), paper);

    // The screen closes neutrally and puts back the layout it saw when it opened.
    std::vector<ItemData> layout(4);
    layout[0].itemKey = Item::PAPER;
    layout[0].amount = 8;
    layout[2].itemKey = Item::MONEY;
    layout[2].amount = 600;
    action->RestoreInventoryState(layout);
    EXPECT_EQ(action->missionInventory.SlotAmount(0), 8);
    EXPECT_EQ(action->missionInventory.SlotAmount(2), 500) << "only what the group holds";
    EXPECT_EQ(Total(Item::MONEY, action), money);
    EXPECT_EQ(Total(Item::PAPER, action), paper);

    engine::Ref<ActionObject> ref(action);
    action->ForceEndAction();
    EXPECT_FALSE(ref) << "gone before the caller continues";
    EXPECT_EQ(DataController::GroupOwned(Item::MONEY), money);
    EXPECT_EQ(DataController::GroupOwned(Item::PAPER), paper);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Refund: PRINT_FLYER Mission Inventory."));
}

// Regression: an empty entry among the members never left the list, and ending the action
// circled for ever.
TEST_F(ActionObjectTest, ForceEndingWithAnEmptyMemberEntryStillReleasesTheOthers) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    people[0]->AddMemberToAction(*action);
    action->involvedMember.insert(action->involvedMember.begin(), nullptr);
    action->involvedMember.push_back(nullptr);
    engine::Ref<ActionObject> ref(action);
    action->ForceEndAction();
    EXPECT_FALSE(ref);
    EXPECT_EQ(people[0]->currentActionKey, Key::NONE);
}

TEST_F(ActionObjectTest, ConfirmingPaysExactlyTheCostsThatArePacked) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    const int money = Total(Item::MONEY, action);
    const int paper = Total(Item::PAPER, action);
    Pack(*action, Item::PAPER, 3);
    Pack(*action, Item::MONEY, 50);
    action->SubstractMissionCosts();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "PRINT_FLYER object tried to reduce PAPER below zero"));
    EXPECT_EQ(Total(Item::PAPER, action), paper) << "5 paper were required but only 3 packed";
    EXPECT_EQ(Total(Item::MONEY, action), money - 20);

    action->actionStartedThisWeek = false;
    action->RefundMissionInventory();
    EXPECT_EQ(DataController::GroupOwned(Item::MONEY), money - 20);
    EXPECT_EQ(DataController::GroupOwned(Item::PAPER), paper);
}

TEST_F(ActionObjectTest, ForceEndingAfterTheFirstWeekReleasesMembersLastFirstAndReturnsWhatIsLeft) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    people[0]->AddMemberToAction(*action);
    people[1]->AddMemberToAction(*action);
    Pack(*action, Item::MONEY, 40);
    action->actionStartedThisWeek = false;
    const int money = Total(Item::MONEY, action);
    action->ForceEndAction();
    EXPECT_EQ(DataController::GroupOwned(Item::MONEY), money);
    EXPECT_EQ(people[0]->currentActionKey, Key::NONE);
    EXPECT_EQ(people[1]->currentActionKey, Key::NONE);
    std::vector<std::string> released;
    for (const auto& entry : log.Entries())
        if (entry.text.starts_with("Force End Action(PRINT_FLYER)removed: "))
            released.push_back(entry.text);
    EXPECT_EQ(released,
              (std::vector<std::string>{"Force End Action(PRINT_FLYER)removed: Person 2",
                                        "Force End Action(PRINT_FLYER)removed: Person 1"}));
}

TEST_F(ActionObjectTest, TheProducedItemAndAFullInventoryArePackedAsNothing) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    EXPECT_EQ(action->ChangeSpecificItemData(Item::LEAFLETS, 5), 0);
    EXPECT_EQ(log.Entries().size(), 0u);
    for (int slot = 0; slot < 4; ++slot) action->missionInventory.AddToSlot(slot, 10, Item::PAPER);
    EXPECT_EQ(action->ChangeSpecificItemData(Item::PAPER, 2), 0);
    EXPECT_TRUE(log.Contains("2 PAPER could not be added (Inventory full / Mission reward?)"));
}

TEST_F(ActionObjectTest, PackedItemsCarryTheActionsWeightedModifier) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    Pack(*action, Item::PAPER, 2);
    EXPECT_FLOAT_EQ(action->missionInventory.slots[0].modifier.success, 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(action->missionInventory.slots[0].modifier.reward, 0.0f);
}

TEST_F(ActionObjectTest, TheSavedFormKeepsTotalsAndPersonsAndRebuildsTheAction) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    action->missionInventory.AddToSlot(0, 1000, Item::MONEY);
    action->missionInventory.AddToSlot(1, 200, Item::MONEY);
    people[2]->AddMemberToAction(*action);
    people[0]->AddMemberToAction(*action);
    action->additionalChars.push_back(people[3]);
    action->m_districtKey = DistrictData::DistrictKey::KREUZBERG;
    action->currentMissionRisk = 6;
    action->actionStartedThisWeek = false;
    ActionObject_serialised record = action->Serialise();
    EXPECT_EQ(record.missionInventory, (std::map<Item, int>{{Item::MONEY, 1200}}));
    EXPECT_EQ(record.involvedMemberIDs, (std::vector<int>{3, 1}));
    EXPECT_EQ(record.additionalCharIDs, std::vector<int>{4});

    people[0]->RemoveMemberFromAction();
    people[2]->RemoveMemberFromAction();
    engine::DestroyImmediate(&action->gameObject());
    ActionObject* rebuilt = ActionObject::Create(Key::PRINT_FLYER);
    rebuilt->Deserialise(record);
    EXPECT_EQ(rebuilt->missionInventory.Count(Item::MONEY), 1200);
    EXPECT_EQ(rebuilt->m_districtKey, DistrictData::DistrictKey::KREUZBERG);
    EXPECT_EQ(rebuilt->currentMissionRisk, 6);
    EXPECT_FALSE(rebuilt->actionStartedThisWeek);
    ASSERT_EQ(rebuilt->involvedMember.size(), 2u);
    EXPECT_EQ(rebuilt->involvedMember[0], people[2]);
    EXPECT_EQ(people[0]->GetCurrentActionObject(), rebuilt);
    EXPECT_EQ(rebuilt->additionalChars, std::vector<MemberRef>{people[3]});
}

TEST_F(ActionObjectTest, AnOffenceIsRememberedWithTheDateAndTheRisk) {
    ActionObject* action = Plan(Key::PRINT_FLYER);
    action->AddActionAsDelinquency(*people[0]);
    ASSERT_EQ(people[0]->delinquencies.size(), 1u);
    EXPECT_EQ(people[0]->delinquencies[0].name, "PRINT_FLYER");
    EXPECT_EQ(people[0]->delinquencies[0].lifespan, 2);
}

TEST_F(ActionObjectTest, TheRiskIsTheRowsPlusTheDistrictsThreat) {
    auto* districts = engine::GameObject::Create("Districts")->AddComponent<DistrictController>();
    controller->districtController = districts;
    for (auto& record : districts->districtDatas)
        if (record.districtKey == DistrictData::DistrictKey::KREUZBERG)
            record.currentThreatLevel = 2;
    ActionObject* action = Plan(Key::PRINT_FLYER);
    action->m_districtKey = DistrictData::DistrictKey::KREUZBERG;
    EXPECT_EQ(action->UpdateMissionRisk(), 4);
    action->m_districtKey = DistrictData::DistrictKey::MITTE;
    EXPECT_EQ(action->UpdateMissionRisk(), 2);
}
