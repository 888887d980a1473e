#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The game-mode choice between the main menu and character creation.
class GameModeMenu : public engine::Behaviour {
public:
    static inline bool IsActive = false;
    static inline engine::Ref<GameModeMenu> internalInstance;

    // The back key.
    static void PressBackButton();
    void Button_ReturnToMainMenu();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
