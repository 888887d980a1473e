#pragma once

#include <string>
#include <string_view>

#include "base/CSVHelper.h"
#include "base/VOVER_File.h"
#include "localisation/Localisation.h"

// Reading a language's tables out of its bundle and the small cell clean-ups they share. A
// table the bundle lacks, or any read with no bundle loader, is the empty table.
namespace LocaTable {

CSVHelper Read(std::string_view fileName, Localisation::Language language,
               std::string_view separator = "\t");
CSVHelper Read(VOVER_File::LocaID id, Localisation::Language language,
               std::string_view separator = "\t");
std::string AssetName(std::string_view fileName, Localisation::Language language);

// A gendered column "<Language>(m|f)"; a table without it gives `fallback`.
std::string GenderedColumn(const CSVHelper& table, Localisation::Language language, bool female,
                           std::string_view fallback);

std::string Trim(std::string_view text);
// The two characters backslash and n become a line break.
std::string LineBreaks(std::string_view text);

}  // namespace LocaTable
