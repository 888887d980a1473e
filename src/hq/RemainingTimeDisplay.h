#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The small counter of the weeks the chapter has left, this one included.
class RemainingTimeDisplay : public engine::Behaviour {
public:
    static inline engine::Ref<RemainingTimeDisplay> instance;

    engine::Ref<engine::Text> display;

    static void UpdateTime();

protected:
    void Awake() override;
    void OnDestroy() override;
};
