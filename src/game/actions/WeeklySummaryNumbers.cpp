#include "game/actions/WeeklySummaryNumbers.h"

#include "game/DataController.h"

WeeklySummaryNumbers WeeklySummaryNumbers::TakeFrom(DataController& controller) {
    WeeklySummaryNumbers n;
    n.date = controller.GetCurrentDate();
    n.moraleWeeklyDecline = controller.moraleChange_WeeklyDecline;
    n.moraleMissions = controller.moraleChange_Mission;
    n.moraleEvents = controller.moraleChange_InkEvent;
    n.moraleArrests = controller.moraleChange_Arrest;
    n.moraleDeaths = controller.moraleChange_Deaths;
    n.moraleReleases = controller.moraleChange_Releases;
    n.moraleTotal = n.moraleWeeklyDecline + n.moraleMissions + n.moraleEvents + n.moraleArrests +
                    n.moraleDeaths + n.moraleReleases;
    n.supporterWeeklyDecline = controller.supporterChange_WeeklyDecline;
    n.supporterMissions = controller.supporterChange_Mission;
    n.supporterEvents = controller.supporterChange_InkEvent;
    n.supporterTotal = n.supporterWeeklyDecline + n.supporterMissions + n.supporterEvents;
    controller.ResetWeeklyMoraleAndSupporterChanges();
    return n;
}

WeeklySummaryNumbers::Shown WeeklySummaryNumbers::Format(int value) {
    if (value < 0) return {std::to_string(value), true};
    if (value > 0) return {"+" + std::to_string(value), false};
    return {"0", false};
}
