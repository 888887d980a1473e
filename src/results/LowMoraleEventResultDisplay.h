#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class DataController;
class EndWeekButtonController;

namespace engine {
class Text;
}  // namespace engine

// The low-morale screen, decided once when it starts: a warning while morale is still above
// the floor, the end of the game at or below it, or, after the leader's third arrest, the end
// of a group without its leader. Its continue button goes on to the next week or the end.
class LowMoraleEventResultDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> lowMoraleEventResults;
    engine::Ref<DataController> dataController;
    std::string resultText;
    int currentMorale = 0;
    engine::Ref<engine::Text> buttonText;
    // Where the screen says which of its outcomes this is.
    engine::Ref<engine::Text> titleText;
    engine::Ref<EndWeekButtonController> continueButton;

    // True when the screen ended the game.
    bool EndsTheGame() const { return endsGame_; }
    void ShowMorale();

protected:
    void Start() override { ShowMorale(); }

private:
    bool shown_ = false;
    bool endsGame_ = false;
};
