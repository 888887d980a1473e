#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "results/HeatEventResultDisplay.h"

namespace engine {
class Button;
}  // namespace engine

#define HEAT_EVENT_NEXT_STEP_VALUES(X) X(NONE, 0) X(First, 1) X(ShowResult, 2) X(ShowContinue, 3)

// Paces the heat screen: it shows alone for a moment, then the police's reaction, and only
// then the way on, so the player reads what happened before moving past it.
class HeatEventScreenController : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(eNextStep, int, HEAT_EVENT_NEXT_STEP_VALUES)

    static constexpr std::string_view INVOKE_NextStep = "NextStep";

    engine::Ref<engine::GameObject> arrestsCard;
    engine::Ref<HeatEventResultDisplay> resultDisplay;
    engine::Ref<engine::Button> continueButton;
    float screenOnlyTime = 5;
    float resultOnlyTime = 0.5f;
    eNextStep nextStep = eNextStep::First;

    void NextStep();
    void ShowResults(bool visible);
    void ShowContinue(bool visible);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override { NextStep(); }
};
