/*
 * Names are compared exactly; entries fire in list order, and a name without an entry does
 * nothing. The method table offers the call by name.
 */
#include "ui/AnimationActions.h"

const engine::MethodTable* AnimationActions::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction)};
    return &table;
}

void AnimationActions::InvokeAnimationAction(std::string name) {
    for (AnimationAction& action : events)
        if (action.name == name) action.InvokeAnimationAction();
}
