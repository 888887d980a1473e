#pragma once

#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"

// The marker of one action on the city map. The chapter scene controller keeps one per action
// and switches their interactivity; visibility and pin are refreshed through the two updates.
class CM_ActionMarker : public engine::Behaviour {
public:
    keys::ActionKey actionKey{};
    bool isInteractable = true;

    void Interactable(bool active) { isInteractable = active; }
    virtual void Update_Visibility() {}
    virtual void UpdatePin() {}
};
