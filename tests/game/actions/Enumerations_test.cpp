#include <gtest/gtest.h>

#include "base/TableCells.h"
#include "base/actions/ActionDataEnums.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionTextID.h"
#include "base/actions/ActionType.h"
#include "base/actions/CategoryKey.h"
#include "base/actions/HeatLevel.h"
#include "base/actions/Month.h"
#include "base/actions/QuirkKey.h"

using engine::Enum;

TEST(ActionEnumerations, HaveTheirFixedSizes) {
    EXPECT_EQ(Enum<keys::ActionKey>::Count(), 328u);
    EXPECT_EQ(Enum<keys::ActionType>::Count(), 64u);
    EXPECT_EQ(Enum<keys::ActionTextID>::Count(), 194u);
    EXPECT_EQ(Enum<keys::CategoryKey>::Count(), 32u);
    EXPECT_EQ(Enum<keys::QuirkKey>::Count(), 37u);
    EXPECT_EQ(Enum<keys::Location>::Count(), 22u);
    EXPECT_EQ(Enum<HeatLevel>::Count(), 6u);
    EXPECT_EQ(Enum<VOVER::Month>::Count(), 13u);
}

TEST(ActionEnumerations, KeepTheValuesTablesAndSavesReferTo) {
    struct Case {
        std::string name;
        int value;
        int actual;
    };
    const Case cases[] = {
        {"NO_ACTION", 61, static_cast<int>(keys::ActionKey::NO_ACTION)},
        {"UNLOCK_PANKOW_0", 170, static_cast<int>(keys::ActionKey::UNLOCK_PANKOW_0)},
        {"THE_GREAT_ESCAPE", 700, static_cast<int>(keys::ActionKey::THE_GREAT_ESCAPE)},
        {"CONVINCE_FRIENDS_OF_SUPPORTER_WILMERSDORF_2", 1102,
         static_cast<int>(keys::ActionKey::CONVINCE_FRIENDS_OF_SUPPORTER_WILMERSDORF_2)},
        {"SAFE_PASSAGE_3", 2700, static_cast<int>(keys::ActionKey::SAFE_PASSAGE_3)},
        {"ORDINARY_MEN", 3500, static_cast<int>(keys::ActionKey::ORDINARY_MEN)},
        {"MAKE_CONTACT", 17, static_cast<int>(keys::ActionType::MAKE_CONTACT)},
        {"FIND_MEMBER", 49, static_cast<int>(keys::ActionType::FIND_MEMBER)},
        {"SPREAD_FLYER_CRITICAL", 63, static_cast<int>(keys::ActionType::SPREAD_FLYER_CRITICAL)},
        {"FREE_PRISONERS1", 1760, static_cast<int>(keys::ActionTextID::FREE_PRISONERS1)},
        {"ORDINARY_MEN text", 4500, static_cast<int>(keys::ActionTextID::ORDINARY_MEN)},
        {"SPREAD_PROPAGANDA", 31, static_cast<int>(keys::CategoryKey::SPREAD_PROPAGANDA)},
        {"Traumatized", 36, static_cast<int>(keys::QuirkKey::Traumatized)},
        {"You", 35, static_cast<int>(keys::QuirkKey::You)},
        {"OlympicStadium", 21, static_cast<int>(keys::Location::OlympicStadium)},
        {"YES_FIRED", 2, static_cast<int>(keys::OneShotEvent::YES_FIRED)},
        {"very_high", 5, static_cast<int>(HeatLevel::very_high)},
        {"December", 12, static_cast<int>(VOVER::Month::December)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.value) << c.name;
}

TEST(ActionEnumerations, EveryActionKeyLiesInItsChapterBlock) {
    for (keys::ActionKey key : Enum<keys::ActionKey>::Values()) {
        int value = static_cast<int>(key);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 4000) << engine::Enum<keys::ActionKey>::Name(key);
    }
    EXPECT_EQ(static_cast<int>(keys::ActionKey::HE_THE_COUNTESS) / 1000, 1);
    EXPECT_EQ(static_cast<int>(keys::ActionKey::BRING_PERSECUTED_TO_EASTERN_FRONT) / 1000, 3);
}

TEST(ActionEnumerations, CellsParseByExactMemberNameOnly) {
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>("PRINT_FLYER"), keys::ActionKey::PRINT_FLYER);
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>("print_flyer"), std::nullopt);
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>("1"), std::nullopt);
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>(""), std::nullopt);
    EXPECT_EQ(TableCells::Enum<keys::QuirkKey>("War_invalid"), keys::QuirkKey::War_invalid);
    EXPECT_EQ(engine::Enum<keys::ActionKey>::Name(keys::ActionKey::FREE_MEMBER_2), "FREE_MEMBER_2");
}
