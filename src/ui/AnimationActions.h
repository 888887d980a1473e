#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "ui/AnimationAction.h"

// The named events of an object's animations; an animation event calls
// InvokeAnimationAction with a name and every entry of that name fires.
class AnimationActions : public engine::Behaviour {
public:
    std::vector<AnimationAction> events;

    void InvokeAnimationAction(std::string name);

    const engine::MethodTable* GetMethods() const override;
};
