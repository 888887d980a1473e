#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The countdown of the disruption screen: a bar that empties (or fills) and reddens while the
// clock hand turns once, following the countdown's announcements while it is enabled.
class MissionDisruptionBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> disruptionBar;
    engine::Ref<engine::GameObject> clockHand;
    engine::Vector3 clockRotation;
    engine::Color startColor{1, 1, 1, 1};
    engine::Color endColor{1, 0, 0, 1};
    bool fillToOne = false;

    // A positive time starts a new run; a negative one stops the running one and hides the bar.
    void ChangeCountDown(float time);
    bool Visualising() const { return visualisation_.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Visualise(float time);
    void ShowBar(bool shown);

    engine::Coroutine visualisation_;
};
