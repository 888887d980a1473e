#include "base/actions/StatementData.h"

#include <algorithm>

#include "base/TableCells.h"
#include "base/actions/BoolCell.h"
#include "engine/core/Log.h"

void StatementData::SerializeFromCSV(const CSVHelper::Line& line) {
    sID = TableCells::Int(line, "ID", sID);
    std::string_view defaultCell = line["Default"];
    if (auto value = BoolCell::Read(defaultCell)) {
        defaultStatement = *value;
    } else {
        engine::Log::Error("Data\tStatement " + std::to_string(sID) +
                           ": Default must be True or False, not '" + std::string(defaultCell) +
                           "'");
        defaultStatement = false;
    }
    week = TableCells::Int(line, "Week", week);
    std::string_view heatCell = line["Heat"];
    if (auto level = TableCells::Enum<HeatLevel>(heatCell)) {
        heat = *level;
    } else {
        engine::Log::Error("Unknown Heatlevel " + std::string(heatCell) + " in StatementData.");
        heat = HeatLevel::any;
    }
    skill = std::string(line["Skill"]);
    politicalView = std::string(line["PoliticalView"]);
    std::erase(politicalView, ' ');
}

std::vector<StatementData> StatementData::LoadTable(const CSVHelper& table) {
    std::vector<StatementData> rows;
    rows.reserve(table.Length());
    for (CSVHelper::Line line : table) {
        StatementData row;
        row.SerializeFromCSV(line);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> StatementData::Select(std::span<const StatementData> rows,
                                               bool defaultStatement, int week, HeatLevel heat,
                                               std::string_view skill, std::string_view viewName) {
    const std::string_view wanted = viewName == "NONE" ? std::string_view("any") : viewName;
    std::vector<std::string> result;
    for (const StatementData& row : rows) {
        if (row.defaultStatement == defaultStatement && row.week == week && row.heat == heat &&
            row.skill == skill && row.politicalView.find(wanted) != std::string::npos)
            result.push_back(row.statement);
    }
    if (result.empty())
        engine::Log::Warning("no statements to return on parameters " +
                             std::string(defaultStatement ? "True" : "False") + ", " +
                             std::to_string(week) + ", " + engine::Enum<HeatLevel>::Name(heat) +
                             ", " + std::string(skill) + ", " + std::string(viewName));
    return result;
}
