#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../save/SaveFixture.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictController.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "resolution/MissionController.h"
#include "resolution/MissionDisruption.h"
#include "support/ContentCheck.h"
#include "support/SaveDurably.h"

namespace {

using Item = ItemData::ItemKey;
using Key = keys::ActionKey;
using Type = keys::ActionType;
using MemberRef = std::shared_ptr<MemberData>;
using Ledger = std::map<Item, int>;

std::string Name(Key key) { return engine::Enum<Key>::Name(key); }
std::string Name(Item key) { return engine::Enum<Item>::Name(key); }

// Chapter 1 on the real content, week after week without the screens: actions planned as the
// action screens plan them (free members, required items taken from the group's store, a
// helpful item on top), resolved through the mission controller with random reactions to
// every disruption, then the values, the clean-up and the end of the turn. Each week every
// piece of every item kind must be accounted for.
class WeekScenarioTest : public ::testing::Test {
protected:
    SaveFixture game;
    DataController* controller = nullptr;
    ArrestController* arrests = nullptr;
    HideoutController* hideouts = nullptr;
    MissionController* missions = nullptr;
    MissionDisruption* disruption = nullptr;
    // What the week's rules say left or entered the inventories: costs, items used against a
    // disruption, helpers consumed at the clean-up, rewards.
    Ledger expected;
    int disruptionsPlayed = 0;
    int membersFreed = 0;
    int outcomesResolved = 0;
    int itemsUsedAgainstDisruptions = 0;
    // Off dangerous missions the player gathers no heat, so the police never take him to
    // the prison scene these tests do not play.
    bool keepPlayerSafe = true;

    void SetUp() override {
        engine::Random::InitState(1933);
        controller = game.controller;
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(game.driver.RunUntil(
            [] { return engine::SceneManager::GetActiveScene().Name() == "MenuScreen"; }, 60));
        controller->gameSystemData.SetSupporter(40);
        controller->PrepareChapter(GameSystemData::Chapter::Chapter1);
        controller->SetFirstAsFounder();
        controller->AddCandidate(4);
        while (controller->GroupSize() < 6 && !controller->memberCandidates.empty()) {
            MemberRef recruit = controller->memberCandidates.front();
            controller->memberCandidates.erase(controller->memberCandidates.begin());
            ASSERT_TRUE(controller->AddMemberToGroup(recruit));
        }
        // Six kinds: with the two kinds of people the missions bring, the store and its
        // overflow have room for every reward.
        for (auto [item, amount] :
             std::initializer_list<std::pair<Item, int>>{{Item::MONEY, 600},
                                                         {Item::PAPER, 60},
                                                         {Item::LEAFLETS, 80},
                                                         {Item::SUPPLIES, 30},
                                                         {Item::CIGARETTES, 20},
                                                         {Item::BICYCLE, 2}})
            controller->groupInventory.Add(item, amount);
        for (const MemberRef& member : controller->allMemberData)
            ASSERT_NE(member, nullptr) << "a place of the group is empty";
        arrests = ArrestController::instance.Get();
        hideouts = HideoutController::instance.Get();
        ASSERT_NE(arrests, nullptr);
        ASSERT_NE(hideouts, nullptr);
        ASSERT_NE(controller->districtController.Get(), nullptr);
        engine::GameObject* results = engine::GameObject::Create("MissionResults");
        missions = results->AddComponent<MissionController>();
        disruption = results->AddComponent<MissionDisruption>();
        missions->missionDisruption = engine::Ref<MissionDisruption>(disruption);
    }
    void TearDown() override { engine::Random::ClearScript(); }

    static ProgressTracker& tracker() { return *ProgressTracker::instance.Get(); }

    const ActionData::Ref& Row(Key key) const {
        for (const ActionData::Ref& row : controller->allActionData)
            if (row && row->actionKey == key) return row;
        static const ActionData::Ref kNone;
        return kNone;
    }

    static std::vector<ActionObject*> Actions() {
        return engine::FindObjectsOfType<ActionObject>(true);
    }

    // Every piece the group owns, packed or not; kinds with none are left out.
    Ledger Totals() const {
        Ledger totals;
        for (const auto& [item, amount] : controller->groupInventory.Content())
            totals[item] += amount;
        for (const auto& [item, amount] : controller->excessInventory.Content())
            totals[item] += amount;
        for (ActionObject* action : Actions())
            for (const auto& [item, amount] : action->missionInventory.Content())
                totals[item] += amount;
        std::erase_if(totals, [](const auto& entry) { return entry.second == 0; });
        return totals;
    }

