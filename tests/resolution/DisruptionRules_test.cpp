#include <gtest/gtest.h>

#include <ostream>

#include "CalculatorFixture.h"
#include "resolution/MissionDisruption.h"
#include "resolution/MissionDisruptionData.h"

namespace {

using Key = keys::DisruptionKey;
using Result = keys::DisruptionResult;
using Type = keys::DisruptionChoice;
using Item = ItemData::ItemKey;
using Row = MissionDisruptionData::DisruptionData;

Row MakeRow(Key key, float fail, float seen, float arrested, float injured, float killed,
            int seenHeat = 4, int injuredWeeks = 3) {
    Row row;
    row.key = key;
    row.failChance = fail;
    row.hasBeenSeenChance = seen;
    row.arrestedChance = arrested;
    row.injuredChance = injured;
    row.killedChance = killed;
    row.hasBeenSeenIntensity = seenHeat;
    row.injuredIntensity = injuredWeeks;
    return row;
}

// A results scene's disruption companion over a small table: a shooting weighted on all five
// results, a dispute, a blunder-only row and a row without weights.
struct DisruptionFixture : CalculatorFixture {
    MissionDisruptionData* table = nullptr;
    MissionDisruption* disruption = nullptr;
    std::shared_ptr<MissionOutcome> outcome = std::make_shared<MissionOutcome>();

    DisruptionFixture() {
        table = engine::GameObject::Create("MissionDisruptionData")
                    ->AddComponent<MissionDisruptionData>();
        table->disruptions = {
            MakeRow(Key::SHOT, 20, 30, 10, 30, 10), MakeRow(Key::DISPUTE, 0, 100, 0, 0, 0),
            MakeRow(Key::PANIC, 100, 0, 0, 0, 0), MakeRow(Key::GESTAPO, 0, 0, 0, 0, 0),
            MakeRow(Key::WITNESS, 0, 100, 0, 0, 0)};
        table->defaults = {Key::DISPUTE, Key::WITNESS};
        disruption = engine::GameObject::Create("Results")->AddComponent<MissionDisruption>();
        outcome->mission = engine::Ref<ActionObject>(action);
        outcome->itemKeyOfGained = Item::LEAFLETS;
        AddItem(Item::PISTOL, ItemData::Type::WEAPON, {0, 0, 0, 20}, 3);
        AddItem(Item::FAKE_PASSPORT, ItemData::Type::DECEPTION, {0, 0, 0, 15}, 1);
        AddItem(Item::BOMB, ItemData::Type::WEAPON, {0, 0, 0, 0}, 1);
    }

