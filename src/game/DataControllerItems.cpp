#include <string>

#include "base/CSVHelper.h"
#include "base/StackInventory.h"
#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"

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
            if (row.itemKey == ItemData::ItemKey::SUPPORTER)
                controller->gameSystemData.SetSupporter(row.amount);
            else
                controller->groupInventory.Add(row.itemKey, row.amount);
        }
    }
    return table.Length() > 0;
}

void DataController::ReadItemTable() {
    std::vector<ItemData> rows;
    Load_ItemData(rows);
    allItemData = std::move(rows);
}
