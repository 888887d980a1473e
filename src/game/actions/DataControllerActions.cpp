#include "base/TableCells.h"
#include "base/TableReader.h"
#include "base/VOVER_Const.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "game/DataController.h"

namespace {

void ReadPictureMap(std::map<keys::ActionTextID, std::string>& actionPics) {
    actionPics.clear();
    CSVHelper table = TableReader::Data(VOVER_File::Data_ActionPics, "\t");
    for (CSVHelper::Line line : table) {
        std::string_view idCell = line[VOVER_Const::TABLE_EntryID];
        // A bad or repeated id would give some action the wrong picture; the row is left out
        // and reported, the rest of the map still loads.
        auto id = TableCells::Enum<keys::ActionTextID>(idCell);
        if (!id) {
            engine::Log::Error("Data\tUnknown ActionTextID '" + std::string(idCell) + "' in " +
                               std::string(VOVER_File::Data_ActionPics) + "\n");
            continue;
        }
        if (!actionPics.emplace(*id, std::string(line["Location"])).second)
            engine::Log::Error("Data\t" + std::string(idCell) + " is listed twice in " +
                               std::string(VOVER_File::Data_ActionPics) +
                               "; the later row is ignored\n");
    }
}

}  // namespace

std::vector<ActionData::Ref> DataController::Load_ActionData() {
    actionCategories = ActionCategoryData();
    actionCategories.UpdateFromTable(TableReader::Data(VOVER_File::Data_ActionCategories, ","),
                                     VOVER_File::ShortPath(VOVER_File::Data_ActionCategories));
    if (DataController* controller = instance.Get()) ReadPictureMap(controller->actionPics);

    std::vector<CSVHelper> tables;
    size_t rowCount = 0;
    for (GameSystemData::Chapter chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
        tables.push_back(TableReader::Data(VOVER_File::Data_Action(chapter), ","));
        rowCount += static_cast<size_t>(tables.back().Length());
    }
    if (rowCount > engine::Enum<keys::ActionKey>::Count())
        engine::Log::Error("ActionDataTable extends amount of known ActionKeys");

    std::vector<ActionData::Ref> rows;
    rows.reserve(rowCount);
    for (const CSVHelper& table : tables) {
        for (CSVHelper::Line line : table) {
            auto row = std::make_shared<ActionData>();
            row->SerializeFromCSV(line);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

ActionData::Ref DataController::FindActionData(keys::ActionKey actionKey) const {
    for (const ActionData::Ref& row : allActionData)
        if (row->actionKey == actionKey) return row;
    engine::Log::Warning("Unknown ActionData requested: " +
                         engine::Enum<keys::ActionKey>::Name(actionKey));
    return nullptr;
}

bool DataController::VisibleInChapter(keys::ActionKey actionKey) {
    DataController* controller = instance.Get();
    return controller && controller->chapterVisibleActions.contains(actionKey);
}
