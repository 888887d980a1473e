#include <algorithm>

#include "base/TableReader.h"
#include "base/VOVER_File.h"
#include "engine/core/Log.h"
#include "game/DataController.h"

void DataController::LoadDateData(GameSystemData::Chapter chapter) {
    const std::string fileName = VOVER_File::Data_Dates(chapter);
    CSVHelper table = TableReader::Data(fileName, "\t");
    std::vector<WeekData> rows;
    rows.reserve(static_cast<size_t>(table.Length()));
    for (CSVHelper::Line line : table) {
        WeekData row;
        row.SerializeFromCSV(line);
        if (debugMode.LogNewsTexts)
            engine::Log::Info("Data\tWeek " + std::to_string(row.turn) + ": " + row.dateString() +
                              "\n");
        if (!row.historicInkEvent.empty())
            engine::Log::Info("Data\tAdded historic event " + row.historicInkEvent + " in week " +
                              std::to_string(row.turn) + "\n");
        rows.push_back(std::move(row));
    }
    allWeekData = std::move(rows);
}

const WeekData& DataController::GetCurrentWeekData(int currentWeek) {
    // An empty table has no row to clamp to; a blank week keeps the callers going.
    static const WeekData kNoWeek;
    if (allWeekData.empty()) {
        engine::Log::Error("Data\tNo date table loaded; week " + std::to_string(currentWeek) +
                           " has no date.\n");
        return kNoWeek;
    }
    const int last = static_cast<int>(allWeekData.size()) - 1;
    if (currentWeek < 0 || currentWeek > last)
        engine::Log::Warning("Week " + std::to_string(currentWeek) +
                             " extends over Week Data Length.");
    return allWeekData[static_cast<size_t>(std::clamp(currentWeek, 0, last))];
}

std::string DataController::GetCurrentDate() { return GetCurrentWeekData(week - 1).dateString(); }

int DataController::GetCurrentYear() { return GetCurrentWeekData(week - 1).date.year; }

// The coming week's row is index `week`. In the last week there is no coming week: clamping
// would hand back this week's own scene and replay it instead of ending the chapter.
bool DataController::IsThereHistoricalEvent() {
    if (week < 0 || week >= static_cast<int>(allWeekData.size())) return false;
    return !allWeekData[static_cast<size_t>(week)].historicInkEvent.empty();
}

void DataController::ResetWeeklyMoraleAndSupporterChanges() {
    moraleChange_InkEvent = 0;
    moraleChange_WeeklyDecline = 0;
    moraleChange_Mission = 0;
    moraleChange_Arrest = 0;
    moraleChange_Deaths = 0;
    moraleChange_Releases = 0;
    supporterChange_InkEvent = 0;
    supporterChange_WeeklyDecline = 0;
    supporterChange_Mission = 0;
}
