#include "ui/ScaleIn.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScaleIn::OnEnable() {
    // Switching only the component off and on leaves its last growth running; it starts over.
    StopCoroutine(growing_);
    // A growth of no time is the full scale at once, not a division by zero.
    if (time <= 0) {
        transform().SetLocalScale(startScale);
        return;
    }
    growing_ = StartCoroutine(Grow());
}

engine::Routine ScaleIn::Grow() {
    float t = engine::Time::deltaTime() / time;
    while (t < 1) {
        transform().SetLocalScale(startScale * (t * t * (3 - 2 * t)));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() / time;
    }
    transform().SetLocalScale(startScale);
}
