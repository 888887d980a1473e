#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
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

// A week the driver plays never needs more frames than this; more means a screen stalled.
constexpr long kFramesPerWeek = 8000;
// The results of a week: the tally, and for each mission the camera, its disruption's
// countdown and the value steps.
constexpr int kResultsFrames = 4000;
constexpr int kMostWeeks = 60;
// A video, the chapter's loading screen and its prologue never take longer than this.
constexpr int kMostSecondsToPrologue = 300;
// Pages of a chapter's end that Return turns before the next scene must have come.
constexpr int kMostPages = 80;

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

inline void PrintTo(const Checked& c, std::ostream* os) {
    *os << "week " << c.week << ", morale " << c.morale << ", supporters " << c.supporters
        << ", group heat " << c.groupHeat << ", items";
    for (const auto& [item, amount] : c.items)
        *os << " " << engine::Enum<ItemData::ItemKey>::Name(item) << "=" << amount;
    for (const auto& m : c.members) *os << "\n  " << m;
    *os << "\n  threats";
    for (int t : c.threats) *os << " " << t;
}

// Runs played week by week through the real scenes, from a new game or from a chapter's start:
// the saves go to a folder of the test's own, and a failing test shows what the run logged.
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

    // Looks at each screen of the week's end once it has settled.
    std::function<void()> lookout;
    // Called as a chapter-end page opens, before it prepares the next chapter.
    std::function<void(const DataController&)> onChapterEndPage;

    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
    bool ReachScene(std::string_view name, int most = 300) {
        return driver.RunUntil([&] { return Scene() == name; }, most);
    }
    static std::string ChapterSceneName(const DataController& run) {
        return "Game_Ch0" + std::to_string(static_cast<int>(run.gameSystemData.gameChapter) + 1);
    }

    // From the main menu through a new game's mode choice, the creation screen, the chapter
    // screen and the prologue onto the first week's chapter scene.
    // `modeCard` names the mode's card to choose; without one the driver picks.
    void NewGame(PlanDriver& plan, const char* modeCard = nullptr) {
        bool loaded = false;
        const engine::SubscriptionId id =
            DataController::LoadFinished.Subscribe([&] { loaded = true; });
        RegisterGameScenes();
        engine::SceneManager::LoadScene("Persistent");
        const bool booted = driver.RunUntil([&] { return loaded; }, 60);
        // A later boot (the way back to the main menu) must not write into this finished call.
        DataController::LoadFinished.Unsubscribe(id);
        ASSERT_TRUE(booted);
        ASSERT_NO_FATAL_FAILURE(NewGameFromTheMenu(plan, modeCard));
    }

    // The same from the main menu already shown, as after the way back from a run.
    void NewGameFromTheMenu(PlanDriver& plan, const char* modeCard = nullptr) {
        ASSERT_TRUE(ReachScene("MenuScreen"));
        TutorialManager::SetTutorialsOn(false);
        DataController::instance->debugMode.disableMemberEvents = false;
        driver.Step(3);
        // With a saved run the big button continues it; a new game has a button of its own.
        engine::GameObject* own = driver.Find("MenuScreenCanvas/Buttons/NewGameButton");
        const char* start = own && own->ActiveInHierarchy()
                                ? "MenuScreenCanvas/Buttons/NewGameButton"
                                : "MenuScreenCanvas/BigButton";
        ASSERT_TRUE(plan.Press(start)) << plan.NotesSince(0);
        ASSERT_TRUE(driver.RunUntil([] { return GameModeMenu::IsActive; }, 300));
        driver.Step(2);
        const char* card = modeCard          ? modeCard
                           : plan.Chance(50) ? "GameModeMenuCanvas/Card_Story/ChooseButton"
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
    void ChapterStart(GameSystemData::Chapter chapter) {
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
        // The end of the turn may first tell one of the player's own days.
        EXPECT_TRUE(driver.RunUntil(
            [&] {
                return Scene() == VOVER_Scene::Mission_Results ||
                       WeekEndScreensPlayer::IsDayToDay(Scene());
            },
            300))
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
                EXPECT_TRUE(ThroughTheStory(plan, scene, 60)) << " in week " << run.week;
            } else if (driver.Find(scene + "/Continue")) {
                plan.Press(scene + "/Continue");
            } else {
                return false;
            }
        }
        ADD_FAILURE() << "the week's end never led back to " << chapter << ", at " << Scene();
        return false;
    }

    // A narrative scene answered choice by choice until it hands on to the next scene; its
    // script's runner may take `frames` to appear.
    bool ThroughTheStory(PlanDriver& plan, const std::string& scene, int frames) {
        InkController* runner = nullptr;
        if (!driver.RunUntil(
                [&] { return (runner = WeekEndScreensPlayer::Runner(scene)) != nullptr; },
                frames)) {
            ADD_FAILURE() << scene << " has no story to answer";
            return false;
        }
        const bool answered = plan.AnswerStory(*runner, [&] { return Scene() == scene; });
        if (!answered) ADD_FAILURE() << scene << ": " << plan.Failure();
        return answered;
    }

    // From a chapter's intro video over its loading screen and prologue (and the historic scene
    // its first week may open with) onto the chapter scene.
    void IntoChapter(PlanDriver& plan, GameSystemData::Chapter chapter) {
        for (int second = 0; second < kMostSecondsToPrologue && !Scene().starts_with("Prologue");
             ++second)
            driver.AdvanceSeconds(1);
        ASSERT_TRUE(Scene().starts_with("Prologue")) << "the next chapter stopped at " << Scene();
        driver.Step(3);
        ASSERT_TRUE(plan.Press("Prologue/Continue")) << plan.NotesSince(0);
        const std::string scene = "Game_Ch0" + std::to_string(static_cast<int>(chapter) + 1);
        // The first week may open with its historic scene.
        for (int step = 0; step < 6 && Scene() != scene; ++step) {
            driver.Step(3);
            if (driver.Find(Scene() + "/Continue")) {
                plan.Press(Scene() + "/Continue");
            } else if (WeekEndScreensPlayer::Runner(Scene())) {
                ASSERT_TRUE(ThroughTheStory(plan, Scene(), 1));
            }
        }
        ASSERT_TRUE(ReachScene(scene))
            << "the prologue led to " << Scene() << ", not " << scene << " (the run is in "
            << engine::Enum<GameSystemData::Chapter>::Name(
                   DataController::instance->gameSystemData.gameChapter)
            << ")\n"
            << plan.NotesSince(0);
        driver.Step(3);
    }

    // The chapter-end scene, turned page by page by Return as a player reads it, until it
    // leads on. The scene prepares the next chapter and saves at its end.
    void ThroughTheChapterEnd() {
        for (int page = 0; page < kMostPages && Scene() == VOVER_Scene::Epilogue; ++page) {
            driver.PressKey(engine::KeyCode::Return);
            driver.AdvanceSeconds(1);
        }
        ASSERT_NE(Scene(), VOVER_Scene::Epilogue) << "the chapter's end page never led on";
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

    // One week from its newspaper to the next week's chapter scene, checked after its end:
    // false when the chapter ended on the way or the week failed (the test has then failed, and
    // the run's steps are shown).
    bool PlayWeek(PlanDriver& plan, RunInvariants& invariants, const std::string& context) {
        DataController* run = DataController::instance.Get();
        if (!run) {
            ADD_FAILURE() << context << "no run to play";
            return false;
        }
        const std::string chapter = ChapterSceneName(*run);
        invariants.BeginWeek(*run);
        const std::size_t notes = plan.Notes().size();
        const long framesBefore = frames;
        if (!plan.PlanWeek()) {
            ADD_FAILURE() << context << plan.Failure() << "\n" << plan.NotesSince(0);
            return false;
        }
        // The chapter-end page prepares the next chapter, whose start set changes the items:
        // the week that ended the chapter is checked as that page opens, before it acts.
        std::optional<std::vector<std::string>> atChapterEnd;
        const engine::SubscriptionId pageOpened = engine::SceneManager::sceneLoaded.Subscribe(
            [&](engine::Scene scene, engine::LoadSceneMode) {
                if (atChapterEnd || scene.Name() != VOVER_Scene::Epilogue) return;
                atChapterEnd = invariants.EndWeek(*run, true);
                if (onChapterEndPage) onChapterEndPage(*run);
            });
        const bool goesOn = ThroughTheWeeksEnd(plan, *run, chapter);
        engine::SceneManager::sceneLoaded.Unsubscribe(pageOpened);
        for (const std::string& failure :
             atChapterEnd ? *atChapterEnd : invariants.EndWeek(*run, !goesOn))
            ADD_FAILURE() << context << failure << "\n" << plan.NotesSince(notes);
        EXPECT_LE(frames - framesBefore, kFramesPerWeek)
            << context << "week " << run->week << " stalled\n"
            << plan.NotesSince(notes);
        if (HasFailure()) {
            std::cerr << "The run's steps up to here:\n" << plan.NotesSince(0);
            return false;
        }
        return goesOn;
    }
};
