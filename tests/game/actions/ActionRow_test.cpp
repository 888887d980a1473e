#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "resolution/MissionDisruptionData.h"
#include "resolution/MissionResultCalculator.h"

namespace {

using Key = keys::ActionKey;
using Item = ItemData::ItemKey;
using Skill = MemberData::Ability;
using Modifier = MissionResultCalculator::ItemModifier;
using Disruption = MissionDisruptionData::DisruptionKey;

class ActionRowTest : public ::testing::Test, public ActionFixture {
protected:
    ActionRowTest() {
        Start();
        log.Clear();
    }
    engine::LogCapture log;
};

}  // namespace

TEST_F(ActionRowTest, TokensNoneGivesNoTokenButAnEmptyCellRequiresNoAction) {
    ActionData none = Read({{"RequiredToken", "NONE"}, {"ProducedToken", "NONE"}});
    EXPECT_TRUE(none.requiredTokenChapter.empty());
    EXPECT_TRUE(none.producedTokenChapter.empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No Action Key"));

    ActionData empty = Read({{"RequiredToken", ""}, {"ProducedToken", "JOIN_PROTEST"}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No Action Key found for action name: ''"));
    EXPECT_EQ(empty.requiredTokenData, Key::NO_ACTION);
    EXPECT_EQ(empty.requiredTokenChapter, std::vector<Key>{Key::NO_ACTION});
    EXPECT_EQ(empty.producedTokenChapter, std::vector<Key>{Key::JOIN_PROTEST});
}

TEST_F(ActionRowTest, RequiredItemAmountsComeFromTheCellOrTheDifficulty) {
    struct Case {
        std::string item, amount, difficulty;
        std::vector<ActionData::RequiredItem> expected;
    };
    const Case cases[] = {
        {"PAPER", "", "3", {{Item::PAPER, 15}}},  // round(3 * 10 / 2)
        {"PAPER", "4", "3", {{Item::PAPER, 4}}},   {"PAPER", "0", "0", {}},
        {"PAPER", "x", "0.2", {{Item::PAPER, 1}}}, {"NONE", "7", "3", {}},
    };
    for (const Case& c : cases) {
        ActionData row = Read({{"FirstRequiredItem", c.item},
                               {"FirstItemAmount", c.amount},
                               {"Difficulty", c.difficulty}});
        EXPECT_EQ(row.requiredItems, c.expected)
            << c.item << " " << c.amount << " " << c.difficulty;
    }
    ActionData both = Read({{"FirstRequiredItem", "PAPER"},
                            {"FirstItemAmount", "2"},
                            {"SecondRequiredItem", "MONEY"},
                            {"SecondItemAmount", "9"}});
    EXPECT_EQ(both.requiredItems,
              (std::vector<ActionData::RequiredItem>{{Item::PAPER, 2}, {Item::MONEY, 9}}));
}

TEST_F(ActionRowTest, SkillsFallBackToTheCategoryAndNeverRepeat) {
    ActionData fromCategory = Read({});
    EXPECT_EQ(fromCategory.required_skill_1, Skill::literacy);
    EXPECT_EQ(fromCategory.required_skill_2, Skill::propaganda);

    ActionData firstFromCell = Read({{"FirstRequiredSkill", "strength"}});
    EXPECT_EQ(firstFromCell.required_skill_1, Skill::strength);
    EXPECT_EQ(firstFromCell.required_skill_2, Skill::propaganda);

    ActionData same = Read({{"FirstRequiredSkill", "empathy"}, {"SecondRequiredSkill", "empathy"}});
    EXPECT_EQ(same.required_skill_2, Skill::none);

    ActionData unknown = Read({{"FirstRequiredSkill", "charm"}});
    EXPECT_EQ(unknown.required_skill_1, Skill::none);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "PRINT_FLYER: Unknown FirstRequiredSkill 'charm'"));

    ActionData noColumn = Read({}, {"SecondRequiredSkill"});
    EXPECT_EQ(noColumn.required_skill_2, Skill::none);
}

TEST_F(ActionRowTest, CellsOfEveryKindAreReadAndBadOnesReported) {
    ActionData row = Read({{"MissionType", "Leader"},
                           {"Location", "Train Station"},
                           {"Dangerous", "TRUE"},
                           {"ShowWithoutTokenOrSupport", "false"},
                           {"UseUpRequiredToken", "True"},
                           {"OneShotEvent", "YES_NOT_FIRED"},
                           {"SupportToUnlock", "40"},
                           {"WeekToUnlock", "6"},
                           {"RequiredBuilding", "WORKSHOP"},
                           {"Direction", "FIGHT"},
                           {"MinMember", "3"},
                           {"MoraleInfluence", "-2"},
                           {"UsedTextID", "PRINT_LEAFLETS;BUY_PAPER"}});
    EXPECT_EQ(row.missionType, keys::MissionType::Leader);
    EXPECT_EQ(row.location, keys::Location::TrainStation);
    EXPECT_TRUE(row.dangerous);
    EXPECT_TRUE(row.useUpRequiredToken);
    EXPECT_EQ(row.oneShotEvent, keys::OneShotEvent::YES_NOT_FIRED);
    EXPECT_EQ(row.supportToUnlockData, 40);
    EXPECT_EQ(row.supportToUnlockChapter, 40);
    EXPECT_EQ(row.weekToUnlock, 6);
    EXPECT_EQ(row.requiredBuilding, "WORKSHOP");
    EXPECT_EQ(row.direction, keys::Direction::FIGHT);
    EXPECT_EQ(row.minMember, 3);
    EXPECT_EQ(row.moralInfluence, -2);
    EXPECT_EQ(row.duration, 1);
    EXPECT_EQ(row.usedActionTexts.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);

    Read({{"MissionType", "Heroic"},
          {"ActionCategory", "SHOUT"},
          {"Dangerous", "yes"},
          {"UseUpRequiredToken", "1"},
          {"ShowWithoutTokenOrSupport", ""},
          {"UsedTextID", ""},
          {"Direction", "UP"},
          {"ActionType", "JUMP"}});
    EXPECT_TRUE(log.Contains("PRINT_FLYER: Unknown MissionType 'Heroic'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PRINT_FLYER: Unknown Category 'SHOUT'"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "PRINT_FLYER: Unknown Value for Dangerous: 'yes'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "UseUpRequiredToken: Unexpected Entry for PRINT_FLYER:1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Data\tPRINT_FLYER: Irregular ShowWithoutTokenOrSupport ''\n"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Data\tPRINT_FLYER: Unknown ActionTextID ''\n"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PRINT_FLYER: Unknown Direction UP"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "No Action Type found for action name 'JUMP'"));

    log.Clear();
    ActionData bare = Read(
        {}, {"Direction", "MoraleInfluence", "UsedTextID", "MissionType", "Disruptions", "Boni"});
    EXPECT_TRUE(log.Contains("PRINT_FLYER has no Direction Column"));
    EXPECT_TRUE(log.Contains("PRINT_FLYER needs MoraleInfluence Column"));
    EXPECT_FALSE(bare.hasUsedTextColumn);
    EXPECT_TRUE(bare.additionalDisruptions.empty());
    EXPECT_EQ(bare.boni.jobs, std::vector<MemberData::OccupationCategory>{
                                  MemberData::OccupationCategory::Academic});
}

TEST_F(ActionRowTest, ABadUnlockedOrOneShotCellIsReportedAndReadAsLocked) {
    ActionData row = Read({{"Unlocked", "Yes"}, {"OneShotEvent", "ONCE"}});
    EXPECT_FALSE(row.unlocked);
    EXPECT_EQ(row.oneShotEvent, keys::OneShotEvent::NO);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Data\tPRINT_FLYER: Unlocked must be True or False, not 'Yes'"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Data\tPRINT_FLYER: Unknown OneShotEvent 'ONCE'"));
    EXPECT_TRUE(Read({{"Unlocked", " true "}}).unlocked);
}

TEST_F(ActionRowTest, DisruptionChancesAreScaledThenPassedOnce) {
    ActionData scaled = Read({{"Disruptions", "SA_40;POLICE_80;;GESTAPO;RIOT_5"}});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "PRINT_FLYER: Unknown Disruption Type:RIOT_5"));
    ASSERT_EQ(scaled.additionalDisruptions.size(), 3u);
    // 40 + 80 - 1 = 119 > 100, so every chance is scaled by 100 / 119 before the single pass.
    EXPECT_EQ(scaled.additionalDisruptions,
              (std::vector<Disruption>{Disruption::POLICE, Disruption::SA, Disruption::GESTAPO}));
    EXPECT_NEAR(scaled.disruptionChance[0], 80 * 100.0f / 119, 0.01);
    EXPECT_NEAR(scaled.disruptionChance[2], -100.0f / 119, 0.01);

    ActionData onePass = Read({{"Disruptions", "WITNESS_10;SA_20;POLICE_30"}});
    EXPECT_EQ(onePass.additionalDisruptions,
              (std::vector<Disruption>{Disruption::SA, Disruption::POLICE, Disruption::WITNESS}));
    EXPECT_EQ(onePass.disruptionChance, (std::vector<float>{20, 30, 10}));
}

