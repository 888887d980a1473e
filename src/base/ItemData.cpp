#include "base/ItemData.h"

#include <cmath>
#include <string>

#include "base/RunState.h"
#include "base/StackInventory.h"
#include "base/TableCells.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

const std::vector<ItemData::ItemKey>& ItemData::nonInventory() {
    static const std::vector<ItemKey> keys{
        ItemKey::ATTACK_TARGET,     ItemKey::MISSION_ITEM,   ItemKey::NONE,
        ItemKey::PEOPLE_FREED,      ItemKey::PEOPLE_HIDDEN,  ItemKey::PEOPLE_IMPRISONED,
        ItemKey::PEOPLE_PERSECUTED, ItemKey::PEOPLE_RESCUED, ItemKey::RANDOM,
        ItemKey::SUPPORTER,         ItemKey::UNKNOWN_ITEM};
    return keys;
}

ItemData::ItemKey ItemData::ItemKeyFromString(std::string_view text) {
    if (auto key = TableCells::Enum<ItemKey>(text)) return *key;
    engine::Log::Warning("No Item found for item name '" + std::string(text) + "'");
    return ItemKey::NONE;
}

ItemData::Type ItemData::ItemTypeFromString(std::string_view text) {
    if (auto type = TableCells::Enum<Type>(text)) return *type;
    engine::Log::Warning("No Item found for item type " + std::string(text));
    return Type::NONE;
}

void ItemData::SerializeFromCSV(const CSVHelper::Line& line) {
    itemKey = ItemKeyFromString(line["ItemKey"]);
    itemType = ItemTypeFromString(line["ItemType"]);
    std::string_view trade = line["TradeValue"];
    tradeValue = TableCells::Float(trade.substr(0, trade.find('.')));
    maxStack = TableCells::Int(line, "MaxStack", maxStack);
    numberOfUses = TableCells::Int(line, "NumberOfUses", numberOfUses);
    modifier.success = TableCells::Float(line, "SuccessChance", modifier.success);
    modifier.reward = TableCells::Float(line, "RewardModifier", modifier.reward);
    modifier.risk = TableCells::Float(line, "DetectionRisk", modifier.risk);
    modifier.savingThrow = TableCells::Float(line, "SavingThrow", modifier.savingThrow);
    // A stack limit of 0 would make every inventory refuse the item and drop all of it, so a
    // row without a usable limit keeps the default one.
    if (maxStack <= 0 && itemKey != ItemKey::NONE) {
        engine::Log::Warning("Item\t" + engine::Enum<ItemKey>::Name(itemKey) +
                             " has no usable MaxStack '" + std::string(line["MaxStack"]) +
                             "'; using " + std::to_string(kDefaultMaxStack));
        maxStack = kDefaultMaxStack;
    }
}

void ItemData::Initialise(ItemKey item) {
    itemKey = item;
    amount = 0;
    if (const ItemData* row = RunState::FindBaseItemData(item)) {
        itemType = row->itemType;
        maxStack = row->maxStack;
        tradeValue = row->tradeValue;
        return;
    }
    // Without a table row the kind still gets the limit the inventories registered for it.
    itemType = Type::NONE;
    tradeValue = 0;
    int registered = StackInventory::MaxSize(item);
    maxStack = registered > 0 ? registered : kDefaultMaxStack;
}

ItemData::ItemKey ItemData::TransformRandomItemToRegularItem() {
    int r = engine::Random::Range(1, 75);
    if (r < 20) return ItemKey::PAINT;
    if (r < 40) return ItemKey::PAPER;
    if (r < 50) return ItemKey::INTEL;
    if (r < 60) return ItemKey::BOOKS;
    if (r < 70) return ItemKey::BICYCLE;
    return ItemKey::EXPLOSIVES;
}

namespace {

int Balance(float difficulty, float multiplicator, ItemData::ItemKey item,
            const std::string& difficultyText) {
    const ItemData* row = RunState::GetBaseItemData(item);
    if (!row) return 0;
    int cost = row->tradeValue == 0
                   ? 1
                   : engine::Mathf::RoundToInt(difficulty * multiplicator / row->tradeValue);
    engine::Log::Info("Item\t" + engine::Enum<ItemData::ItemKey>::Name(item) +
                      " Cost for Difficulty[" + difficultyText + "]: " + std::to_string(cost) +
                      "\n\tTradeValue[" + TableCells::Format(row->tradeValue) + "]");
    return cost;
}

}  // namespace

int ItemData::Balancing_Cost(float difficulty, ItemKey item) {
    return Balance(difficulty, COST_multiplicator, item, TableCells::Format(difficulty));
}

int ItemData::Balancing_Gain(int difficulty, ItemKey item) {
    return Balance(static_cast<float>(difficulty), GAIN_multiplicator, item,
                   std::to_string(difficulty));
}

void ItemData::ItemChangeFromInk(std::string_view itemChange, bool substract) {
    size_t cut = itemChange.find('_');
    std::string_view name = itemChange.substr(0, cut);
    std::string_view rest =
        cut == std::string_view::npos ? std::string_view{} : itemChange.substr(cut + 1);
    std::string_view amountText = rest.substr(0, rest.find('_'));
    ItemKey key = ItemKeyFromString(name);
    int amount = TableCells::Int(amountText);
    if (substract) amount = -amount;
    if (RunState* controller = RunState::Current())
        controller->ChangeSpecificItemData(key, amount, true, true,
                                           RunState::supporterChangeReason::NONE);
}
