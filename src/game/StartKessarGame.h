#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Starts the game from "Persistent": the main menu, or the save the platform layer handed
// over to be loaded.
class StartKessarGame : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Routine LoadHandedOverSave();
};
