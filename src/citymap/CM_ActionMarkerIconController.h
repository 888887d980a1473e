#pragma once

#include "base/actions/ActionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// The action icon of a marker: its second vector renderer among its children shows the
// action type's picture; without a picture the text child names the key instead.
class CM_ActionMarkerIconController : public engine::Behaviour {
public:
    static constexpr float kPlaceholderScale = 0.5f;

    // None shows the placeholder of an unknown mission.
    void SetIcon(const ActionData* actionData);
    engine::Vector2 ViewportPoint() const;
    // The world position of the icon, for the results camera.
    engine::Vector3 IconPosition() const;
};
