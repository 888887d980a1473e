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

TEST(ActionEnumerations, EveryActionKeyLiesInItsChapterBlock) {
    for (keys::ActionKey key : Enum<keys::ActionKey>::Values()) {
        int value = static_cast<int>(key);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 4000) << engine::Enum<keys::ActionKey>::Name(key);
    }
}

TEST(ActionEnumerations, CellsParseByExactMemberNameOnly) {
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>("PRINT_FLYER"), keys::ActionKey::PRINT_FLYER);
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>("print_flyer"), std::nullopt);
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>("1"), std::nullopt);
    EXPECT_EQ(TableCells::Enum<keys::ActionKey>(""), std::nullopt);
    EXPECT_EQ(TableCells::Enum<keys::QuirkKey>("War_invalid"), keys::QuirkKey::War_invalid);
    EXPECT_EQ(engine::Enum<keys::ActionKey>::Name(keys::ActionKey::FREE_MEMBER_2), "FREE_MEMBER_2");
}
