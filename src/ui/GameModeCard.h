#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// One mode on the game-mode choice: its title and description, and the button that picks it.
class GameModeCard : public engine::Behaviour {
public:
    GameSystemData::GameMode gameMode = GameSystemData::GameMode::Resistance;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> descriptionText;

    void UpdateTexts();
    void Button_ChooseCard();

protected:
    void Start() override { UpdateTexts(); }
};
