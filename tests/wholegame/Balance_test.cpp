#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>

#include "support/ChapterPlayRun.h"

namespace {

using Strategy = PlanDriver::Strategy;
using Chapter = GameSystemData::Chapter;

// One chapter played from its start by one player, as a player plays it: the group may lose
// its morale, its leader or the chapter's goal. The run prints one line with its outcome;
// the measurement sums them (see this folder's CMakeLists.txt).
class BalanceRun : public ChapterPlay,
                   public ::testing::WithParamInterface<std::tuple<Strategy, Chapter, int>> {};

TEST_P(BalanceRun, aChapterPlayedFromItsStartEndsSoundly) {
    const auto [strategy, chapter, seed] = GetParam();
    PlanDriver plan(driver, static_cast<std::uint32_t>(seed * 7919 + static_cast<int>(chapter)),
                    PlanDriver::Mode::Clicks, strategy);
    RunInvariants invariants(plan.Seed());
    if (chapter == Chapter::Chapter1)
        ASSERT_NO_FATAL_FAILURE(NewGame(plan, "GameModeMenuCanvas/Card_Story/ChooseButton"));
    else
        ASSERT_NO_FATAL_FAILURE(ChapterStart(chapter));
    DataController& run = *DataController::instance.Get();
    const std::string context =
        PlanDriver::StrategyName(strategy) + " seed " + std::to_string(plan.Seed()) + "\n";
    // A won chapter's page prepares the next chapter: the run's figures are read as it opens.
    struct Figures {
        int week, supporters, morale, heat;
    };
    auto figures = [](const DataController& of) {
        return Figures{of.week, of.gameSystemData.Supporter(), of.gameSystemData.morale,
                       of.groupHeat};
    };
    std::optional<Figures> atTheEnd;
    onChapterEndPage = [&](const DataController& of) { atTheEnd = figures(of); };
    int weeks = 0;
    while (weeks < kMostWeeks && PlayWeek(plan, invariants, context)) ++weeks;
    const Figures end = atTheEnd ? *atTheEnd : figures(run);
    ASSERT_FALSE(HasFailure());
    ASSERT_LT(weeks, kMostWeeks) << "the chapter never ended";
    // The last chapter is won by living to its final historic scene, which leads to the outro,
    // or past its final week when that scene was missed.
    const bool won = (chapter == Chapter::Chapter4 && Scene() == VOVER_Scene::Video_Outro) ||
                     (Scene() == VOVER_Scene::Epilogue && run.chapterWon);
    const RunState::MemberRef player = run.Player();
    std::cout << "BALANCE " << PlanDriver::StrategyName(strategy) << " "
              << engine::Enum<Chapter>::Name(chapter) << " seed " << seed << " "
              << (won ? "won" : "lost") << " week " << end.week << " ending "
              << engine::Enum<keys::Ending>::Name(run.ending) << " supporters " << end.supporters
              << " morale " << end.morale << " heat " << end.heat << " arrests "
              << (player ? player->timesCharacterGotArrested : 0) << " at " << Scene() << "\n";
    // A run's steps on demand, to read how the player played it.
    if (std::getenv("PLAY_NOTES")) std::cout << plan.NotesSince(0);
}

std::string Name(const ::testing::TestParamInfo<BalanceRun::ParamType>& info) {
    const auto [strategy, chapter, seed] = info.param;
    return PlanDriver::StrategyName(strategy) + "_" + engine::Enum<Chapter>::Name(chapter) +
           "_seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(Balance, BalanceRun,
                         ::testing::Combine(::testing::Values(Strategy::Random, Strategy::Careful),
                                            ::testing::Values(Chapter::Chapter1, Chapter::Chapter2,
                                                              Chapter::Chapter3, Chapter::Chapter4),
                                            ::testing::Range(1, 13)),
                         Name);

}  // namespace
