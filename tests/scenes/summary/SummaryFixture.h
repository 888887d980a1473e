#pragma once

#include <string>

#include "TurnPlayFixture.h"
#include "base/VOVER_Scene.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "scenes/WeekEndResults.h"

// A chapter-1 run on the real content in its third week, with a week's changes to sum up.
class SummaryFixture : public TurnPlayFixture {
protected:
    DataController& StartThirdWeek() {
        DataController& run = StartRun();
        run.week = 3;
        return run;
    }
    // Morale: -10 decline, +12 missions, 0 events, -3 arrests, -5 deaths, +2 releases (-4 in
    // all); supporters: -6 decline, +9 missions, 0 events (+3 in all).
    static void SetWeek(DataController& run) {
        run.moraleChange_WeeklyDecline = -10;
        run.moraleChange_Mission = 12;
        run.moraleChange_InkEvent = 0;
        run.moraleChange_Arrest = -3;
        run.moraleChange_Deaths = -5;
        run.moraleChange_Releases = 2;
        run.supporterChange_WeeklyDecline = -6;
        run.supporterChange_Mission = 9;
        run.supporterChange_InkEvent = 0;
    }
    bool OpenSummary() {
        return VOVER_Scene::Load(VOVER_Scene::Week_End_Results) && ReachScene("WeekEndResults") &&
               (driver.Step(2), true);
    }
    static std::string Card() { return std::string(WeekEndResults::kCanvas) + "/Card"; }
    static std::string Continue() { return Card() + "/ContinueButton"; }
    engine::Text* Number(const std::string& row) const {
        return driver.FindComponent<engine::Text>(Card() + "/" + row + "/Number/Text");
    }
};
