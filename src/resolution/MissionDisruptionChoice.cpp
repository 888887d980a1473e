#include "resolution/MissionDisruptionChoice.h"

#include <algorithm>

#include "base/RunState.h"
#include "base/actions/ActionObject.h"

float MissionDisruptionChoice::SavingThrow(const ItemData& stack) {
    const ItemData* row = RunState::FindBaseItemData(stack.itemKey);
    return row ? row->modifier.savingThrow : stack.modifier.savingThrow;
}

int MissionDisruptionChoice::UsableAmount(const ItemData& stack, const ActionObject& mission) {
    if (stack.itemKey == ItemData::ItemKey::MONEY) return stack.amount;
    return std::min(stack.amount, static_cast<int>(mission.involvedMember.size()));
}

std::vector<ItemData> MissionDisruptionChoice::GetRelevant(const ActionObject& mission) const {
    std::vector<ItemData> relevant;
    for (int i = 0; i < mission.missionInventory.Size(); ++i) {
        const ItemData stack = mission.missionInventory.SlotCopy(i);
        if (stack.itemKey == ItemData::ItemKey::NONE || SavingThrow(stack) <= 0 ||
            stack.amount <= 0)
            continue;
        for (ItemData::Type helps : useful)
            if (helps == stack.itemType) relevant.push_back(stack);
    }
    return relevant;
}

std::vector<MissionDisruptionChoice::HelpfullItem> MissionDisruptionChoice::MostHelpfull(
    const ActionObject& mission) {
    std::vector<HelpfullItem> found;
    for (const ItemData& stack : GetRelevant(mission)) {
        const int usable = UsableAmount(stack, mission);
        found.push_back({stack, SavingThrow(stack) * static_cast<float>(usable), usable});
    }
    helpfulItems = found;
    for (size_t i = 0; i < helpfulItems.size(); ++i)
        for (size_t j = i + 1; j < helpfulItems.size(); ++j)
            if (helpfulItems[j].itemEffect > helpfulItems[i].itemEffect)
                std::swap(helpfulItems[i], helpfulItems[j]);
    if (helpfulItems.empty()) {
        item.reset();
        itemEffect = 0;
        usedAmount = 0;
    } else {
        item = helpfulItems[0].item;
        itemEffect = helpfulItems[0].itemEffect;
        usedAmount = helpfulItems[0].usedAmount;
    }
    return found;
}

std::vector<ItemData> MissionDisruptionChoice::HelpfulAsList() const {
    std::vector<ItemData> items;
    for (const HelpfullItem& helpful : helpfulItems) items.push_back(helpful.item);
    return items;
}

void MissionDisruptionChoice::MatchItem(const ActionObject& mission) {
    item.reset();
    itemEffect = 0;
    usedAmount = 0;
    for (const ItemData& stack : GetRelevant(mission)) {
        const int usable = UsableAmount(stack, mission);
        const float effect = SavingThrow(stack) * static_cast<float>(usable);
        if (!item || effect > itemEffect) {
            item = stack;
            itemEffect = effect;
            usedAmount = usable;
        }
    }
}
