#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Screen.h"
#include "game/DataController.h"
#include "hq/CM_MoraleBar.h"
#include "hq/CM_SupporterBar.h"
#include "save/SaveGameSerialiser.h"
#include "support/DrawnFrame.h"
#include "support/PlanDriver.h"
#include "support/RealContentFixture.h"
#include "support/ResultsPlayer.h"
#include "support/RunInvariants.h"
#include "support/WeekEndScreensPlayer.h"
#include "ui/GameModeMenu.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialManager.h"
#include "ui/VexaButton.h"

namespace {

using Mode = PlanDriver::Mode;
using Chapter = GameSystemData::Chapter;

// A week the driver plays never needs more frames than this; more means a screen stalled.
constexpr long kFramesPerWeek = 8000;
// The results of a week: the tally, and for each mission the camera, its disruption's
// countdown and the value steps.
constexpr int kResultsFrames = 4000;
constexpr int kMostWeeks = 60;

// The values a save must bring back as they were.
struct Checked {
    int week = 0;
    int morale = 0;
    int supporters = 0;
    int groupHeat = 0;
    std::map<ItemData::ItemKey, int> items;
    std::vector<std::string> members;
    std::vector<int> threats;

    static Checked Of(const DataController& run) {
        Checked c;
        c.week = run.week;
        c.morale = run.gameSystemData.morale;
        c.supporters = run.gameSystemData.Supporter();
        c.groupHeat = run.groupHeat;
        c.items = RunInvariants::Totals(run);
        for (const auto& m : run.allMemberData)
            if (m)
                c.members.push_back(std::to_string(m->charID) + " " + m->fullName() + " status " +
                                    std::to_string(static_cast<int>(m->status)) + " loyalty " +
                                    std::to_string(m->loyalty) + " energy " +
                                    std::to_string(m->energy) + " heat " +
                                    std::to_string(m->individualHeat) + " action " +
                                    engine::Enum<keys::ActionKey>::Name(m->currentActionKey));
        if (const DistrictController* districts = DistrictController::Current())
            for (const auto& record : districts->districtDatas)
                c.threats.push_back(record.currentThreatLevel);
        return c;
    }
    friend bool operator==(const Checked&, const Checked&) = default;
};

void PrintTo(const Checked& c, std::ostream* os) {
    *os << "week " << c.week << ", morale " << c.morale << ", supporters " << c.supporters
        << ", group heat " << c.groupHeat << ", items";
    for (const auto& [item, amount] : c.items)
        *os << " " << engine::Enum<ItemData::ItemKey>::Name(item) << "=" << amount;
    for (const auto& m : c.members) *os << "\n  " << m;
    *os << "\n  threats";
    for (int t : c.threats) *os << " " << t;
}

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

class ChapterPlay : public RealContentFixture {
protected:
    std::string contentData = engine::Paths::DataPath();
    engine::TemporaryPaths paths;
    long frames = 0;
    // Looks at each screen of the week's end once it has settled.
    std::function<void()> lookout;

    void SetUp() override {
        RealContentFixture::SetUp();
        engine::Paths::SetOverrides(paths.Root() + "/persistent", contentData);
        SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::Done;
        VexaButton::lastClickTime = 0;
        driver.Platform().SetInputHook([this] { ++frames; });
    }
    void TearDown() override {
        driver.Platform().SetInputHook({});
        if (HasFailure())
            for (const auto& entry : log.Entries())
                if (entry.level != engine::LogLevel::Info) std::cerr << entry.text << "\n";
        SaveGameSerialiser::loadingState = SaveGameSerialiser::SavePoint::Done;
        RealContentFixture::TearDown();
        GameIO::DeleteAll();
    }

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    bool ReachScene(std::string_view name, int most = 300) {
        return driver.RunUntil([&] { return Scene() == name; }, most);
    }
    static std::string ChapterSceneName(const DataController& run) {
        return "Game_Ch0" + std::to_string(static_cast<int>(run.gameSystemData.gameChapter) + 1);
    }

