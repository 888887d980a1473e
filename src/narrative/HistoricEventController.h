#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The end of a historic narrative scene. The scene only says that it ended; the controller
// that owns the week decides what follows (the week goes on, or after the last week of the
// last chapter the outro).
class HistoricEventController : public engine::Behaviour {
public:
    static inline engine::StaticEvent<> HistoricSceneEnded;

    void LeaveStory();
};
