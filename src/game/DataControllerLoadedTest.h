#pragma once

#include "engine/core/Behaviour.h"

// Watches the controller it sits with and, on the first frame after its tables are read,
// announces that loading finished; then it removes itself, so the news goes out once.
class DataControllerLoadedTest : public engine::Behaviour {
protected:
    void Update() override;
};
