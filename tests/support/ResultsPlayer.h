#pragma once

#include <string_view>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "narrative/InkController.h"
#include "support/ChoicesReady.h"

// Plays the week's results scene through as a player does: whenever a button of the week or
// mission panel (or a tutorial's continue button) is offered it is clicked, or with `byKeys`
// Return is pressed, until the scene has handed the week on. A disruption is left to its
// countdown; a leader or recreational mission's scene is played by its first choices; the hire
// screen takes its middle candidate (or is closed when the group is full).
// False when the frame budget ran out first; `frames` (when given) gets the frames it took. A
// click's release lands on the scene that follows, so tests that go on through that scene's buttons
// play by keys.
inline bool PlayResultsThrough(engine::headless::TestDriver& driver, int frameBudget = 3000,
                               int* frames = nullptr, bool byKeys = false) {
    constexpr std::string_view kButtons[] = {
        "TutorialCanvas/TutorialScreen/TutorialCard/ContinueButton",
        "ResultsCanvas/WeekPanel/NextMissionButton", "ResultsCanvas/WeekPanel/EndTurnButton",
        "ResultsCanvas/MissionScreen/NextMissionButton",
        "ResultsCanvas/MissionScreen/EndTurnButton"};
    for (int frame = 0; frame < frameBudget; ++frame) {
        if (engine::SceneManager::GetActiveScene().Name() != "MapMissionResults") {
            if (frames) *frames = frame;
            return true;
        }
        bool story = false;
        for (const char* name : {"LeaderMissions_Ch1", "LeaderMissions_Ch2", "LeaderMissions_Ch3",
                                 "LeaderMissions_Ch4", "RecreationalMissions"}) {
            engine::Scene event = engine::SceneManager::GetSceneByName(name);
            if (!event.IsLoaded()) continue;
            for (engine::GameObject* root : event.GetRootGameObjects())
                if (InkController* runner = root->GetComponentInChildren<InkController>(true))
                    if (ChoicesReady(*runner)) {
                        driver.AdvanceSeconds(0.6);
                        PressFirstChoice(driver, *runner);
                        story = true;
                        break;
                    }
        }
        if (story) continue;
        engine::GameObject* hire = driver.Find("ResultsCanvas/HireScreen");
        if (hire && hire->ActiveInHierarchy()) {
            driver.AdvanceSeconds(1);
            driver.Click("ResultsCanvas/HireScreen/Cards/Card2/Body");
            driver.AdvanceSeconds(1);
            driver.Click("ResultsCanvas/HireScreen/ConfirmCancel");
            driver.Step(2);
            if (hire->ActiveInHierarchy()) {
                driver.Click("ResultsCanvas/HireScreen/ConfirmCancel");
                driver.Step(2);
            }
            continue;
        }
        bool clicked = false;
        for (std::string_view path : kButtons) {
            engine::GameObject* button = driver.Find(path);
            if (button && button->ActiveInHierarchy()) {
                if (byKeys && path.starts_with("ResultsCanvas")) {
                    driver.PressKey(engine::KeyCode::Return);
                    clicked = true;
                } else {
                    clicked = driver.Click(path);
                }
                break;
            }
        }
        if (!clicked) driver.Step();
    }
    return false;
}