    int Owned(Item item) const {
        return controller->groupInventory.Count(item) + controller->excessInventory.Count(item);
    }

    // From the store first, then from what overflowed it.
    int Pack(ActionObject& action, Item item, int amount) {
        int packed = controller->groupInventory.Shift(action.missionInventory, item, amount);
        if (packed < amount)
            packed +=
                controller->excessInventory.Shift(action.missionInventory, item, amount - packed);
        return packed;
    }

    std::vector<MemberRef> FreeMembers(bool dangerous) const {
        std::vector<MemberRef> free;
        for (const MemberRef& member : controller->allMemberData)
            if (member && member->status == MemberData::Status::active &&
                !member->GetCurrentActionObject() && member->weeksBusy <= 0 &&
                !(dangerous && keepPlayerSafe && member->isPlayerCharacter))
                free.push_back(member);
        return free;
    }

    // What the action screens do: the action's own object, its members and its required
    // items out of the group's store, and one more item that may help against a disruption.
    ActionObject* Plan(Key key, const std::vector<MemberRef>& additional = {},
                       Item helper = Item::NONE) {
        const ActionData::Ref& row = Row(key);
        if (!row) {
            ADD_FAILURE() << "chapter 1 has no row " << Name(key);
            return nullptr;
        }
        std::vector<MemberRef> free = FreeMembers(row->dangerous);
        if (static_cast<int>(free.size()) < std::max(row->minMember, 1)) return nullptr;
        for (const ActionData::RequiredItem& required : row->requiredItems)
            if (required.key != Item::NONE && Owned(required.key) < required.amount) return nullptr;
        ActionObject* action = ActionObject::Create(key);
        if (!action->Initialise(key)) {
            ADD_FAILURE() << Name(key) << " does not initialise";
            return nullptr;
        }
        keys::DistrictKey district = keys::DistrictKey::KREUZBERG;
        HideoutController::ActionKeyToDistrict(key, district);
        action->m_districtKey = district;
        const int crew = std::max(row->minMember, 1);
        for (int i = 0; i < crew && i < ActionObject::MAX_involvedMember; ++i)
            free[static_cast<size_t>(i)]->AddMemberToAction(*action);
        for (const ActionData::RequiredItem& required : row->requiredItems)
            if (required.key != Item::NONE && required.amount > 0) {
                EXPECT_EQ(Pack(*action, required.key, required.amount), required.amount)
                    << Name(key) << " packs " << Name(required.key);
            }
        if (helper != Item::NONE && Owned(helper) > 0) Pack(*action, helper, 1);
        action->additionalChars = additional;
        action->UpdateMissionRisk();
        return action;
    }

    // The costs a first evaluation takes, as the action's rule states them.
    void ExpectCosts(const ActionObject& action) {
        if (!action.actionStartedThisWeek || !action.actionData) return;
        for (const ActionData::RequiredItem& cost : action.actionData->requiredItems)
            if (cost.key != Item::NONE && action.missionInventory.Count(cost.key) >= cost.amount)
                expected[cost.key] -= cost.amount;
    }

    // A reaction drawn at random; only the item it relied on may leave the mission, and only
    // as the rule of single and several uses says.
    void PlayDisruption(MissionOutcome& outcome) {
        ActionObject* action = outcome.mission.Get();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(disruption->ActivateDisruption());
        ++disruptionsPlayed;
        std::map<keys::DisruptionChoice, std::pair<Item, int>> offered;
        for (MissionDisruptionChoice* choice : disruption->allChoices)
            offered[choice->type] = {choice->item ? choice->item->itemKey : Item::NONE,
                                     choice->usedAmount};
        Ledger before = Totals();
        disruption->StandAloneDecision();
        Ledger after = Totals();
        ASSERT_EQ(disruption->changedOutcome.get(), &outcome) << "disruptions play in order";
        const auto& [item, usable] = offered[disruption->lastDisruptionResult.reaction];
        const ItemData* base = RunState::FindBaseItemData(item);
        const bool usedUp = item != Item::NONE && ((base && base->numberOfUses <= 1) ||
                                                   disruption->lastDisruptionResult.outcome !=
                                                       keys::DisruptionResult::NOPROBLEM);
        for (const auto& [key, amount] : before)
            if (key != item) {
                EXPECT_EQ(after[key], amount) << Name(key) << " in a disruption";
            }
        if (item == Item::NONE) return;
        const int used = usedUp ? usable : 0;
        EXPECT_EQ(before[item] - after[item], used)
            << Name(item) << " used against " << Name(action->actionKey);
        expected[item] -= used;
        itemsUsedAgainstDisruptions += used;
    }

