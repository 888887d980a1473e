#include "game/ChapterOpening.h"

#include "engine/core/Log.h"
#include "game/DataController.h"

bool StartChapterWithHistoricScene(DataController& controller) {
    const WeekData& row = controller.GetCurrentWeekData(controller.week - 1);
    if (row.historicInkEvent.empty()) return false;
    engine::Log::Info("Starting Chapter with " + row.historicInkEvent);
    controller.week -= 1;
    controller.historicalEventHappening = true;
    controller.NewWeekPreparation();
    return true;
}
