#pragma once

#include "engine/core/Behaviour.h"

// Every screen that can stack over the game. The screen manager decides which are shown; a
// screen only shows or hides its own content when asked, and must accept being asked for the
// state it already has.
class MenueBase_VOVER : public engine::Behaviour {
public:
    // The action screens, the group inventory, the excess window and the contacts panel share
    // it, so none of them hides an action while it is being edited.
    static constexpr int kPlanningPriorityGroup = 10;

    // A larger group is more important; only the highest open group is shown.
    int priorityGroup = 10;

    virtual bool IsVisible() const = 0;
    // Never opens or closes a screen: the manager calls it while it walks its list.
    virtual void SetVisible(bool show) = 0;
};