    // From the main menu through a new game's mode choice, the creation screen, the chapter
    // screen and the prologue onto the first week's chapter scene.
    void NewGame(PlanDriver& plan) {
        bool loaded = false;
        const engine::SubscriptionId id =
            DataController::LoadFinished.Subscribe([&] { loaded = true; });
        RegisterGameScenes();
        engine::SceneManager::LoadScene("Persistent");
        const bool booted = driver.RunUntil([&] { return loaded; }, 60);
        // A later boot (the way back to the main menu) must not write into this finished call.
        DataController::LoadFinished.Unsubscribe(id);
        ASSERT_TRUE(booted);
        ASSERT_TRUE(ReachScene("MenuScreen"));
        TutorialManager::SetTutorialsOn(false);
        DataController::instance->debugMode.disableMemberEvents = false;
        driver.Step(3);
        ASSERT_TRUE(plan.Press("MenuScreenCanvas/BigButton")) << plan.NotesSince(0);
        ASSERT_TRUE(driver.RunUntil([] { return GameModeMenu::IsActive; }, 300));
        driver.Step(2);
        const char* card = plan.Chance(50) ? "GameModeMenuCanvas/Card_Story/ChooseButton"
                                           : "GameModeMenuCanvas/Card_History/ChooseButton";
        ASSERT_TRUE(plan.Press(card)) << plan.NotesSince(0);
        ASSERT_TRUE(ReachScene("CharacterCreationMenu"));
        driver.Step(3);
        ASSERT_TRUE(plan.Press("CharacterCreationCanvas/PortraitButton"));
        ASSERT_TRUE(plan.Press("CharacterCreationCanvas/PortraitButton"));
        ASSERT_TRUE(ReachScene("ChapterScreen"));
        for (int second = 0; second < 120 && Scene() != "PrologueScene"; ++second)
            driver.AdvanceSeconds(1);
        ASSERT_EQ(Scene(), "PrologueScene");
        ASSERT_TRUE(plan.Press("Prologue/Continue")) << plan.NotesSince(0);
        ASSERT_TRUE(ReachScene("Game_Ch01"));
    }

