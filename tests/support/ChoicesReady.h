#pragma once

#include "engine/backend/headless/TestDriver.h"
#include "engine/ui/RectTransform.h"
#include "narrative/InkController.h"
#include "narrative/PressButton.h"

// The runner's buttons of the last refresh can all be pressed: their labels have faded in.
inline bool ChoicesReady(const InkController& runner) {
    if (runner.choiceButtons.empty()) return false;
    for (const auto& button : runner.choiceButtons)
        if (!button || !button->Interactable()) return false;
    return true;
}

// A click (or a tap) on the middle of the runner's first choice, where a player presses it.
inline void PressFirstChoice(engine::headless::TestDriver& driver, const InkController& runner,
                             bool tap = false) {
    PressButton* button = runner.choiceButtons.front().Get();
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform&>(button->transform()).GetWorldCorners(corners);
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2};
    if (tap)
        driver.TapAt(middle);
    else
        driver.ClickAt(middle);
}
