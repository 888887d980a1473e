#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Grows a marker into view the first time it is shown in a run and shrinks it away the first
// time it is found hidden after that.
class ActionMarkerAppear : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> affected;
    float fadeInTime = 1.0f;
    float fadeOutTime = 1.0f;

    void Appear();
    void Disappear();

private:
    engine::GameObject& Affected();
    engine::Routine ScaleSequence(engine::Vector3 from, engine::Vector3 to, float total,
                                  bool deactivateAtEnd);

    engine::Vector3 startScale_;
};
