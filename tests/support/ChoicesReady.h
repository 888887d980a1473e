#pragma once

#include "narrative/InkController.h"

// The runner's buttons of the last refresh can all be pressed: their labels have faded in.
inline bool ChoicesReady(const InkController& runner) {
    if (runner.choiceButtons.empty()) return false;
    for (const auto& button : runner.choiceButtons)
        if (!button || !button->Interactable()) return false;
    return true;
}
