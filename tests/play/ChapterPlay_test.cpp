#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "game/DataController.h"
#include "save/SaveGameSerialiser.h"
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

}  // namespace