    // The value steps and the clean-up of one mission, as the results scene runs them.
    void Finish(MissionOutcome& outcome) {
        ActionObject* action = outcome.mission.Get();
        ASSERT_NE(action, nullptr);
        ActionData& row = *action->actionData;
        if (outcome.interrupted) {
            PlayDisruption(outcome);
            missions->HandleSpecialActions(row, outcome);
            if (outcome.missionSuccessful) outcome.amountOfMoraleWon = row.moralInfluence;
        }
        if (outcome.missionSuccessful && row.actionType == Type::FREE_MEMBER)
            for (const MemberRef& person : action->additionalChars) {
                EXPECT_EQ(person->status, MemberData::Status::active) << person->fullName();
                ++membersFreed;
            }
        if (outcome.missionSuccessful) {
            ProgressTracker::Track(*action);
            MissionController::AddProducedActionToken(row);
            controller->ChangeMoraleValue(outcome.amountOfMoraleWon, true,
                                          DataController::moraleChangeReason::missions);
            if (outcome.amountOfGained > 0 && outcome.itemKeyOfGained != Item::NONE &&
                outcome.itemKeyOfGained != Item::SUPPORTER) {
                const int got = controller->ChangeSpecificItemData(
                    outcome.itemKeyOfGained, outcome.amountOfGained, true, true,
                    DataController::supporterChangeReason::missions);
                EXPECT_EQ(got, outcome.amountOfGained)
                    << Name(action->actionKey) << " reward " << Name(outcome.itemKeyOfGained);
                expected[outcome.itemKeyOfGained] += outcome.amountOfGained;
            }
        }
        controller->ChangeFameValue(outcome.amountOfXPWon);
        if (action->duration <= 0)
            for (const auto& [item, amount] : action->missionInventory.Content()) {
                const ItemData* base = RunState::FindBaseItemData(item);
                if (amount > 0 && base && base->numberOfUses <= 1 &&
                    row.EffectiveExceptSavingThrow(item))
                    expected[item] -= amount;
            }
        MissionController::CleanUp(*action);
    }

    void ExpectNobodyInTwoActions() {
        std::map<const MemberData*, int> seen;
        for (ActionObject* action : Actions()) {
            for (const MemberRef& member : action->involvedMember) {
                ASSERT_NE(member, nullptr);
                EXPECT_EQ(++seen[member.get()], 1) << member->fullName() << " in two actions";
                EXPECT_EQ(member->GetCurrentActionObject(), action)
                    << member->fullName() << " on " << Name(action->actionKey);
                EXPECT_NE(member->status, MemberData::Status::arrested) << member->fullName();
            }
            for (const MemberRef& person : action->additionalChars)
                EXPECT_EQ(seen.count(person.get()), 0u)
                    << person->fullName() << " is carried by the action he is on";
        }
    }

    void ExpectBounds() {
        EXPECT_LE(controller->GetMoraleValue(), controller->maxMorale);
        EXPECT_GE(controller->gameSystemData.Supporter(), 0);
        EXPECT_GE(controller->GetFame(), 0);
        for (const MemberRef& member : controller->allMemberData) {
            EXPECT_GE(member->GetIndividualHeat(), 0) << member->fullName();
            EXPECT_GE(member->energy, 0) << member->fullName();
            EXPECT_LE(member->energy, 100) << member->fullName();
            EXPECT_GE(member->loyalty, -100) << member->fullName();
            EXPECT_LE(member->loyalty, 100) << member->fullName();
            EXPECT_GE(member->xp, 0) << member->fullName();
            EXPECT_GE(member->weeksBusy, 0) << member->fullName();
            EXPECT_GE(member->GetHowLongMemberIsArrested(), 0) << member->fullName();
        }
        for (const DistrictThreatChangeData& district :
             controller->districtController.Get()->districtDatas) {
            EXPECT_GE(district.currentThreatLevel, 0);
            EXPECT_LE(district.currentThreatLevel, 3);
        }
        for (const StackInventory* inventory :
             {&controller->groupInventory, &controller->excessInventory})
            for (int i = 0; i < inventory->Size(); ++i) {
                EXPECT_GE(inventory->SlotAmount(i), 0);
                if (inventory->SlotKey(i) != Item::NONE) {
                    EXPECT_LE(inventory->SlotAmount(i),
                              StackInventory::MaxSize(inventory->SlotKey(i)))
                        << Name(inventory->SlotKey(i));
                }
            }
        for (const HideoutController::HideOut& hideout : hideouts->AllHideouts())
            EXPECT_GE(hideout.suppliedWeeks, 0.0f);
    }

