#pragma once

#include <string>

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

#define END_WEEK_BUTTON_STATE_VALUES(X) X(NewWeek, 0) X(EndGame, 1) X(NewGame, 2) X(NewTurn, 3)

// The continue button of the heat-event and low-morale screens: what it does is set on the
// scene and may be changed by the screen before the player presses it.
class EndWeekButtonController : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(ButtonState, int, END_WEEK_BUTTON_STATE_VALUES)

    ButtonState currentState = ButtonState::NewWeek;
    engine::Ref<engine::Text> label;

    void ClickButton(engine::Button* buttonClicked);
    void StartNewWeek();
    void GameOver();
    void SetButtonText(const std::string& newText);
    GameSystemData::Chapter chapter() const;

private:
    void WarnOutdated();
};
