#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "engine/core/Coroutines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "support/ChapterPlayRun.h"

namespace {

using Mode = PlanDriver::Mode;

// What a long evening of play could pile up: objects, the things drawn and running routines.
struct Held {
    std::size_t objects = 0, drawn = 0, routines = 0;

    static Held Now() {
        return {engine::FindObjectsOfType<engine::Transform>(true).size(),
                engine::Drawable::All().size(), engine::CoroutineScheduler::RunningCount()};
    }
    friend std::ostream& operator<<(std::ostream& os, const Held& h) {
        return os << h.objects << " objects, " << h.drawn << " drawn, " << h.routines
                  << " routines";
    }
};

class MemorySoakTest : public ChapterPlay {
protected:
    // Weeks of the chapter through the real screens, what the game holds at each week's paper.
    std::vector<Held> PlayWeeks(PlanDriver& plan, int count) {
        std::vector<Held> weeks;
        for (int week = 0; week < count; ++week) {
            DataController& run = *DataController::instance.Get();
            run.minMorale = std::numeric_limits<int>::min();
            if (!plan.PlanWeek()) {
                ADD_FAILURE() << plan.Failure() << "\n" << plan.NotesSince(0);
                break;
            }
            if (!ThroughTheWeeksEnd(plan, run, ChapterSceneName(run))) break;
            driver.AdvanceSeconds(1);
            weeks.push_back(Held::Now());
        }
        return weeks;
    }
    // The pause menu's way home: the run is dropped and the game boots to the main menu.
    Held BackToTheMenu() {
        VOVER_Scene::Load_Persistent_DeleteDataController();
        EXPECT_TRUE(ReachScene("MenuScreen"));
        driver.AdvanceSeconds(2);
        return Held::Now();
    }
    // A tenth of a percent of what is held, and a few: what one week's state (a log line,
    // a candidate) adds or takes; a screen's worth kept each week is far more.
    static bool Within(const Held& later, const Held& first) {
        auto bound = [](std::size_t n) { return n + n / 100 + 4; };
        return later.objects <= bound(first.objects) && later.drawn <= bound(first.drawn) &&
               later.routines <= bound(first.routines);
    }
};

// Week after week the chapter scene is built anew and the results come and go; what the game
// holds at each week's paper stays what it held at the first, and a second run back at the
// main menu leaves no more behind than the first did.
TEST_F(MemorySoakTest, weeksOfPlayAndTheWayBackToTheMenuHoldNoMoreThanTheFirstWeekDid) {
    PlanDriver plan(driver, 7, Mode::Clicks);
    std::vector<Held> menus;
    for (int round = 0; round < 2; ++round) {
        if (round == 0) {
            ASSERT_NO_FATAL_FAILURE(NewGame(plan));
        } else {
            ASSERT_NO_FATAL_FAILURE(NewGameFromTheMenu(plan));
        }
        const std::vector<Held> weeks = PlayWeeks(plan, round == 0 ? 6 : 3);
        ASSERT_GE(weeks.size(), 3u) << plan.NotesSince(0);
        for (std::size_t w = 1; w < weeks.size(); ++w)
            EXPECT_TRUE(Within(weeks[w], weeks[0]))
                << "round " << round << ", week " << w + 2 << ": " << weeks[w] << " after "
                << weeks[0] << " in the second week";
        menus.push_back(BackToTheMenu());
    }
    EXPECT_TRUE(Within(menus[1], menus[0]))
        << "back at the menu after a second run: " << menus[1] << " after " << menus[0];
}

}  // namespace
