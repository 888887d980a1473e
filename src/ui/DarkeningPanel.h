#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Sits on each modal darkening overlay; the map input ignores clicks while any is enabled.
class DarkeningPanel : public engine::Behaviour {
public:
    static inline int darkeningPanelActivityCounter = 0;
    // True when the first overlay comes on, false when the last goes off.
    static inline engine::StaticEvent<bool> OnDarkeningModeChanged;

    static bool DarkeningPanelActive() { return darkeningPanelActivityCounter > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