TEST_F(ActionRowTest, ItemEffectivityComesFromTypesThenFromNamedItems) {
    ActionData row = Read({{"ItemDetectionRisk", "PROPAGANDA_50;PAPER_20"},
                           {"ItemRewardModifier", "RESOURCE_150;BADCELL;PAPER_x"}});
    EXPECT_FLOAT_EQ(row.Effectivity(Item::LEAFLETS, Modifier::RISK), 0.5f);
    EXPECT_FLOAT_EQ(row.Effectivity(Item::PAPER, Modifier::RISK), 0.2f);
    EXPECT_FLOAT_EQ(row.Effectivity(Item::MONEY, Modifier::RISK), 1.0f);
    EXPECT_FLOAT_EQ(row.Effectivity(Item::MONEY, Modifier::SAVINGTHROW), 1.0f);
    EXPECT_FLOAT_EQ(row.Effectivity(Item::LEAFLETS, Modifier::SUCCESS), 0.0f);
    EXPECT_FLOAT_EQ(row.Effectivity(Item::PAPER, Modifier::REWARD), 1.5f);
    // Kinds without an item row keep zero in every field.
    EXPECT_FLOAT_EQ(row.Effectivity(Item::BOMB, Modifier::RISK), 0.0f);
    EXPECT_TRUE(row.EffectiveExceptSavingThrow(Item::PAPER));
    EXPECT_FALSE(row.EffectiveExceptSavingThrow(Item::LEAFLETS));

    Read({{"ItemSuccessChance", "PAPER_10;PAPER_90"}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PAPER named twice in ItemSuccessChance"));

    // Each piece the cell cannot use is named, and the readable ones still count.
    ActionData damaged =
        Read({{"ItemRewardModifier", "PAPER_40;PAPER;GLUE_30;LEAFLETS_many;SA_UNIFORM_20"}});
    EXPECT_FLOAT_EQ(damaged.Effectivity(Item::PAPER, Modifier::REWARD), 0.4f);
    for (const char* piece : {"'PAPER'", "'GLUE_30'", "'LEAFLETS_many'", "'SA_UNIFORM_20'"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("unreadable piece ") +
                                                                piece + " in ItemRewardModifier"))
            << piece;
}

TEST_F(ActionRowTest, BoniAndMaliFallBackToTheCategoryUnlessTheCellNamesSome) {
    ActionData fromCategory = Read({});
    EXPECT_EQ(fromCategory.boni.quirks, std::vector<keys::QuirkKey>{keys::QuirkKey::Writer});
    EXPECT_EQ(fromCategory.mali.quirks, std::vector<keys::QuirkKey>{keys::QuirkKey::Afraid});

    ActionData own = Read({{"Boni", "Communist;Nazi"}, {"Mali", "Worker"}});
    EXPECT_EQ(own.boni.politics,
              std::vector<MemberData::PoliticalView>{MemberData::PoliticalView::Communist});
    EXPECT_TRUE(own.boni.quirks.empty());
    EXPECT_EQ(own.mali.Length(), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Data\tPRINT_FLYER contains unknown Boni Type."));
}

TEST_F(ActionRowTest, ARowWritesBackTheCellsItWasReadFrom) {
    using C = VOVER_Const::eActionDataColumn;
    ActionData row = Read({{"FirstRequiredItem", "PAPER"},
                           {"FirstItemAmount", "4"},
                           {"Difficulty", "2.5"},
                           {"RequiredToken", "BUY_PAPER"},
                           {"UsedTextID", "BUY_PAPER;BUY_PAINT"},
                           {"Dangerous", "true"}});
    const std::pair<C, std::string> cells[] = {
        {C::ID, "PRINT_FLYER"},
        {C::MissionType, ""},
        {C::Category, "WRITE"},
        {C::UsedText, "BUY_PAPER;BUY_PAINT"},
        {C::FirstRequiredItem, "PAPER"},
        {C::FirstItemAmount, "4"},
        {C::SecondRequiredItem, "NONE"},
        {C::SecondItemAmount, "0"},
        {C::Difficulty, "2.5"},
        {C::Dangerous, "True"},
        {C::Chapter_RequiredTokens, "BUY_PAPER"},
        {C::Chapter_ProducedTokens, "NONE"},
        {C::FirstRequiredSkill, "literacy"},
    };
    for (const auto& [column, expected] : cells) {
        std::string cell;
        EXPECT_TRUE(row.ValueToTableEntry(column, cell)) << engine::Enum<C>::Name(column);
        EXPECT_EQ(cell, expected) << engine::Enum<C>::Name(column);
    }
    std::string cell;
    EXPECT_FALSE(row.ValueToTableEntry(C::Boni, cell));
    EXPECT_EQ(cell, "UNDEFINED");
    EXPECT_TRUE(log.Contains("ActionData: Value to Entry Undefined for Boni"));
}