    // Opens the queued outcome with a drawn key and victim, as the results scene would.
    void Open(Key key, const std::shared_ptr<MemberData>& victim) {
        disruption->AddToInterrupted(outcome);
        row->additionalDisruptions = {key};
        row->disruptionChance = {100};
        engine::Random::Script({engine::Random::DrawFor(1, 1, 101)});
        for (size_t i = 0; i < action->involvedMember.size(); ++i)
            if (action->involvedMember[i] == victim)
                engine::Random::Script({engine::Random::DrawFor(
                    static_cast<int>(i), 0, static_cast<int>(action->involvedMember.size()))});
        ASSERT_TRUE(disruption->ActivateDisruption());
        ASSERT_EQ(disruption->currentKey, key);
    }
};

class DisruptionRulesTest : public ::testing::Test, public DisruptionFixture {};

struct RollCase {
    const char* name;
    Key key;
    Type reaction;
    int roll;
    Result result;
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class FailedReactionTest : public ::testing::TestWithParam<RollCase>, public DisruptionFixture {};

TEST_P(FailedReactionTest, TheRollWalksSeenKilledInjuredFailArrested) {
    const RollCase& c = GetParam();
    EXPECT_EQ(MissionDisruptionData::ResultingDisruptionResult(c.key, c.reaction, c.roll),
              c.result);
}

// Shot: fail 20, seen 30, arrested 10, injured 30, killed 10. Enforcing spreads the failure's
// share, 100 / 80 on each of the other four: seen 37.5, killed 50, injured 87.5, arrested 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedReactionTest,
    ::testing::Values(
        RollCase{"HideSeenUpTo30", Key::SHOT, Type::HIDE, 30, Result::SEEN},
        RollCase{"HideKilledFrom31", Key::SHOT, Type::HIDE, 31, Result::KILLED},
        RollCase{"HideInjuredUpTo70", Key::SHOT, Type::HIDE, 70, Result::INJURED},
        RollCase{"HideFailFrom71", Key::SHOT, Type::HIDE, 71, Result::FAIL},
        RollCase{"FleeFailUpTo90", Key::SHOT, Type::FLEE, 90, Result::FAIL},
        RollCase{"FleeArrestedFrom91", Key::SHOT, Type::FLEE, 91, Result::ARRESTED},
        RollCase{"EnforceSeenUpTo37", Key::SHOT, Type::ENFORCE, 37, Result::SEEN},
        RollCase{"EnforceKilledFrom38", Key::SHOT, Type::ENFORCE, 38, Result::KILLED},
        RollCase{"EnforceKilledUpTo50", Key::SHOT, Type::ENFORCE, 50, Result::KILLED},
        RollCase{"EnforceInjuredFrom51", Key::SHOT, Type::ENFORCE, 51, Result::INJURED},
        RollCase{"EnforceInjuredUpTo87", Key::SHOT, Type::ENFORCE, 87, Result::INJURED},
        RollCase{"EnforceArrestedFrom88", Key::SHOT, Type::ENFORCE, 88, Result::ARRESTED},
        RollCase{"EnforceFailOnlyRowLow", Key::PANIC, Type::ENFORCE, 1, Result::ARRESTED},
        RollCase{"EnforceFailOnlyRowHigh", Key::PANIC, Type::ENFORCE, 100, Result::ARRESTED},
        RollCase{"HideFailOnlyRow", Key::PANIC, Type::HIDE, 100, Result::FAIL},
        RollCase{"EnforceZeroRow", Key::GESTAPO, Type::ENFORCE, 1, Result::ARRESTED},
        RollCase{"HideZeroRow", Key::GESTAPO, Type::HIDE, 50, Result::ARRESTED}),
    [](const ::testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

TEST_F(DisruptionRulesTest, TheHighestRollStaysWithinWeightsWhoseFloatTotalFallsShortOf100) {
    table->disruptions.push_back(MakeRow(Key::SA, 33.33333f, 33.33333f, 0, 0, 33.33333f));
    EXPECT_EQ(MissionDisruptionData::ResultingDisruptionResult(Key::SA, Type::HIDE, 100),
              Result::FAIL);
    EXPECT_EQ(MissionDisruptionData::ResultingDisruptionResult(Key::SA, Type::ENFORCE, 100),
              Result::KILLED);
}

TEST_F(DisruptionRulesTest, AKeyWithoutARowFailsWithAnError) {
    engine::LogCapture cap;
    EXPECT_EQ(MissionDisruptionData::ResultingDisruptionResult(Key::POLICE, Type::HIDE, 10),
              Result::FAIL);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Not in used Table(Disruption Type):POLICE"));
    EXPECT_TRUE(MissionDisruptionData::PossibleOutcomes(Key::POLICE).empty());
    EXPECT_EQ(MissionDisruptionData::PossibleOutcomes(Key::PANIC),
              std::vector<Result>{Result::FAIL});
    EXPECT_EQ(MissionDisruptionData::PossibleOutcomes(Key::SHOT),
              (std::vector<Result>{Result::ARRESTED, Result::FAIL, Result::INJURED, Result::KILLED,
                                   Result::SEEN}));
}

TEST_F(DisruptionRulesTest, TheActionsOwnChancesComeFirstThenThePool) {
    row->additionalDisruptions = {Key::SHOT, Key::PANIC, Key::GESTAPO};
    row->disruptionChance = {30, 20, -1};
    table->defaults = {Key::WITNESS, Key::SHOT, Key::DISPUTE};
    struct Case {
        int roll;
        Key key;
    };
    for (Case c :
         {Case{1, Key::SHOT}, Case{30, Key::SHOT}, Case{31, Key::PANIC}, Case{50, Key::PANIC}}) {
        EXPECT_EQ(table->ResultingDisruption(*row, c.roll), c.key) << c.roll;
    }
    // The pool: the defaults not listed for the action, then its entries without a chance.
    for (auto [index, key] :
         {std::pair{0, Key::WITNESS}, std::pair{1, Key::DISPUTE}, std::pair{2, Key::GESTAPO}}) {
        engine::Random::Script({engine::Random::DrawFor(index, 0, 3)});
        EXPECT_EQ(table->ResultingDisruption(*row, 51), key);
    }
}

TEST_F(DisruptionRulesTest, AnEmptyPoolDrawsFromTheActionsOwnDisruptions) {
    row->additionalDisruptions = {Key::WITNESS, Key::DISPUTE};
    row->disruptionChance = {30, 30};
    engine::LogCapture cap;
    engine::Random::Script({engine::Random::DrawFor(0, 0, 2)});
    EXPECT_EQ(table->ResultingDisruption(*row, 61), Key::WITNESS);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "No pool of disruptions for PRINT_FLYER"));
    row->additionalDisruptions.clear();
    row->disruptionChance.clear();
    table->defaults.clear();
    engine::Random::Script({engine::Random::DrawFor(2, 0, 5)});
    EXPECT_EQ(table->ResultingDisruption(*row, 61), Key::PANIC);
    table->disruptions.clear();
    EXPECT_EQ(table->ResultingDisruption(*row, 61), Key::NONE);
}

TEST_F(DisruptionRulesTest, ADisputeNeverFallsOnASingleMemberEvenWhenItIsAllTheActionCanYield) {
    auto only = Member(4);
    row->additionalDisruptions = {Key::DISPUTE};
    row->disruptionChance = {100};
    disruption->AddToInterrupted(outcome);
    engine::LogCapture cap;
    ASSERT_TRUE(disruption->ActivateDisruption());
    EXPECT_EQ(disruption->currentKey, Key::WITNESS);
    EXPECT_EQ(disruption->lastDisruptionResult.affectedMember, only);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "Only disputes drawn for the single member of PRINT_FLYER"));

    Member(4);
    disruption->AddToInterrupted(outcome);
    ASSERT_TRUE(disruption->ActivateDisruption());
    EXPECT_EQ(disruption->currentKey, Key::DISPUTE);
}

