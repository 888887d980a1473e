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

// Chapters played by one player as a player plays them: the group may lose its morale, its
// leader or the chapter's goal. Each chapter played prints one line with its outcome; the
// measurement sums them (see this folder's CMakeLists.txt).
class Balance : public ChapterPlay {
protected:
    // One chapter from the week the run is in to its end. `mode` says how the chapter began:
    // from its start set, or chained on from the chapter before.
    void PlayChapter(PlanDriver& plan, RunInvariants& invariants, Chapter chapter, int seed,
                     const std::string& mode, bool& won) {
        won = false;
        DataController& run = *DataController::instance.Get();
        const std::string context = PlanDriver::StrategyName(plan.PlayerStrategy()) + " seed " +
                                    std::to_string(plan.Seed()) + " " +
                                    engine::Enum<Chapter>::Name(chapter) + "\n";
        // A won chapter's page prepares the next chapter: the run's figures are read as it
        // opens.
        struct Figures {
            int week, supporters, morale, heat, arrests;
        };
        auto figures = [](const DataController& of) {
            const RunState::MemberRef player = of.Player();
            return Figures{of.week, of.gameSystemData.Supporter(), of.gameSystemData.morale,
                           of.groupHeat, player ? player->timesCharacterGotArrested : 0};
        };
        std::optional<Figures> atTheEnd;
        onChapterEndPage = [&](const DataController& of) { atTheEnd = figures(of); };
        const int startSupporters = run.gameSystemData.Supporter();
        int weeks = 0;
        while (weeks < kMostWeeks && PlayWeek(plan, invariants, context)) ++weeks;
        onChapterEndPage = nullptr;
        const Figures end = atTheEnd ? *atTheEnd : figures(run);
        ASSERT_FALSE(HasFailure());
        ASSERT_LT(weeks, kMostWeeks) << "the chapter never ended";
        // The last chapter is won by living to its final historic scene, which leads to the
        // outro, or past its final week when that scene was missed. A chapter lost early keeps
        // the flag of the chapter won before it: its ending tells.
        won = (chapter == Chapter::Chapter4 && Scene() == VOVER_Scene::Video_Outro) ||
              (Scene() == VOVER_Scene::Epilogue && run.chapterWon &&
               run.ending == keys::Ending::Continue);
        std::cout << "BALANCE " << PlanDriver::StrategyName(plan.PlayerStrategy()) << " " << mode
                  << " " << engine::Enum<Chapter>::Name(chapter) << " seed " << seed << " "
                  << (won ? "won" : "lost") << " week " << end.week << " ending "
                  << engine::Enum<keys::Ending>::Name(run.ending) << " supporters "
                  << startSupporters << ">" << end.supporters << " morale " << end.morale
                  << " heat " << end.heat << " arrests " << end.arrests << " at " << Scene()
                  << "\n";
        // A run's steps on demand, to read how the player played it.
        if (std::getenv("PLAY_NOTES")) std::cout << plan.NotesSince(0);
    }
};

class BalanceRun : public Balance,
                   public ::testing::WithParamInterface<std::tuple<Strategy, Chapter, int>> {};

// Each chapter from its start set, as the chapter tests open it.
TEST_P(BalanceRun, aChapterPlayedFromItsStartEndsSoundly) {
    const auto [strategy, chapter, seed] = GetParam();
    PlanDriver plan(driver, static_cast<std::uint32_t>(seed * 7919 + static_cast<int>(chapter)),
                    PlanDriver::Mode::Clicks, strategy);
    RunInvariants invariants(plan.Seed());
    if (chapter == Chapter::Chapter1)
        ASSERT_NO_FATAL_FAILURE(NewGame(plan, "GameModeMenuCanvas/Card_Story/ChooseButton"));
    else
        ASSERT_NO_FATAL_FAILURE(ChapterStart(chapter));
    bool won = false;
    ASSERT_NO_FATAL_FAILURE(PlayChapter(plan, invariants, chapter, seed, "start", won));
}

std::string RunName(const ::testing::TestParamInfo<BalanceRun::ParamType>& info) {
    const auto [strategy, chapter, seed] = info.param;
    return PlanDriver::StrategyName(strategy) + "_" + engine::Enum<Chapter>::Name(chapter) +
           "_seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(Balance, BalanceRun,
                         ::testing::Combine(::testing::Values(Strategy::Random, Strategy::Careful),
                                            ::testing::Values(Chapter::Chapter1, Chapter::Chapter2,
                                                              Chapter::Chapter3, Chapter::Chapter4),
                                            ::testing::Range(1, 13)),
                         RunName);

class BalanceChain : public Balance,
                     public ::testing::WithParamInterface<std::tuple<Strategy, int>> {};

// A new game whose every won chapter goes on over its end page into the next, with what the
// group kept of it, until a chapter is lost or the last one ends.
TEST_P(BalanceChain, aWholeGamePlayedChapterByChapterEndsSoundly) {
    const auto [strategy, seed] = GetParam();
    PlanDriver plan(driver, static_cast<std::uint32_t>(seed * 7919 + 101), PlanDriver::Mode::Clicks,
                    strategy);
    RunInvariants invariants(plan.Seed());
    ASSERT_NO_FATAL_FAILURE(NewGame(plan, "GameModeMenuCanvas/Card_Story/ChooseButton"));
    for (int index = 0; index < 4; ++index) {
        const auto chapter = static_cast<Chapter>(index);
        bool won = false;
        ASSERT_NO_FATAL_FAILURE(PlayChapter(plan, invariants, chapter, seed, "chained", won));
        if (!won || chapter == Chapter::Chapter4) return;
        ASSERT_NO_FATAL_FAILURE(ThroughTheChapterEnd());
        ASSERT_NO_FATAL_FAILURE(IntoChapter(plan, static_cast<Chapter>(index + 1)));
    }
}

std::string ChainName(const ::testing::TestParamInfo<BalanceChain::ParamType>& info) {
    const auto [strategy, seed] = info.param;
    return PlanDriver::StrategyName(strategy) + "_seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(Balance, BalanceChain,
                         ::testing::Combine(::testing::Values(Strategy::Random, Strategy::Careful),
                                            ::testing::Range(1, 13)),
                         ChainName);

}  // namespace
