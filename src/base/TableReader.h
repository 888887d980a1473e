#pragma once

#include <string_view>

#include "base/CSVHelper.h"

// Where the readers get their tables: from the bundle loader by asset name while the game
// runs, from the data-table folder when there is no loader. A table nobody holds is empty.
namespace TableReader {

CSVHelper Data(std::string_view fileName, std::string_view separator);
// Logs one warning per line that has fewer cells than the header names; the missing cells
// read as empty, so the rest of the line and of the table still count.
void WarnAboutShortLines(const CSVHelper& table, std::string_view fileName);

}  // namespace TableReader
