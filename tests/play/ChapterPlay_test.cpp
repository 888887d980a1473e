#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "support/ChapterPlayRun.h"

namespace {

using Mode = PlanDriver::Mode;
using Chapter = GameSystemData::Chapter;

struct PlayCase {
    const char* name;
    std::uint32_t seed;
    Mode mode;
    Chapter chapter;
    // The week of the chapter (1 for its first) after which the run is left for the main menu
    // and continued from its save; 0 for none.
    int reloadAfterWeek;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class ChapterPlayTest : public ChapterPlay, public ::testing::WithParamInterface<PlayCase> {
protected:
    void Play(const PlayCase& c) {
        const auto started = std::chrono::steady_clock::now();
        PlanDriver plan(driver, c.seed, c.mode);
        RunInvariants invariants(c.seed);
        if (c.chapter == Chapter::Chapter1)
            ASSERT_NO_FATAL_FAILURE(NewGame(plan));
        else
            ASSERT_NO_FATAL_FAILURE(ChapterStart(c.chapter));
        // Leaving for the main menu ends this run's controller; the continued run has its own.
        auto run = [] { return DataController::instance.Get(); };
        ASSERT_NE(run(), nullptr);
        const std::string chapter = ChapterSceneName(*run());
        const int firstWeek = run()->week;
        const int reloadWeek = c.reloadAfterWeek > 0 ? firstWeek - 1 + c.reloadAfterWeek : -1;

        std::optional<Checked> saved;
        SaveGameSerialiser::Saved.Subscribe([&] {
            if (run() && run()->week == reloadWeek) saved = Checked::Of(*run());
        });
        bool reloaded = false;
        int weeks = 0;
        for (; weeks < kMostWeeks; ++weeks) {
            ASSERT_NE(run(), nullptr);
            // Random plans wear the group's morale down within a few weeks; these runs are to
            // play their chapter through, so the group is warned of its low morale but never
            // gives up (the play tests of the week's end play that).
            run()->minMorale = std::numeric_limits<int>::min();
            const std::string context =
                plan.ModeName(c.mode) + " seed " + std::to_string(c.seed) + "\n";
            const bool goesOn = PlayWeek(plan, invariants, context);
            if (HasFailure()) return;
            if (!goesOn) break;
            if (!reloaded && saved && run()->week == reloadWeek + 1) {
                ASSERT_NO_FATAL_FAILURE(ReloadFromMenu(plan));
                reloaded = true;
                ASSERT_NE(run(), nullptr);
                EXPECT_EQ(Checked::Of(*run()), *saved) << context << "the reloaded run differs";
            }
        }
        EXPECT_LT(weeks, kMostWeeks) << "the chapter never ended";
        EXPECT_NE(Scene(), chapter);
        if (c.reloadAfterWeek > 0) {
            EXPECT_TRUE(reloaded) << "the run was never reloaded";
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << c.name << ": weeks " << firstWeek << ".." << run()->week << " ended at "
                  << Scene() << " in " << seconds << " s, " << frames << " frames, "
                  << plan.Notes().size() << " steps\n";
        // A run's steps on demand, to read how the driver played it.
        if (std::getenv("PLAY_NOTES")) std::cout << plan.NotesSince(0);
    }
};

TEST_P(ChapterPlayTest, randomLegalWeeksPlayTheChapterThroughAndKeepTheRunSound) {
    Play(GetParam());
}

const PlayCase kCases[] = {
    {"Chapter1Clicks", 11, Mode::Clicks, Chapter::Chapter1, 6},
    {"Chapter1Taps", 29, Mode::Taps, Chapter::Chapter1, 0},
    // Taps on cards' buttons over markers: they once opened the marker beneath as well.
    {"Chapter1TapsOverCards", 102, Mode::Taps, Chapter::Chapter1, 9},
    {"Chapter3Clicks", 43, Mode::Clicks, Chapter::Chapter3, 3},
    {"Chapter4Clicks", 53, Mode::Clicks, Chapter::Chapter4, 2},
};

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterPlayTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

const PlayCase kLongCases[] = {
    {"Chapter1Seed101", 101, Mode::Clicks, Chapter::Chapter1, 4},
    {"Chapter1Seed103", 103, Mode::Keys, Chapter::Chapter1, 12},
    {"Chapter1Seed104", 104, Mode::Clicks, Chapter::Chapter1, 15},
    {"Chapter2Seed105", 105, Mode::Clicks, Chapter::Chapter2, 4},
    {"Chapter3Seed106", 106, Mode::Taps, Chapter::Chapter3, 2},
    {"Chapter4Seed107", 107, Mode::Keys, Chapter::Chapter4, 3},
};

INSTANTIATE_TEST_SUITE_P(LongSeeds, ChapterPlayTest, ::testing::ValuesIn(kLongCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
