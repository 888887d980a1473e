#include <gtest/gtest.h>

#include "base/TableCells.h"
#include "base/actions/ActionDataEnums.h"
#include "base/actions/ActionKey.h"
#include "base/actions/ActionTextID.h"
#include "base/actions/ActionType.h"
#include "base/actions/CategoryKey.h"
#include "base/actions/ChapterActionKey.h"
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

TEST(ChapterActionKeyTest, offersTheKeysOfItsChapterAndFollowsAKeyIntoAnother) {
    ChapterActionKey key;
    EXPECT_EQ(key.value, keys::ActionKey::NONE) << "a new key starts on the first chapter's list";
    EXPECT_EQ(key.selectedPos, 0);
    ASSERT_GE(key.actionKeys.size(), 2u);
    EXPECT_EQ(key.keyNames.front(), "NONE (Chapter1 enum)");
    EXPECT_EQ(key.actionKeys[1], keys::ActionKey::PRINT_FLYER);
    EXPECT_EQ(key.keyNames[1], "PRINT_FLYER  1");
    for (keys::ActionKey offered : key.actionKeys)
        EXPECT_LT(static_cast<int>(offered), 1000) << Enum<keys::ActionKey>::Name(offered);

    key.Set(keys::ActionKey::STEAL_SA_UNIFORM_KREUZBERG);
    EXPECT_EQ(key.chapter, GameSystemData::Chapter::Chapter2);
    EXPECT_EQ(key.value, keys::ActionKey::STEAL_SA_UNIFORM_KREUZBERG);
    ASSERT_GT(key.selectedPos, 0);
    EXPECT_EQ(key.actionKeys[static_cast<size_t>(key.selectedPos)],
              keys::ActionKey::STEAL_SA_UNIFORM_KREUZBERG);
    for (size_t i = 1; i < key.actionKeys.size(); ++i)
        EXPECT_EQ(static_cast<int>(key.actionKeys[i]) / 1000, 1)
            << Enum<keys::ActionKey>::Name(key.actionKeys[i]);

    // A list built for a shorter chapter keeps the position within it.
    key.selectedPos = 10000;
    key.CreateList(GameSystemData::Chapter::Chapter1);
    EXPECT_EQ(key.selectedPos, static_cast<int>(key.actionKeys.size()) - 1);
    EXPECT_EQ(key.value, key.actionKeys.back());
}
