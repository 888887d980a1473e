#pragma once

#include <vector>

#include "base/GameSystemData.h"
#include "base/ItemData.h"
#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"

// The bounds a chapter puts on what the group brings into it: a maximum set that caps heat,
// supporters and morale and empties the inventories, and a minimum set that fills the group
// and hands out levels, heat, items, supporters, morale and tokens. Both are set on the scene.
class ChapterStartSets : public engine::Behaviour {
public:
    struct BaseInventorySlot {
        ItemData::ItemKey item = ItemData::ItemKey::NONE;
        int amount = 0;
    };

    struct StarterSet {
        int memberCount = 0;
        std::vector<int> memberLevel;
        std::vector<int> memberHeat;
        int supporters = 0;
        int moral = 0;
        std::vector<BaseInventorySlot> items;
        std::vector<keys::ActionKey> givenActionTokens;
    };

    StarterSet chapter1, chapter2, chapter3, chapter4;
    StarterSet maxChapter1, maxChapter2, maxChapter3, maxChapter4;

    void ApplySetsAndStartChapter(GameSystemData::Chapter chapter);
    void ApplyMaxSet(GameSystemData::Chapter chapter);
    void ApplyMinSet(GameSystemData::Chapter chapter);
    static bool ApplyMaxSet(const StarterSet& usedSet);
    static bool ApplyMinSet(const StarterSet& usedSet);
    static void FillUpGroup(int wishedSize);

private:
    const StarterSet* Pick(GameSystemData::Chapter chapter, bool maximum) const;
};
