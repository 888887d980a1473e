#include "base/TableReader.h"

#include <string>

#include "base/BundleTexts.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"

namespace TableReader {

CSVHelper Data(std::string_view fileName, std::string_view separator) {
    BundleTexts* loader = BundleTexts::Current();
    CSVHelper table =
        loader ? CSVHelper::CreateFromString(
                     loader->GetContentOfFile_Data(VOVER_File::RemovePathAndEnding(fileName)),
                     separator)
               : CSVHelper::CreateFromFile(
                     VOVER_File::DIR_DataTable_Universal() + std::string(fileName), separator);
    table.SetName(std::string(fileName));
    return table;
}

void WarnAboutShortLines(const CSVHelper& table, std::string_view fileName) {
    int lastNamed = -1;
    for (const std::string& column : table.Columns())
        lastNamed = std::max(lastNamed, table.ColumnNameToIndex(column));
    for (const CSVHelper::Line line : table) {
        if (line.CellCount() > lastNamed) continue;
        engine::Log::Warning(
            "Data\t" + std::string(fileName) + " line " + std::to_string(line.LineIndex() + 2) +
            " has " + std::to_string(line.CellCount()) + " of " + std::to_string(lastNamed + 1) +
            " cells; the missing ones read as empty");
    }
}

}  // namespace TableReader