    // A later chapter from its start, as the chapter tests open one.
    void ChapterStart(Chapter chapter) {
        ASSERT_TRUE(StartPersistent());
        TutorialManager::SetTutorialsOn(false);
        DataController& run = *DataController::instance.Get();
        run.debugMode.disableMemberEvents = false;
        run.PrepareChapter(chapter);
        run.SetFirstAsFounder();
        ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter()));
        ASSERT_TRUE(ReachScene(ChapterSceneName(run)));
    }

    // From the end-turn confirm over the results and whatever scenes the week's end brings to
    // the next week's chapter scene; false when the chapter ended on the way.
    bool ThroughTheWeeksEnd(PlanDriver& plan, DataController& run, const std::string& chapter) {
        EXPECT_TRUE(driver.RunUntil(
            [&] {
                return Scene() == VOVER_Scene::Mission_Results ||
                       WeekEndScreensPlayer::IsDayToDay(Scene());
            },
            60))
            << Scene();
        for (int screen = 0; screen < 12; ++screen) {
            driver.Step(3);
            if (lookout) lookout();
            const std::string scene = Scene();
            if (scene == chapter) return true;
            if (scene == VOVER_Scene::Mission_Results) {
                EXPECT_TRUE(PlayResultsThrough(driver, kResultsFrames, nullptr, true))
                    << "the results stalled in week " << run.week;
            } else if (scene == VOVER_Scene::Week_End_Results) {
                plan.Press("WeekEndResultsCanvas/Card/ContinueButton");
                ReachScene(ChapterSceneName(run));
            } else if (WeekEndScreensPlayer::IsCard(scene)) {
                EXPECT_TRUE(WeekEndScreensPlayer::WaitForContinue(driver, scene) &&
                            plan.Press(WeekEndScreensPlayer::ContinuePath(scene)))
                    << scene << " in week " << run.week;
            } else if (WeekEndScreensPlayer::IsPrison(scene) ||
                       WeekEndScreensPlayer::IsHistoric(scene) ||
                       WeekEndScreensPlayer::IsDayToDay(scene)) {
                InkController* runner = nullptr;
                EXPECT_TRUE(driver.RunUntil(
                    [&] { return (runner = WeekEndScreensPlayer::Runner(scene)) != nullptr; }, 60));
                if (runner) {
                    EXPECT_TRUE(plan.AnswerStory(*runner, [&] { return Scene() == scene; }))
                        << scene << " in week " << run.week << ": " << plan.Failure();
                }
            } else if (driver.Find(scene + "/Continue")) {
                plan.Press(scene + "/Continue");
            } else {
                return false;
            }
        }
        ADD_FAILURE() << "the week's end never led back to " << chapter << ", at " << Scene();
        return false;
    }

    // Leaves the run through the pause menu for the main menu and continues it from its save
    // there.
    void ReloadFromMenu(PlanDriver& plan) {
        auto paused = [] { return QuitMenue::instance && QuitMenue::instance->active; };
        for (int press = 0; press < 3 && !paused(); ++press) {
            driver.PressKey(engine::KeyCode::Escape);
            driver.Step(3);
        }
        ASSERT_TRUE(paused()) << "the back key did not open the pause menu";
        driver.Step(3);
        ASSERT_TRUE(plan.Press("QuitMenueCanvas/QuitMenue/Container/Card/MainMenuButton"))
            << plan.NotesSince(0);
        ASSERT_TRUE(plan.Press("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/YesButton"))
            << plan.NotesSince(0);
        ASSERT_TRUE(ReachScene(VOVER_Scene::Menu_Start, 600)) << Scene();
        driver.Step(3);
        ASSERT_TRUE(plan.Press("MenuScreenCanvas/BigButton")) << plan.NotesSince(0);
        ASSERT_TRUE(
            driver.RunUntil([] { return CityMapController::instance.Get() != nullptr; }, 600))
            << "the continued run reached " << Scene();
        driver.Step(3);
    }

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
            invariants.BeginWeek(*run());
            const std::size_t notes = plan.Notes().size();
            const long framesBefore = frames;
            const std::string context =
                plan.ModeName(c.mode) + " seed " + std::to_string(c.seed) + "\n";
            ASSERT_TRUE(plan.PlanWeek()) << context << plan.Failure() << "\n" << plan.NotesSince(0);
            const bool goesOn = ThroughTheWeeksEnd(plan, *run(), chapter);
            for (const std::string& failure : invariants.EndWeek(*run(), !goesOn))
                ADD_FAILURE() << context << failure << "\n" << plan.NotesSince(notes);
            EXPECT_LE(frames - framesBefore, kFramesPerWeek)
                << context << "week " << run()->week << " stalled\n"
                << plan.NotesSince(notes);
            if (HasFailure()) {
                std::cerr << "The run's steps up to here:\n" << plan.NotesSince(0);
                return;
            }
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

class ChapterPlayTest : public ChapterPlay, public ::testing::WithParamInterface<PlayCase> {};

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
    Findings covered, clipped, hud;
    auto look = [&] {
        // As a player sees a screen: once its panels have slid into place.
        driver.AdvanceSeconds(0.6);
        const DrawnFrame frame = DrawnFrame::Capture();
        const std::string step = std::to_string(plan.Notes().size());
        const std::string where = Scene() + ", step " + step;
        Picture(step);
        for (const std::string& p : frame.CoveredControls()) covered.Add(p, where);
        for (const std::string& p : frame.ClippedTexts(0)) clipped.Add(p, where);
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
    EXPECT_TRUE(hud.seen.empty()) << "the HUD misreads the run:" << hud;
    if (HasFailure()) std::cerr << "The run's steps:\n" << plan.NotesSince(0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, ::testing::ValuesIn(kLayoutSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
