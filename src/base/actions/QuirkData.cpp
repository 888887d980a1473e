#include "base/actions/QuirkData.h"

#include "base/TableCells.h"
#include "engine/core/Log.h"

void QuirkData::SerializeFromCSV(const CSVHelper::Line& line) {
    quirkKey = QuirkKeyFromString(line["ID"]);
    forMembers = line["NotForMember"].empty();
}

QuirkData::QuirkKey QuirkData::QuirkKeyFromString(std::string_view text) {
    if (auto key = TableCells::Enum<QuirkKey>(text)) return *key;
    engine::Log::Warning("Quirk\tNo Quirk found for quirk name " + std::string(text) + "\n");
    return QuirkKey::none;
}

void QuirkData::LoadTable(const CSVHelper& table, std::vector<QuirkData>& allQuirks,
                          std::vector<QuirkKey>& availableQuirkKeys) {
    allQuirks.clear();
    availableQuirkKeys.clear();
    for (CSVHelper::Line line : table) {
        QuirkData quirk;
        quirk.SerializeFromCSV(line);
        allQuirks.push_back(quirk);
        if (quirk.forMembers) availableQuirkKeys.push_back(quirk.quirkKey);
    }
}