TEST_F(DisruptionRulesTest, TheQueueOpensInOrderAndRefusesOutcomesWithoutAMission) {
    EXPECT_FALSE(disruption->ActivateDisruption());
    EXPECT_FALSE(disruption->AddToInterrupted(nullptr));
    EXPECT_FALSE(disruption->AddToInterrupted(std::make_shared<MissionOutcome>()));
    auto second = std::make_shared<MissionOutcome>();
    second->mission = engine::Ref<ActionObject>(action);
    EXPECT_TRUE(disruption->AddToInterrupted(outcome));
    EXPECT_TRUE(disruption->AddToInterrupted(second));
    EXPECT_TRUE(outcome->interrupted);
    Member(3);
    ASSERT_TRUE(disruption->ActivateDisruption());
    EXPECT_EQ(disruption->changedOutcome, outcome);
    ASSERT_TRUE(disruption->ActivateDisruption());
    EXPECT_EQ(disruption->changedOutcome, second);
    EXPECT_FALSE(disruption->ActivateDisruption());
}

TEST_F(DisruptionRulesTest, AMissionWithoutMembersHasNoVictimAndAHarmfulResultFailsIt) {
    outcome->amountOfGained = 4;
    engine::LogCapture cap;
    Open(Key::SHOT, nullptr);
    EXPECT_EQ(disruption->lastDisruptionResult.affectedMember, nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "PRINT_FLYER has no one to be its victim"));
    disruption->hide.result = Result::INJURED;
    disruption->Termination(disruption->hide);
    EXPECT_EQ(disruption->lastDisruptionResult.outcome, Result::FAIL);
    EXPECT_FALSE(outcome->missionSuccessful);
}

