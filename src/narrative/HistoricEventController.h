#pragma once

#include "engine/core/Behaviour.h"

// The end of a historic narrative scene: the week goes on, or, after the last week of the
// last chapter, the outro follows.
class HistoricEventController : public engine::Behaviour {
public:
    void LeaveStory();
};
