/*
 * Runs the heat screen as a small state machine that schedules itself. NextStep does the work of
 * the stage held in nextStep, stores the following stage and has Invoke call it again by name
 * after a delay, until NONE ends the chain. With the default times, the arrests card appears 5
 * seconds after the start and the continue button half a second later.
 */
#include "results/HeatEventScreenController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void HeatEventScreenController::NextStep() {
    switch (nextStep) {
        case eNextStep::NONE:
            return;
        case eNextStep::First:
            ShowContinue(false);
            ShowResults(false);
            nextStep = eNextStep::ShowResult;
            Invoke(INVOKE_NextStep, screenOnlyTime);
            return;
        case eNextStep::ShowResult:
            ShowResults(true);
            nextStep = eNextStep::ShowContinue;
            Invoke(INVOKE_NextStep, resultOnlyTime);
            return;
        case eNextStep::ShowContinue:
            ShowContinue(true);
            nextStep = eNextStep::NONE;
            return;
    }
    // Each named stage returns from the switch, so only a value outside the enum gets here; it is
    // logged and the chain stops.
    engine::Log::Info("Undefined " + std::to_string(static_cast<int>(nextStep)));
    nextStep = eNextStep::NONE;
}

void HeatEventScreenController::ShowResults(bool visible) {
    if (engine::GameObject* card = arrestsCard.Get()) card->SetActive(visible);
    // Hiding ends here, so the first stage hides the card without starting the heat events.
    if (!visible) return;
    if (HeatEventResultDisplay* display = resultDisplay.Get())
        display->StartHeatEvents();
    else
        engine::Log::Error("Heat\tThe heat screen has no result display; nobody is arrested.\n");
}

void HeatEventScreenController::ShowContinue(bool visible) {
    engine::Button* button = continueButton.Get();
    if (!button) return;
    button->gameObject().SetActive(visible);
    // The keyboard's way on starts on the button as soon as there is one.
    if (visible)
        if (engine::EventSystem* events = engine::EventSystem::Current())
            events->SetSelectedGameObject(&button->gameObject());
}

// Invoke is given only a name, so this entry must be spelled exactly like INVOKE_NextStep.
const engine::MethodTable* HeatEventScreenController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("NextStep", &HeatEventScreenController::NextStep)};
    return &table;
}
