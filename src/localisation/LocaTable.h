#pragma once

#include <string>
#include <string_view>

#include "base/CSVHelper.h"
#include "base/VOVER_File.h"
#include "localisation/Localisation.h"

// Reading a language's tables out of its bundle and the small cell clean-ups they share. A
// table the bundle lacks or cannot give (a missing or damaged bundle) is read from the English
// bundle instead, table by table, so the player reads English rather than raw keys; only with
// neither, or with no bundle loader, is it the empty table.
namespace LocaTable {

CSVHelper Read(std::string_view fileName, Localisation::Language language,
               std::string_view separator = "\t");
CSVHelper Read(VOVER_File::LocaID id, Localisation::Language language,
               std::string_view separator = "\t");
std::string AssetName(std::string_view fileName, Localisation::Language language);
// An asset of the English bundle, read straight from it whatever language is loaded.
std::string EnglishContent(const std::string& assetName);
// The English table itself, for tables whose rows a language may leave to English one by one.
CSVHelper ReadEnglish(VOVER_File::LocaID id, std::string_view separator = "\t");

// A gendered column "<Language>(m|f)"; a table without it gives `fallback`.
std::string GenderedColumn(const CSVHelper& table, Localisation::Language language, bool female,
                           std::string_view fallback);

std::string Trim(std::string_view text);
// The two characters backslash and n become a line break.
std::string LineBreaks(std::string_view text);

// A sentence as spoken in a row of others: followed by a space, unless it ends on a full-width
// stop, question or exclamation mark, after which Japanese and Chinese leave none.
std::string SpokenSentence(std::string text);

}  // namespace LocaTable
