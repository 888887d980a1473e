#pragma once

#include <string>

class DataController;

// What the week summary panel shows: this week's morale and supporter changes by reason and
// their totals. Taking the numbers resets the counters, as the panel does when it opens.
struct WeeklySummaryNumbers {
    struct Shown {
        std::string text;
        bool negative = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    std::string date;
    int moraleWeeklyDecline = 0;
    int moraleMissions = 0;
    int moraleEvents = 0;
    int moraleArrests = 0;
    int moraleDeaths = 0;
    int moraleReleases = 0;
    int moraleTotal = 0;
    int supporterWeeklyDecline = 0;
    int supporterMissions = 0;
    int supporterEvents = 0;
    int supporterTotal = 0;

    static WeeklySummaryNumbers TakeFrom(DataController& controller);
    // "+3", "-4" (shown in the negative colour) or "0".
    static Shown Format(int value);
};
