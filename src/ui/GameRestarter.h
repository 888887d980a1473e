#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// Brings a demo build back to its intro. Only demo builds keep one, so the pause menu's restart
// asks it first and otherwise restarts by itself.
class GameRestarter : public engine::Behaviour {
public:
    static inline engine::Ref<GameRestarter> instance;

    // Seconds since the last key, button or scene load.
    float elapsedTime = 0;
    // Whether a restart is carried out at all; the developer panel switches it.
    bool active = true;

    void AutoRestartGame();

protected:
    void OnDestroy() override;
};
