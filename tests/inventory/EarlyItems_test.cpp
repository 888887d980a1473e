/*
 * Prepares the first two chapters of one run on the real content and collects which of three items
 * their actions yield, checking the amount and the texts of each such action on the way.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/DataController.h"
#include "support/RealContentFixture.h"

namespace {

using Item = ItemData::ItemKey;
using Chapter = GameSystemData::Chapter;

// Items that do something when given to a member must be found before the last chapter.
class EarlyItemsTest : public RealContentFixture {};

TEST_F(EarlyItemsTest, theFirstTwoChaptersYieldMedicineArtAndASwingRecordWithTheirStories) {
    ASSERT_TRUE(StartPersistent());
    DataController& run = *DataController::instance.Get();
    std::set<Item> found;
    // Both chapters are prepared in order on the same run and share one set, so an item may come
    // from either of them.
    for (Chapter chapter : {Chapter::Chapter1, Chapter::Chapter2}) {
        run.PrepareChapter(chapter);
        for (const ActionData::Ref& action : run.allActionData) {
            const Item gained = action->gainedItem;
            if (gained != Item::MEDICINE && gained != Item::PIECE_OF_ART &&
                gained != Item::SWING_RECORD)
                continue;
            found.insert(gained);
            const std::string key = engine::Enum<keys::ActionKey>::Name(action->actionKey);
            EXPECT_GT(action->max_amount_produced, 0) << key;
            const ActionTextData& texts = action->ActionTexts();
            EXPECT_FALSE(texts.friendlyName.empty()) << key;
            EXPECT_EQ(texts.friendlyName.find('('), std::string::npos) << key;
            EXPECT_FALSE(texts.success.empty()) << key;
        }
    }
    // Other items were skipped above, so this comparison can only fail because one of the three is
    // missing.
    EXPECT_EQ(found, (std::set<Item>{Item::MEDICINE, Item::PIECE_OF_ART, Item::SWING_RECORD}));
}

}  // namespace