    // This week's plans: whatever the group can staff and pay for, the release of every
    // arrested member, people to free and to hide.
    void PlanWeek() {
        for (Key key : {Key::FREE_MEMBER_0, Key::FREE_MEMBER_1, Key::FREE_MEMBER_2})
            if (MemberRef prisoner = ArrestController::IsUsable_FreeArrestedMember(key))
                Plan(key, {prisoner});
        if (!arrests->imprisonedPersecuted.empty())
            if (MemberRef prisoner = arrests->imprisonedPersecuted.front()->character.lock())
                Plan(Key::FREE_PRISONER, {prisoner}, Item::BICYCLE);
        std::vector<MemberRef> unhidden;
        for (const auto& entry : arrests->ProtectedWithoutHideout())
            if (MemberRef person = entry->character.lock()) unhidden.push_back(person);
        if (unhidden.size() > ActionObject::MAX_additionalChars)
            unhidden.resize(ActionObject::MAX_additionalChars);
        if (!unhidden.empty()) Plan(Key::HIDE_REFUGEE_STEGLITZ_CH1, unhidden, Item::CIGARETTES);
        for (Key key : {Key::BUY_PAPER, Key::WRITE_FLYER, Key::CONVINCE_FRIENDS, Key::JOIN_PROTEST,
                        Key::OPEN_A_HIDEOUT_TEMPELHOF_1, Key::SUPPLY_HIDEOUT_TEMPELHOF_1,
                        Key::COLLECT_DONATIONS_MEMBER_KREUZBERG_1, Key::FIND_MEMBER})
            Plan(key, {}, key == Key::JOIN_PROTEST ? Item::BICYCLE : Item::CIGARETTES);
    }

    // The results scene from its opening to the end of the turn.
    void ResolveWeek() {
        for (const MemberRef& member : ArrestController::ArrestedMemberList()) {
            bool beingFreed = false;
            for (ActionObject* action : Actions())
                for (const MemberRef& person : action->additionalChars)
                    beingFreed = beingFreed || person == member;
            if (!beingFreed && ArrestController::DecreaseTime(*member) == 0)
                arrests->FreeCharacter(*member, true);
        }
        std::vector<MissionController::OutcomeRef> outcomes;
        for (ActionObject* action : Actions()) {
            ExpectCosts(*action);
            outcomes.push_back(missions->CalculateMissionOutcome(*action));
            ++outcomesResolved;
        }
        for (const MissionController::OutcomeRef& outcome : outcomes) Finish(*outcome);
    }

    void EndTurn() {
        hideouts->WeeklyDiminishSupplies();
        arrests->FreedBecomeProtected();
    }

    // What the heat screen does with the week's heat, before the next week is prepared.
    void PoliceReact() {
        for (const MemberRef& member : controller->allMemberData)
            if (member->IsMemberActive() && !member->isPlayerCharacter &&
                member->GetIndividualHeat() > controller->HeatThresholdIndividual)
                arrests->ArrestMember(*member, 2);
        controller->CleanUpImpossibleActions();
        controller->DoNewWeekCalculations();
    }

    void PlayWeek(int week) {
        SCOPED_TRACE("week " + std::to_string(week));
        controller->debugMode.MissionsAlwaysDisrupted = week % 2 == 0;
        PlanWeek();
        ExpectNobodyInTwoActions();
        expected = Totals();
        ResolveWeek();
        EndTurn();
        game.driver.Step(1);
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(Totals(), expected);
        ExpectNobodyInTwoActions();
        ExpectBounds();
        PoliceReact();
        ExpectNobodyInTwoActions();
        ExpectBounds();
    }

