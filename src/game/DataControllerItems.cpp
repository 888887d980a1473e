#include <string>

#include "engine/core/Log.h"
#include "game/AssetBundleManager.h"
#include "game/CSVHelper.h"
#include "game/DataController.h"
#include "game/TableReader.h"
#include "game/VOVER_File.h"
#include "members/StackInventory.h"

bool DataController::Load_ItemData(std::vector<ItemData>& result) {
    CSVHelper table = TableReader::Data(VOVER_File::Data_Items, ",");
    TableReader::WarnAboutShortLines(table, VOVER_File::Data_Items);
    result.clear();
    result.reserve(table.Length());
    for (const CSVHelper::Line line : table) {
        ItemData row;
        row.SerializeFromCSV(line);
        StackInventory::InitialiseStackSize(row);
        result.push_back(row);
    }
    DataController* controller = instance.Get();
    if (controller) {
        // The table has no amount column, so its rows start with nothing; a row must never
        // reset a running count to 0, which a table reread during play would otherwise do.
        for (const ItemData& row : result) {
            if (row.amount <= 0) continue;
            if (row.itemKey == ItemData::ItemKey::SUPPORTER) controller->gameSystemData.SetSupporter(row.amount);
            else controller->groupInventory.Add(row.itemKey, row.amount);
        }
    }
    return table.Length() > 0;
}

void DataController::ReadItemTable() {
    std::vector<ItemData> rows;
    Load_ItemData(rows);
    allItemData = std::move(rows);
}

std::vector<ItemData> DataController::GetBaseItemData() {
    if (DataController* controller = instance.Get()) return controller->allItemData;
    std::vector<ItemData> rows;
    CSVHelper table = TableReader::Data(VOVER_File::Data_Items, ",");
    for (const CSVHelper::Line line : table) {
        ItemData row;
        row.SerializeFromCSV(line);
        rows.push_back(row);
    }
    return rows;
}

const ItemData* DataController::FindBaseItemData(ItemData::ItemKey itemKey) {
    DataController* controller = instance.Get();
    if (!controller) return nullptr;
    for (const ItemData& row : controller->allItemData)
        if (row.itemKey == itemKey) return &row;
    return nullptr;
}

const ItemData* DataController::GetBaseItemData(ItemData::ItemKey itemKey) {
    if (const ItemData* row = FindBaseItemData(itemKey)) return row;
    engine::Log::Error(std::string("DataController Instance(") + (instance ? "True" : "False") +
                       "): Can't find resource " + engine::Enum<ItemData::ItemKey>::Name(itemKey));
    return nullptr;
}

std::vector<ItemData::ItemKey> DataController::KnownItemKeys() {
    std::vector<ItemData::ItemKey> keys;
    if (DataController* controller = instance.Get())
        for (const ItemData& row : controller->allItemData) keys.push_back(row.itemKey);
    return keys;
}

int DataController::GroupOwned(ItemData::ItemKey itemKey) {
    DataController* controller = instance.Get();
    return controller ? controller->groupInventory.Count(itemKey) : 0;
}
