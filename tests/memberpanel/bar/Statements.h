#pragma once

#include <string>

#include "base/actions/StatementData.h"

// One row of the statement table, as a test states it.
inline StatementData Statement(std::string text, bool isDefault, int week, HeatLevel heat,
                               std::string skill, std::string views) {
    StatementData row;
    row.statement = std::move(text);
    row.defaultStatement = isDefault;
    row.week = week;
    row.heat = heat;
    row.skill = std::move(skill);
    row.politicalView = std::move(views);
    return row;
}
