#pragma once

#include "engine/core/Behaviour.h"

// Enabled by the intro's timeline when the logos are over; from then on the intro can be
// skipped.
class LogosEndedMarker : public engine::Behaviour {
protected:
    void OnEnable() override;
};
