/*
 * Gives the event tests a started run on the real content whose player meets as few event
 * conditions as possible, so that each test adds just the trait it is about. StartRun has to be
 * called first, as run and manager are null until then. Reach steps the frames until a scene
 * loaded by an event is the active one.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/DataController.h"
#include "narrative/PlayerEventManager.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"
#include "ui/VexaButton.h"

// A run on the real content with its day-to-day events switched on, its player cool and
// without views the events test, in a week after which no historic scene follows.
class PlayerEventFixture : public RealContentFixture {
protected:
    using Key = PlayerEventController::PlayerEventKey;
    using Chapter = GameSystemData::Chapter;
    DataController* run = nullptr;
    PlayerEventManager* manager = nullptr;

    void SetUp() override {
        RealContentFixture::SetUp();
        // A fixed seed makes the event rolls come out alike in each run of a test.
        engine::Random::InitState(1936);
        // The time of the last click is shared by all buttons and would otherwise carry over from
        // an earlier test.
        VexaButton::lastClickTime = 0;
    }

    DataController& StartRun(Chapter chapter = Chapter::Chapter1, int week = 2) {
        EXPECT_TRUE(StartPersistent());
        TutorialManager::SetTutorialsOn(false);
        run = DataController::instance.Get();
        run->PrepareChapter(chapter);
        run->SetFirstAsFounder();
        run->debugMode.disablePlayerEvents = false;
        // Written after the chapter is prepared, so that the test's week stands whatever the
        // preparation sets.
        run->week = week;
        MemberData& player = *run->Player();
        player.individualHeat = 0;
        player.jewish = false;
        player.politicalView = MemberData::PoliticalView::ModerateLiberal;
        player.occupationCategory = MemberData::OccupationCategory::NONE;
        manager = PlayerEventManager::instance.Get();
        return *run;
    }

    static std::string Scene() { return engine::SceneManager::GetActiveScene().Name(); }
    bool Reach(std::string_view name, int frames = 120) {
        // Gives up after the given number of frames and returns false, so a scene that does not
        // load fails the test instead of hanging it.
        return driver.RunUntil([&] { return Scene() == name; }, frames);
    }
};
