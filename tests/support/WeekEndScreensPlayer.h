#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "narrative/InkController.h"
#include "scenes/HistoricEventScene.h"
#include "support/ChoicesReady.h"
#include "ui/VexaButton.h"

// The screens that interrupt the week's end, played as a player does: the police's visit and
// the low-morale card are read until their continue button shows and then left by it; the
// player's custody and the historic scenes are answered choice by choice and left by their end
// button.
namespace WeekEndScreensPlayer {

inline bool IsCard(std::string_view scene) {
    return scene == "HeatEventScreen" || scene == "LowMoraleEventScreen";
}
inline bool IsPrison(std::string_view scene) { return scene.starts_with("PlayerInPrisonScene"); }
// The player's day told at the end of a turn, before the week's results.
inline bool IsDayToDay(std::string_view scene) { return scene.starts_with("PlayerDayToDay"); }
inline bool IsHistoric(std::string_view scene) {
    const auto& names = HistoricEventScene::Names();
    return std::find(names.begin(), names.end(), scene) != names.end();
}

inline std::string ContinuePath(std::string_view scene) {
    return std::string(scene) + "/Card/Continue";
}

// Waits until the card's continue button shows.
inline bool WaitForContinue(engine::headless::TestDriver& driver, std::string_view scene,
                            int frames = 900) {
    const std::string path = ContinuePath(scene);
    const bool shown = driver.RunUntil(
        [&] {
            engine::GameObject* button = driver.Find(path);
            return button && button->ActiveInHierarchy();
        },
        frames);
    if (shown) driver.Step();
    return shown;
}

// Waits for the card's continue button, then presses it by a click, or with `byKeys` by Return
// on the button the keyboard's focus starts on.
inline bool PressContinue(engine::headless::TestDriver& driver, std::string_view scene,
                          bool byKeys = false) {
    if (!WaitForContinue(driver, scene)) return false;
    if (!byKeys) return driver.Click(ContinuePath(scene));
    driver.PressKey(engine::KeyCode::Return);
    return true;
}

inline InkController* Runner(std::string_view scene) {
    engine::Scene loaded = engine::SceneManager::GetSceneByName(std::string(scene));
    if (!loaded.IsLoaded()) return nullptr;
    for (engine::GameObject* root : loaded.GetRootGameObjects())
        if (auto* runner = root->GetComponentInChildren<InkController>(true)) return runner;
    return nullptr;
}

// A click in the middle of one of the runner's buttons.
inline void PressChoice(engine::headless::TestDriver& driver, const InkController& runner,
                        size_t index) {
    PressButton* button = runner.choiceButtons.at(index).Get();
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform&>(button->transform()).GetWorldCorners(corners);
    driver.ClickAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

// Answers the custody's choices with `pick` (given how many are offered; the first when none
// is given) and presses the end button. False when the story stalls or never ends.
inline bool PlayPrison(engine::headless::TestDriver& driver, std::string_view scene,
                       const std::function<size_t(size_t)>& pick = {}, int maxChoices = 12) {
    for (int i = 0; i < maxChoices; ++i) {
        InkController* runner = nullptr;
        if (!driver.RunUntil(
                [&] {
                    runner = Runner(scene);
                    return runner && ChoicesReady(*runner);
                },
                3000))
            return false;
        const bool last = runner->story && runner->story->CurrentChoices().empty();
        const size_t offered = runner->choiceButtons.size();
        driver.AdvanceSeconds(0.6);
        PressChoice(driver, *runner, last || !pick ? 0 : pick(offered));
        driver.Step(2);
        if (last) return true;
    }
    return false;
}

}  // namespace WeekEndScreensPlayer
