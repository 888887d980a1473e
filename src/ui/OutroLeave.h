#pragma once

#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The outro's timeline scene: silences music and ambience and, when the last timeline stops,
// goes on to the epilogue at a run's end, or back to the main menu it was opened from.
class OutroLeave : public engine::Behaviour {
public:
    static inline bool enteredViaMenu = false;

    engine::Ref<engine::PlayableDirector> LastDirector;
    std::string LastTimeline;

    void EndingCheck(engine::PlayableDirector& director);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SubscriptionId stopped_ = 0;
};