    void Prepare() {
        arrests->GenerateAndAddProtected(2);
        arrests->EnshureArrested(PersecutedData::Origin::PoliticalPrisoner, 1,
                                 arrests->standardPrison());
        // Two members are held by the police, so two release missions are offered at once.
        arrests->ArrestMember(*controller->allMemberData[1], 4);
        arrests->ArrestMember(*controller->allMemberData[2], 4);
    }
};

class WeekScenarioSeedTest : public WeekScenarioTest,
                             public ::testing::WithParamInterface<std::uint32_t> {};

// Each seed plays other rolls, reactions and victims through the same weeks.
TEST_P(WeekScenarioSeedTest, sixWeeksOfChapterOneLoseNoItemAndPutNobodyInTwoActions) {
    engine::Random::InitState(GetParam());
    Prepare();
    ASSERT_EQ(ArrestController::ArrestedMemberList().size(), 2u);
    for (int week = 1; week <= 6; ++week) PlayWeek(week);
    EXPECT_GE(outcomesResolved, 20);
    EXPECT_GE(disruptionsPlayed, 10);
    EXPECT_GT(itemsUsedAgainstDisruptions, 0);
    EXPECT_GE(membersFreed, 1);
    int hidden = 0;
    for (const HideoutController::HideOut& hideout : hideouts->AllHideouts())
        hidden += hideout.InhabitantCount();
    EXPECT_GE(hidden, 2);
    EXPECT_TRUE(arrests->imprisonedPersecuted.empty());
    EXPECT_EQ(controller->week, 7);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WeekScenarioSeedTest, ::testing::Values(1933u, 1938u, 1942u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// A person of each list and a hideout's guests, as a week of missions left them.
struct PeopleState {
    std::vector<std::vector<std::string>> lists;
    std::vector<std::string> hideouts;

    static std::string Entry(const PersecutedData& entry) {
        std::string text;
        for (const auto& [field, value] : FieldTexts::Of(const_cast<PersecutedData&>(entry)))
            text += field + "=" + value + " ";
        const MemberRef person = entry.character.lock();
        return text + (person ? person->fullName() + " " + std::to_string(person->charID) : "-");
    }
    static PeopleState Of(ArrestController& arrests, HideoutController& hideouts) {
        PeopleState state;
        for (const auto& list :
             {arrests.imprisonedPersecuted, arrests.recentlyFreed, arrests.protectedPersecuted,
              arrests.rescuedPersecuted, arrests.missingPersecuted}) {
            state.lists.emplace_back();
            for (const auto& entry : list) state.lists.back().push_back(Entry(*entry));
        }
        for (const HideoutController::HideOut& hideout : hideouts.AllHideouts()) {
            std::string text = engine::Enum<keys::DistrictKey>::Name(hideout.district) + " " +
                               std::to_string(hideout.suppliedWeeks) + ":";
            for (const auto& entry : hideout.hiddenPersecuted) text += " " + Entry(*entry);
            state.hideouts.push_back(text);
        }
        return state;
    }
    bool operator==(const PeopleState&) const = default;
};

void PrintTo(const PeopleState& state, std::ostream* os) {
    for (const auto& list : state.lists) {
        *os << "[";
        for (const auto& entry : list) *os << entry << "; ";
        *os << "] ";
    }
    for (const auto& hideout : state.hideouts) *os << "{" << hideout << "} ";
}

TEST_F(WeekScenarioTest, hiddenFreedRescuedAndACandidateTurnedPersecutedOutliveASaveAndLoad) {
    controller->AddCandidate(2);
    ASSERT_FALSE(controller->memberCandidates.empty());
    const MemberRef candidate = controller->memberCandidates.back();
    candidate->isPersecuted = true;
    auto entry = std::make_shared<PersecutedData>();
    entry->character = candidate;
    entry->charID = candidate->charID;
    entry->origin = PersecutedData::Origin::JewishCitizen;
    arrests->protectedPersecuted.push_back(entry);
    arrests->GenerateAndAddProtected(2);
    // The second of them gets away abroad, as a successful rescue brings a person.
    const MemberRef emigrant = arrests->protectedPersecuted.back()->character.lock();
    ASSERT_NE(emigrant, nullptr);
    arrests->BringIntoSafety(PersecutedData::SafeHaven::Exile, *emigrant);
    arrests->EnshureArrested(PersecutedData::Origin::PoliticalPrisoner, 1,
                             arrests->standardPrison());
    controller->debugMode.MissionsAlwaysDisrupted = false;
    PlanWeek();
    ResolveWeek();
    game.driver.Step(1);

    ASSERT_EQ(arrests->recentlyFreed.size(), 1u) << "the prisoner was freed this week";
    ASSERT_EQ(arrests->rescuedPersecuted.size(), 1u);
    EXPECT_EQ(arrests->rescuedPersecuted[0]->safeHafen, PersecutedData::SafeHaven::Exile);
    ASSERT_NE(arrests->FindPersecution(*candidate), nullptr);
    EXPECT_GE(arrests->FindPersecution(*candidate)->hideOutDistrictID, 0)
        << "the candidate was hidden";
    const PeopleState before = PeopleState::Of(*arrests, *hideouts);
    const int candidateID = candidate->charID;

    ASSERT_TRUE(SaveDurably(SaveGame::SavePoint::AfterWeekOpeningEvents));
    const std::string name = controller->LastSaveGame();
    game.Restart();
    ASSERT_TRUE(game.serialiser->Load(name));
    ArrestController& loadedArrests = *ArrestController::instance.Get();
    HideoutController& loadedHideouts = *HideoutController::instance.Get();
    EXPECT_EQ(PeopleState::Of(loadedArrests, loadedHideouts), before);

    DataController& loaded = *DataController::instance.Get();
    const auto found = std::find_if(loaded.memberCandidates.begin(), loaded.memberCandidates.end(),
                                    [&](const MemberRef& c) { return c->charID == candidateID; });
    ASSERT_NE(found, loaded.memberCandidates.end());
    const auto loadedEntry = loadedArrests.FindPersecution(**found);
    ASSERT_NE(loadedEntry, nullptr);
    EXPECT_EQ(loadedEntry->character.lock(), *found)
        << "the entry holds the candidate's own record, not a copy";
    EXPECT_TRUE((*found)->isPersecuted);
}

TEST_F(WeekScenarioTest, eachOfThreeArrestedMembersHasAReleaseMissionOfHisOwn) {
    for (size_t i = 1; i <= 3; ++i) arrests->ArrestMember(*controller->allMemberData[i], 5);
    const std::vector<MemberRef> arrested = ArrestController::ArrestedMemberList();
    ASSERT_EQ(arrested.size(), 3u);
    const Key releases[] = {Key::FREE_MEMBER_0, Key::FREE_MEMBER_1, Key::FREE_MEMBER_2};
    keepPlayerSafe = false;
    const int freedBefore = tracker().playthroughProgress.itemsGained[Item::PEOPLE_FREED];
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(Name(releases[i]));
        ASSERT_NE(Row(releases[i]), nullptr);
        EXPECT_EQ(Row(releases[i])->actionType, Type::FREE_MEMBER);
        EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(releases[i]), arrested[i]);
        controller->groupInventory.Add(Item::MONEY, 100);
        ASSERT_NE(Plan(releases[i], {arrested[i]}), nullptr);
    }
    controller->debugMode.MissionsAlwaysDisrupted = false;
    ResolveWeek();
    game.driver.Step(1);
    ExpectNobodyInTwoActions();
    for (const MemberRef& member : arrested)
        EXPECT_EQ(member->status, MemberData::Status::active) << member->fullName();
    EXPECT_EQ(tracker().playthroughProgress.itemsGained[Item::PEOPLE_FREED], freedBefore + 3);
    EXPECT_EQ(ArrestController::IsUsable_FreeArrestedMember(Key::FREE_MEMBER_0), nullptr);
}

// Money is the one resource with a saving throw: it helps every reaction, counted in full,
// while paper packed beside it helps none.
TEST_F(WeekScenarioTest, moneyPackedOnAMissionHelpsEveryReactionInFull) {
    ActionObject* action = Plan(Key::JOIN_PROTEST);
    ASSERT_NE(action, nullptr);
    ASSERT_GE(action->involvedMember.size(), 2u);
    controller->groupInventory.Shift(action->missionInventory, Item::MONEY, 40);
    controller->groupInventory.Shift(action->missionInventory, Item::PAPER, 5);
    const ItemData* money = RunState::FindBaseItemData(Item::MONEY);
    ASSERT_NE(money, nullptr);
    ASSERT_GT(money->modifier.savingThrow, 0.0f);
    for (MissionDisruptionChoice* choice : disruption->allChoices) {
        SCOPED_TRACE(engine::Enum<keys::DisruptionChoice>::Name(choice->type));
        choice->MostHelpfull(*action);
        ASSERT_TRUE(choice->item.has_value());
        EXPECT_EQ(choice->item->itemKey, Item::MONEY);
        EXPECT_EQ(choice->usedAmount, 40);
        EXPECT_FLOAT_EQ(choice->itemEffect, 40 * money->modifier.savingThrow);
        for (const auto& helpful : choice->helpfulItems)
            EXPECT_NE(helpful.item.itemKey, Item::PAPER);
    }
}

}  // namespace