struct RewardCase {
    const char* name;
    Item gained;
    int amount;
    Type reaction;
    int left;
    bool successful;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class DisruptedRewardTest : public ::testing::TestWithParam<RewardCase>,
                            public DisruptionFixture {};

TEST_P(DisruptedRewardTest, EveryDisruptionHalvesTheGainAndFleeingFails) {
    const RewardCase& c = GetParam();
    Member(4);
    Member(4);
    outcome->itemKeyOfGained = c.gained;
    outcome->amountOfGained = c.amount;
    Open(Key::SHOT, action->involvedMember[0]);
    MissionDisruptionChoice* choice =
        c.reaction == Type::FLEE ? &disruption->flee : &disruption->hide;
    choice->result = Result::NOPROBLEM;
    disruption->Termination(*choice);
    EXPECT_EQ(outcome->amountOfGained, c.left);
    EXPECT_EQ(outcome->missionSuccessful, c.successful);
    EXPECT_EQ(disruption->lastDisruptionResult.reaction, c.reaction);
    EXPECT_EQ(disruption->lastDisruptionResult.outcome, Result::NOPROBLEM);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisruptedRewardTest,
    ::testing::Values(RewardCase{"FiveBecomeTwo", Item::LEAFLETS, 5, Type::HIDE, 2, true},
                      RewardCase{"SevenBecomeFour", Item::LEAFLETS, 7, Type::HIDE, 4, true},
                      RewardCase{"OneBecomesNothingAndFails", Item::LEAFLETS, 1, Type::HIDE, 0,
                                 false},
                      RewardCase{"NoItemStillSucceeds", Item::NONE, 0, Type::HIDE, 0, true},
                      RewardCase{"FleeingFails", Item::LEAFLETS, 6, Type::FLEE, 3, false}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

struct EffectCase {
    const char* name;
    Result result;
    Key key;
    int heat;
    int injuredWeeks;
    MemberData::Status status;
    bool keepsHeatGain;
    const char* line;
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class IndividualEffectTest : public ::testing::TestWithParam<EffectCase>,
                             public DisruptionFixture {};

TEST_P(IndividualEffectTest, AFailedReactionReachesTheVictim) {
    const EffectCase& c = GetParam();
    auto victim = Member(4, 5);
    outcome->memberGainedHeat = {victim};
    outcome->missionSuccessful = true;
    Result result = c.result;
    const std::string line =
        MissionDisruption::ApplyIndividualEffect(*outcome, victim, result, c.key);
    EXPECT_EQ(line, std::string("Member0 Brandt") + c.line);
    EXPECT_EQ(victim->GetIndividualHeat(), c.heat);
    EXPECT_EQ(victim->injuredWeeks, c.injuredWeeks);
    EXPECT_EQ(victim->status, c.status);
    EXPECT_EQ(outcome->memberGainedHeat.size(), c.keepsHeatGain ? 1u : 0u);
    EXPECT_EQ(outcome->missionSuccessful, c.result != Result::FAIL);
}

using Status = MemberData::Status;
INSTANTIATE_TEST_SUITE_P(
    Cases, IndividualEffectTest,
    ::testing::Values(
        EffectCase{"ArrestedIsJustOverTheThreshold", Result::ARRESTED, Key::SHOT, 51, 0,
                   Status::active, false, " got into trouble!"},
        EffectCase{"Blunder", Result::FAIL, Key::SHOT, 5, 0, Status::active, true, " blundered!"},
        EffectCase{"InjuredForTheRowsWeeks", Result::INJURED, Key::SHOT, 5, 3, Status::injured,
                   true, " was injured!"},
        EffectCase{"InjuredWithoutARowForTwo", Result::INJURED, Key::NONE, 5, 2, Status::injured,
                   true, " was injured!"},
        EffectCase{"Killed", Result::KILLED, Key::SHOT, 5, 0, Status::dead, false, " got killed!"},
        EffectCase{"SeenGainsTheRowsHeat", Result::SEEN, Key::SHOT, 9, 0, Status::active, false,
                   " has been seen!"},
        EffectCase{"SeenWithoutARowGainsOne", Result::SEEN, Key::NONE, 6, 0, Status::active, false,
                   " has been seen!"},
        EffectCase{"NoProblem", Result::NOPROBLEM, Key::SHOT, 5, 0, Status::active, true, ""}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

TEST_F(DisruptionRulesTest, ASecondInjuryKills) {
    auto victim = Member(4);
    victim->injuredWeeks = 1;
    outcome->memberGainedHeat = {victim};
    Result result = Result::INJURED;
    EXPECT_EQ(MissionDisruption::ApplyIndividualEffect(*outcome, victim, result, Key::SHOT),
              "Member0 Brandt was injured again and died!");
    EXPECT_EQ(result, Result::KILLED);
    EXPECT_TRUE(outcome->memberGainedHeat.empty());
}

TEST_F(DisruptionRulesTest, OutsideHardModeThePlayerIsInjuredInsteadOfKilled) {
    struct Case {
        bool hardMode;
        Result outcome;
        Status status;
    };
    for (Case c : {Case{false, Result::INJURED, Status::injured},
                   Case{true, Result::KILLED, Status::dead}}) {
        DisruptionFixture f;
        auto player = f.Member(4);
        player->isPlayerCharacter = true;
        f.controller->gameSystemData.hardMode = c.hardMode;
        f.Open(Key::SHOT, player);
        f.disruption->enforce.result = Result::KILLED;
        f.disruption->Termination(f.disruption->enforce);
        EXPECT_EQ(f.disruption->lastDisruptionResult.outcome, c.outcome);
        EXPECT_EQ(player->status, c.status);
        EXPECT_FALSE(f.outcome->missionSuccessful) << "a lone member hurt ends the mission";
    }
}

TEST_F(DisruptionRulesTest, HelpfulItemsAreBestFirstMoneyInFullOthersOncePerMember) {
    Member(4);
    Member(4);
    action->missionInventory.Add(Item::FAKE_PASSPORT, 5);
    action->missionInventory.Add(Item::PISTOL, 1);
    action->missionInventory.Add(Item::BOMB, 3);
    auto found = disruption->enforce.MostHelpfull(*action);
    ASSERT_EQ(found.size(), 2u) << "an item without a saving throw does not help";
    EXPECT_EQ(found[0].item.itemKey, Item::FAKE_PASSPORT);
    EXPECT_EQ(found[0].usedAmount, 2);
    EXPECT_FLOAT_EQ(found[0].itemEffect, 30.0f);
    ASSERT_EQ(disruption->enforce.helpfulItems.size(), 2u);
    EXPECT_EQ(disruption->enforce.helpfulItems[0].item.itemKey, Item::FAKE_PASSPORT);
    EXPECT_EQ(disruption->enforce.item->itemKey, Item::FAKE_PASSPORT);
    disruption->enforce.useful = {ItemData::Type::WEAPON};
    disruption->enforce.MostHelpfull(*action);
    EXPECT_EQ(disruption->enforce.item->itemKey, Item::PISTOL);
    EXPECT_FLOAT_EQ(disruption->enforce.itemEffect, 20.0f);
    disruption->enforce.useful = {ItemData::Type::BRIBE};
    disruption->enforce.MostHelpfull(*action);
    EXPECT_FALSE(disruption->enforce.item.has_value());
    EXPECT_EQ(disruption->enforce.usedAmount, 0);
}

TEST_F(DisruptionRulesTest, MoneyHelpsInFull) {
    AddItem(Item::CIGARETTES, ItemData::Type::BRIBE, {0, 0, 0, 2}, 1);
    controller->allItemData[2].itemType = ItemData::Type::BRIBE;
    controller->allItemData[2].modifier.savingThrow = 1;
    Member(4);
    action->missionInventory.Add(Item::MONEY, 30);
    action->missionInventory.Add(Item::CIGARETTES, 30);
    disruption->hide.useful = {ItemData::Type::BRIBE};
    auto found = disruption->hide.MostHelpfull(*action);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].usedAmount, 30);
    EXPECT_EQ(found[1].usedAmount, 1);
}

TEST_F(DisruptionRulesTest, AnItemEffectOfFiftyMakesAReactionCertain) {
    engine::Random::Script({engine::Random::DrawFor(99, 0, 100)});
    disruption->hide.itemEffect = 50;
    EXPECT_TRUE(disruption->HandledSucessfull(disruption->hide));
    engine::Random::Script({engine::Random::DrawFor(99, 0, 100)});
    disruption->hide.itemEffect = 49;
    EXPECT_FALSE(disruption->HandledSucessfull(disruption->hide));
    engine::Random::Script({engine::Random::DrawFor(48, 0, 100)});
    disruption->hide.itemEffect = 0;
    EXPECT_TRUE(disruption->HandledSucessfull(disruption->hide));
}

TEST_F(DisruptionRulesTest, ASingleUseItemGoesWhenTriedAnItemOfManyUsesOnlyWhenTheReactionFails) {
    struct Case {
        Item item;
        bool succeeds;
        int left;
    };
    for (Case c : {Case{Item::FAKE_PASSPORT, true, 0}, Case{Item::PISTOL, true, 1},
                   Case{Item::PISTOL, false, 0}}) {
        DisruptionFixture f;
        f.Member(4);
        f.action->missionInventory.Add(c.item, 1);
        f.Open(Key::SHOT, f.action->involvedMember[0]);
        f.disruption->enforce.useful = {ItemData::Type::DECEPTION, ItemData::Type::WEAPON};
        f.disruption->enforce.MostHelpfull(*f.action);
        ASSERT_TRUE(f.disruption->enforce.item.has_value());
        engine::Random::Script({engine::Random::DrawFor(c.succeeds ? 0 : 99, 0, 100),
                                engine::Random::DrawFor(1, 1, 101)});
        f.disruption->ChooseEnforce();
        EXPECT_EQ(f.action->missionInventory.Count(c.item), c.left)
            << engine::Enum<Item>::Name(c.item) << c.succeeds;
        EXPECT_EQ(f.disruption->enforce.usedAmount, c.left)
            << "what is gone is no longer to be used";
    }
}

TEST_F(DisruptionRulesTest, TheCountdownPicksEnforceFleeOrHide) {
    Member(4);
    const std::pair<int, const char*> cases[] = {{1, "Let's do this, no matter what! (Enforce)"},
                                                 {2, "Time to GO! (Flee)"},
                                                 {3, "Shush. Let's wait and see. (Hide)"}};
    for (const auto& [pick, text] : cases) {
        Open(Key::WITNESS, action->involvedMember[0]);
        engine::Random::Script(
            {engine::Random::DrawFor(pick, 1, 4), engine::Random::DrawFor(0, 0, 100)});
        engine::LogCapture cap;
        disruption->StandAloneDecision();
        EXPECT_EQ(disruption->decisionText, text);
        EXPECT_TRUE(cap.Contains(std::string("WITNESS(PRINT_FLYER): ") + text));
        EXPECT_TRUE(cap.Contains("PRINT_FLYER Disruption endet - NOPROBLEM"));
    }
}

}  // namespace
