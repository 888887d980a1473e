#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "devtools/ConsoleScript.h"
#include "devtools/ConsoleView.h"
#include "support/ChapterPlayRun.h"

namespace {

class ScriptedRunTest : public ChapterPlay {};

// A script as a developer writes one for --console-script: jump, settle, play on.
TEST_F(ScriptedRunTest, AScriptJumpsToTheThirdChaptersTenthWeekWhichThenPlays) {
    PlanDriver plan(driver, 11, PlanDriver::Mode::Clicks);
    RunInvariants invariants(11);
    ASSERT_NO_FATAL_FAILURE(NewGame(plan));
    const std::string file = paths.Root() + "/jump.txt";
    {
        std::ofstream script(file);
        script << "# to the tenth week of the third chapter\n"
                  "gotochapter 3\r\n"
                  "\n"
                  "setweek 9\n"
                  "wait 2\n"
                  "nextweek\n";
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(ConsoleScript::ReadLines(file, lines));
    ASSERT_EQ(lines.size(), 6u);
    ASSERT_NE(ConsoleView::instance.Get(), nullptr);
    ConsoleScript& runner = ConsoleScript::Start(engine::SceneManager::GetActiveScene(),
                                                 ConsoleView::instance->console(), lines);
    ASSERT_TRUE(driver.RunUntil([&] { return runner.Finished(); }, 2000));
    ASSERT_TRUE(ReachScene("Game_Ch03", 600)) << Scene();
    DataController& run = *DataController::instance;
    EXPECT_EQ(run.Chapter(), GameSystemData::Chapter::Chapter3);
    EXPECT_EQ(run.week, 10);
    const auto& log = ConsoleView::instance->console().log();
    EXPECT_NE(std::find(log.begin(), log.end(), "current week 1 set now to week 9"), log.end());
    EXPECT_TRUE(PlayWeek(plan, invariants, "scripted run: "));
    EXPECT_EQ(run.week, 11);
    EXPECT_EQ(Scene(), "Game_Ch03");
}

TEST_F(ScriptedRunTest, AScriptThatCannotBeReadIsRefused) {
    std::vector<std::string> lines;
    EXPECT_FALSE(ConsoleScript::ReadLines(paths.Root() + "/missing.txt", lines));
    EXPECT_TRUE(lines.empty());
}

}  // namespace
