#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "OffscreenScreens.h"
#include "engine/render/Screen.h"
#include "hq/CM_MoraleBar.h"
#include "hq/CM_SupporterBar.h"
#include "support/ChapterPlayRun.h"
#include "support/DrawnFrame.h"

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
    {"Chapter3Clicks", 43, Mode::Clicks, Chapter::Chapter3, 5},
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

class ScreenLayoutTest : public ChapterPlay, public ::testing::WithParamInterface<LayoutSize> {
protected:
    void SetUp() override {
        ChapterPlay::SetUp();
        // Pictures of each screen looked at, to see a finding as the player does.
        if (std::getenv("LAYOUT_SHOTS")) {
            platform = OffscreenPlatform(GetParam().width, GetParam().height);
            ASSERT_TRUE(platform);
        }
        engine::Screen::ReportSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        platform.reset();
        engine::Screen::Reset();
        ChapterPlay::TearDown();
    }
    void Picture(const std::string& step) {
        if (!platform) return;
        platform->DrawFrame();
        platform->SavePng(std::string("layout_") + GetParam().name + "_" + step + ".png");
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;

    // Each problem once, with the screen it was first seen on.
    struct Findings {
        std::map<std::string, std::string> seen;
        void Add(const std::string& problem, const std::string& where) {
            seen.emplace(problem, where);
        }
        friend std::ostream& operator<<(std::ostream& os, const Findings& f) {
            for (const auto& [problem, where] : f.seen)
                os << "\n  " << problem << " (" << where << ")";
            return os;
        }
    };

    // The map lies under the interface and is moved and zoomed to what the player wants to
    // read, and of two fold-outs pulled out the one in front hides the one behind; everything
    // else must stay readable.
    static bool Expected(const std::string& problem) {
        const bool onTheMap = problem.rfind("CityMap/", 0) == 0;
        const bool foldOutBehind =
            problem.rfind("HelpFoldOutCanvas/", 0) == 0 &&
            problem.find("lies under GroupInventoryCanvas/") != std::string::npos;
        return onTheMap || foldOutBehind;
    }

    // The smallest text the interface may draw on a wide screen, the window's included.
    static constexpr float kLegiblePixels = 9;
    // The map's own numbers grow and shrink with its zoom; the interface's never do.
    static bool OnTheMapAndSmall(const std::string& problem) {
        return problem.rfind("CityMap/", 0) == 0 &&
               problem.find(" is drawn under ") != std::string::npos;
    }

    template <class Bar>
    static void ReadHud(const DrawnFrame& frame, engine::Ref<engine::Text> Bar::*number, int value,
                        const char* what, const std::string& where, Findings& out) {
        for (Bar* bar : engine::FindObjectsOfType<Bar>()) {
            engine::Text* text = (bar->*number).Get();
            if (!text || !text->IsActiveAndEnabled()) continue;
            // A panel over the whole number hides it; part of it shown misreads the run.
            const std::string seen = frame.SeenText(text->gameObject());
            if (!seen.empty() && seen != std::to_string(value))
                out.Add(std::string(what) + " reads \"" + seen + "\" for " + std::to_string(value),
                        where);
        }
    }
};

TEST_P(ScreenLayoutTest, theFirstWeeksScreensLeaveTheirControlsFreeTheirTextsWholeAndTheHudTrue) {
    PlanDriver plan(driver, 11, Mode::Clicks);
    Findings covered, clipped, hidden, distorted, hud;
    auto look = [&] {
        // As a player sees a screen: once its panels have slid into place.
        driver.AdvanceSeconds(0.6);
        const DrawnFrame frame = DrawnFrame::Capture();
        const std::string step = std::to_string(plan.Notes().size());
        const std::string where = Scene() + ", step " + step;
        Picture(step);
        for (const std::string& p : frame.CoveredControls()) covered.Add(p, where);
        // Upright, the action card's slots are still drawn small; there only cut texts count.
        const bool wide = GetParam().width > GetParam().height;
        for (const std::string& p : frame.ClippedTexts(wide ? kLegiblePixels : 0))
            if (!OnTheMapAndSmall(p)) clipped.Add(p, where);
        for (const std::string& p : frame.DistortedPictures()) distorted.Add(p, where);
        for (const std::string& p : frame.CoveredTexts())
            if (!Expected(p)) hidden.Add(p, where);
        if (const DataController* run = DataController::instance.Get()) {
            ReadHud(frame, &CM_MoraleBar::moraleNumber, run->GetMoraleValue(), "morale", where,
                    hud);
            ReadHud(frame, &CM_SupporterBar::supporterValue, run->gameSystemData.Supporter(),
                    "supporters", where, hud);
        }
    };
    plan.lookout = look;
    lookout = look;
    ASSERT_NO_FATAL_FAILURE(NewGame(plan));
    for (int week = 0; week < 3; ++week) {
        DataController& run = *DataController::instance.Get();
        run.minMorale = std::numeric_limits<int>::min();
        ASSERT_TRUE(plan.PlanWeek()) << plan.Failure() << "\n" << plan.NotesSince(0);
        if (!ThroughTheWeeksEnd(plan, run, ChapterSceneName(run))) break;
    }
    EXPECT_TRUE(covered.seen.empty()) << "controls under another layer:" << covered;
    EXPECT_TRUE(clipped.seen.empty()) << "texts cut:" << clipped;
    EXPECT_TRUE(hidden.seen.empty()) << "texts under another layer:" << hidden;
    EXPECT_TRUE(distorted.seen.empty()) << "pictures out of shape:" << distorted;
    EXPECT_TRUE(hud.seen.empty()) << "the HUD misreads the run:" << hud;
    if (HasFailure()) std::cerr << "The run's steps:\n" << plan.NotesSince(0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(kLayoutSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
