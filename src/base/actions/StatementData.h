#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CSVHelper.h"
#include "base/actions/HeatLevel.h"

// A short line a member says about the situation, the heat or their fitness for an action.
class StatementData {
public:
    int sID = 0;
    std::string statement;
    bool defaultStatement = false;
    int week = -1;
    HeatLevel heat = HeatLevel::any;
    std::string skill;
    std::string politicalView;

    void SerializeFromCSV(const CSVHelper::Line& line);

    static std::vector<StatementData> LoadTable(const CSVHelper& table);

    // The texts of the rows matching all five conditions, in table order. `viewName` is the
    // member name of the person's political view; "NONE" asks for the rows marked "any".
    static std::vector<std::string> Select(std::span<const StatementData> rows,
                                           bool defaultStatement, int week, HeatLevel heat,
                                           std::string_view skill, std::string_view viewName);
};
